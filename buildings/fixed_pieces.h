// The fixed buildings that a floor rebuild places: reception, back-wall floor pieces,
// item shop, tour agency and game studio. These classes carry only what the rebuild and
// the world queries need (one sprite part, grid use, a position-only record); their full
// behaviour belongs to the building catalogue.
#pragma once

#include <cstdint>

#include "world/base_building.h"

class CFixedBuilding : public CBaseBuildingObject {
public:
    CFixedBuilding(int32_t type, int32_t spriteId, float dx, float dy);

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    bool OccupiesGrid() override { return false; }
    bool AcceptsVisitor(CNPCObject*) override { return false; }
    void Update(float) override {}
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* record, uint32_t size) override { return LoadPosition(record, size); }
    bool Save(uint8_t* out, uint32_t size) override { return SavePosition(out, size); }

protected:
    SSpritePart mImage;
    int32_t mSpriteId;
    float mDx, mDy;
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
