// The fixed pieces on the street and the floors: the item shop and the tour agency that a
// floor rebuild places, and the one-cell floor tiles, fences and wall pieces.
#pragma once

#include <cstdint>

#include "world/base_building.h"

// A building of one image that is never built and keeps only its position.
class CStreetPiece : public CBaseBuildingObject {
public:
    CStreetPiece(int32_t type, int32_t sprite, float dx, float dy);

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    void Update(float) override {}
    bool OccupiesGrid() override { return false; }
    bool AcceptsVisitor(CNPCObject*) override { return false; }
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* record, uint32_t size) override { return LoadPosition(record, size); }
    bool Save(uint8_t* out, uint32_t size) override { return SavePosition(out, size); }
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return SavePositionInto(out, room, size); }

protected:
    SSpritePart mImage;
    int32_t mSprite;
    float mDx, mDy;
};

class CItemShop : public CStreetPiece {
public:
    CItemShop() : CStreetPiece(36, 145, -108, -166) {}
};

// Shows the state of the player's tour, or the tour visitors waiting, above the agency.
class CTourAgency : public CStreetPiece {
public:
    CTourAgency() : CStreetPiece(37, 144, -182, -191) {}

    void DrawOverlay() override;
    bool HitTestOverlay(float worldX, float worldY) override;

    // The bubble sprite shown from tutorial step 6 on.
    static int32_t ChooseBubble();

private:
    void BubbleBox(int32_t sprite, float* x, float* y, float* w, float* h) const;
};

// One-cell floor tile, fence or wall piece; the back walls of every floor are of type 4.
class CFloor01 : public CStreetPiece {
public:
    explicit CFloor01(int32_t type);

    bool IsPassable(int32_t, int32_t) override { return true; }
    bool OccupiesGrid() override { return true; }
    float GetDepth(int32_t) override { return mDepth - 50.0f; }
    void Draw(int32_t part, float dx, float dy) override;
    bool HitTest(int32_t tileX, int32_t tileY, float, float) override { return tileX == mCellX && tileY == mCellY; }
    bool HitTestAt(int32_t tileX, int32_t tileY, float, float, int32_t cellX, int32_t cellY, float, float) override {
        return tileX == cellX && tileY == cellY;
    }
    bool IsAppealDecoration() override { return true; }
};
