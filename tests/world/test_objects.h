// Small map objects for world tests: a building with a chosen footprint and a guest.
#pragma once

#include <vector>

#include "world/map_object.h"

// Answers the map object interface with fixed or settable values, so that world tests can steer an
// object and see what was done to it. Update counts its calls and can flag the object as removed,
// and Draw records the part numbers it is given.
class CTestObject : public CMapObject {
public:
    explicit CTestObject(EMapObjectKind kind, int32_t w = 1, int32_t d = 1, bool passable = false)
        : CMapObject(kind), mPassable(passable) {
        SetFootprint(w, d);
    }
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    bool IsPassable(int32_t, int32_t) override { return mPassable; }
    // Only the building kind claims grid cells, so a guest made from this class blocks nothing.
    bool OccupiesGrid() override { return GetKind() == kMapObjectBuilding; }
    void Update(float) override {
        ++updates;
        // The object only flags itself; deleting it is left to the world.
        if (removeOnUpdate) SetRemoved(true);
    }
    void Draw(int32_t part, float, float) override { drawnParts.push_back(part); }
    void DrawSecondPass() override {}
    int32_t GetDrawPartCount() override { return parts; }
    // With mDepth 10 and partStep 0.5, part 2 lies at 11; the default step of 0 gives every part
    // the same depth.
    float GetDepth(int32_t part) override { return mDepth + static_cast<float>(part) * partStep; }
    bool IsSavable() override { return !IsRemoved(); }
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* r, uint32_t n) override { return LoadPosition(r, n); }
    bool Save(uint8_t* o, uint32_t n) override { return SavePosition(o, n); }
    SMapRect GetScreenBounds() override { return {mWorldX - 110, mWorldY - 110, mWorldX + 110, mWorldY}; }
    // Ignores the pixel position and matches the object's own cell only, even when its footprint
    // is larger.
    bool HitTest(int32_t tx, int32_t ty, float, float) override { return tx == mCellX && ty == mCellY; }

    int updates = 0;
    bool removeOnUpdate = false;
    int32_t parts = 1;
    float partStep = 0;
    std::vector<int32_t> drawnParts;

private:
    bool mPassable;
};
