// A decoration balloon that bobs five pixels up and down over a four-second period.
#pragma once

#include <cstdint>

#include "world/base_building.h"

// Takes no visitors and saves nothing but its position, so a newly made and loaded balloon starts
// its bob from the beginning.
class CAirBalloon01 : public CBaseBuildingObject {
public:
    explicit CAirBalloon01(int32_t type) : CBaseBuildingObject(type) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float dt) override;
    void Draw(int32_t part, float dx, float dy) override;
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* record, uint32_t size) override { return LoadPosition(record, size); }
    bool Save(uint8_t* out, uint32_t size) override { return SavePosition(out, size); }
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return SavePositionInto(out, room, size); }
    bool AcceptsVisitor(CNPCObject*) override { return false; }
    bool IsAppealDecoration() override { return true; }

    float GetBalloonDy() const { return mBalloon.dy; }
    bool HasBalloon() const { return mHasBalloon; }

private:
    SSpritePart mBase, mBalloon;
    // Stays above 0 and at most 4 after an update. It runs downwards, so the first extreme comes
    // at 3, where the sine is about -1 and the offset is the rest height less 5.
    float mPhase = 4.0f;  // seconds left of the bob period
    // The centre of the bob; LoadGraphics replaces it with the height for the type.
    float mBaseDy = -240;
    bool mHasBalloon = false;
};
