// The game studio of the chain quest: its stage grows layer by layer as the chain quest
// advances, performers play on the spots that are built, and an invite mark shows while
// the player can start the next stage.
#pragma once

#include <cstdint>
#include <memory>

#include "world/base_building.h"

class CNPCObject;

constexpr int32_t kStudioPartCount = 11;
constexpr int32_t kStudioPerformers = 3;

// Created for type 139; it uses the rows, name and icon of type 37.
class CGameStudio : public CBaseBuildingObject {
public:
    CGameStudio();
    ~CGameStudio() override;

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    void Draw(int32_t part, float dx, float dy) override;
    void DrawSecondPass() override {}
    void DrawOverlay() override;
    bool HitTestOverlay(float worldX, float worldY) override;
    bool OccupiesGrid() override { return false; }
    bool AcceptsVisitor(CNPCObject*) override { return false; }
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* record, uint32_t size) override { return LoadPosition(record, size); }
    bool Save(uint8_t* out, uint32_t size) override { return SavePosition(out, size); }
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return SavePositionInto(out, room, size); }

    // Shows the layers of the chain-quest stage and seats the performers.
    void RefreshStage() override;
    bool HasInvite();

    bool IsPartShown(int32_t index) const;  // 0..10 in load order
    const CNPCObject* GetPerformer(int32_t i) const { return mPerformers[i].get(); }

private:
    void InviteMarkBox(float* x, float* y, float* w, float* h) const;

    SSpritePart mPart[kStudioPartCount];
    std::unique_ptr<CNPCObject> mPerformers[kStudioPerformers];
    uint8_t mInvite = 0;
    uint32_t mStage = 0;
};

// A touch on the studio's tiles or its invitation mark, once the studio has an invitation.
bool IsTouchOnGameStudio(float screenX, float screenY);
