// The fixed buildings that a floor rebuild places: reception, back-wall floor pieces,
// item shop, tour agency and game studio. These classes carry only what the rebuild and
// the world queries need (type, savable and open flags, grid use, one sprite); the full
// building behaviour moves onto the building base when it exists.
#pragma once

#include <cstdint>

#include "world/building_access.h"
#include "world/map_object.h"

class CFixedBuilding : public CMapObject, public IBuildingFacts {
public:
    CFixedBuilding(int32_t type, int32_t spriteId, float dx, float dy);

    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    bool OccupiesGrid() override { return false; }
    void Update(float) override {}
    void Draw(int32_t part, float dx, float dy) override;
    void DrawSecondPass() override {}
    void DrawAt(bool flipped, const float* colour, float x, float y) override;
    void SetSavable(bool savable) override { mSavable = savable ? 1 : 0; }
    bool IsSavable() override { return mSavable != 0 && !IsRemoved(); }
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* record, uint32_t size) override { return LoadPosition(record, size); }
    bool Save(uint8_t* out, uint32_t size) override { return SavePosition(out, size); }
    SMapRect GetScreenBounds() override;

    int32_t GetType() const override { return mType; }
    bool IsOpen() const override { return mOpen != 0; }
    void SetOpen(bool open) override { mOpen = open ? 1 : 0; }

protected:
    int32_t mType;
    int32_t mSpriteId;
    float mDx, mDy;
    uint8_t mSavable = 0;
    uint8_t mOpen = 1;
};

class CReception : public CFixedBuilding {
public:
    CReception() : CFixedBuilding(3, -1, 0, 0) {}
};

// One-cell floor and wall piece; the back walls of every floor are of type 4.
class CFloor01 : public CFixedBuilding {
public:
    explicit CFloor01(int32_t type);
    bool IsPassable(int32_t, int32_t) override { return true; }
    bool OccupiesGrid() override { return true; }
    float GetDepth(int32_t) override { return mDepth - 50.0f; }
    bool HitTest(int32_t tileX, int32_t tileY, float, float) override { return tileX == mCellX && tileY == mCellY; }
    bool IsAppealDecoration() override { return true; }
};

class CItemShop : public CFixedBuilding {
public:
    CItemShop() : CFixedBuilding(36, 145, -108, -166) {}
};

class CTourAgency : public CFixedBuilding {
public:
    CTourAgency() : CFixedBuilding(37, 144, -182, -191) {}
};

// Created for type 139; it uses the rows, name and icon of type 37.
class CGameStudio : public CFixedBuilding {
public:
    CGameStudio() : CFixedBuilding(37, -1, 0, 0) {}
    void RefreshStage() {}
    bool HasInvite() { return mInvite != 0; }

private:
    uint8_t mInvite = 0;
};
