// A gate that guests walk through: its two pillars are drawn once more, half transparent,
// over the guests so that someone passing behind them still shows.
#pragma once

#include <cstdint>

#include "world/base_building.h"

class CTempleGate : public CBaseBuildingObject {
public:
    CTempleGate() : CBaseBuildingObject(151) {}

    bool LoadGraphics() override;
    void UnloadGraphics() override;
    bool IsPassable(int32_t, int32_t) override { return true; }
    float GetDepth(int32_t) override { return mDepth - 50.0f; }
    void Update(float) override {}
    void Draw(int32_t part, float dx, float dy) override;
    void DrawSecondPass() override;
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* record, uint32_t size) override { return LoadPosition(record, size); }
    bool Save(uint8_t* out, uint32_t size) override { return SavePosition(out, size); }
    bool SaveInto(uint8_t* out, size_t room, uint32_t* size) override { return SavePositionInto(out, room, size); }
    bool AcceptsVisitor(CNPCObject*) override { return false; }
    bool IsAppealDecoration() override { return true; }

private:
    SSpritePart mRoof, mPillarA, mPillarB;
};
