// Street tiles, fence pieces and stairs: fixed scenery that is drawn but never saved.
#pragma once

#include "world/map_object.h"

class CDecoObject : public CMapObject {
public:
    explicit CDecoObject(int32_t type);

    // A piece has no graphics step of its own, so loading reports success at once and
    // UnloadGraphics has nothing to give back.
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    void Update(float) override {}
    void Draw(int32_t part, float dx, float dy) override;
    void DrawSecondPass() override {}
    void DrawAt(bool flipped, const float* colour, float x, float y) override;
    float GetDepth(int32_t part) override;
    // The record size covers the position alone. The type is not counted in it, so it has to be
    // known already when the object is constructed.
    uint32_t GetSaveSize() override { return kMapObjectPositionSize; }
    bool Load(const uint8_t* record, uint32_t size) override { return LoadPosition(record, size); }
    bool Save(uint8_t* out, uint32_t size) override { return SavePosition(out, size); }
    SMapRect GetScreenBounds() override;

    int32_t GetType() const { return mType; }
    int32_t GetSceneryType() const override { return mType; }

private:
    int32_t mType;
    int32_t mSpriteId;
    float mOffsetX = 0, mOffsetY = 0;
};
