// Outer wall pieces of the ground floor, some with a pair of lamps.
#pragma once

#include "world/map_object.h"

// LoadGraphics has to run before drawing or measuring, because until then the sprite id is -1 and
// the offsets are zero.
class CDecoWall : public CMapObject {
public:
    explicit CDecoWall(int32_t type);

    bool LoadGraphics() override;
    void UnloadGraphics() override {}
    void Update(float) override {}
    void Draw(int32_t part, float dx, float dy) override;
    void DrawSecondPass() override {}
    void DrawAt(bool flipped, const float* colour, float x, float y) override;
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* record, uint32_t size) override { return LoadPosition(record, size); }
    bool Save(uint8_t* out, uint32_t size) override { return SavePosition(out, size); }
    SMapRect GetScreenBounds() override;

    CDecoWall* AsDecoWall() override { return this; }
    int32_t GetType() const { return mType; }
    bool HasLamps() const { return mHasLamps != 0; }
    bool AreLampsLit() const { return mLampsLit != 0; }
    // Lighting a piece without lamps changes nothing on screen, since drawing tests mHasLamps too.
    void SetLampsLit(bool lit) { mLampsLit = lit ? 1 : 0; }
    // Replaces the previous shift instead of adding to it, and moves both lamps by the same
    // amount.
    void SetLampShift(float dx, float dy) {
        mLampShiftX = dx;
        mLampShiftY = dy;
    }

private:
    int32_t mType;
    int32_t mSpriteId = -1;
    float mWallDx = 0, mWallDy = 0;
    uint8_t mHasLamps = 0;
    uint8_t mLampsLit = 1;
    // Chooses both the drawing order and the origin of the lamp offsets; see DrawAt.
    uint8_t mLampsInFront = 1;
    float mLamp1X = 0, mLamp1Y = 0;
    float mLamp2X = 0, mLamp2Y = 0;
    float mLampShiftX = 0, mLampShiftY = 0;
};
