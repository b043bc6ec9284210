// Advertisement board on the street: an ad image on a slanted quad inside a sign frame.
#pragma once

#include "buildings/fixed_pieces.h"

class CDecoAd : public CFixedBuilding {
public:
    CDecoAd();

    bool AcceptsVisitor() { return false; }
    void Draw(int32_t part, float dx, float dy) override;
    void DrawAt(bool, const float*, float, float) override {}
    float GetDepth(int32_t) override { return mDepth + 4.0f; }
    bool HitTest(int32_t tileX, int32_t tileY, float worldX, float worldY) override;
    uint32_t GetSaveSize() override { return 0; }
    bool Load(const uint8_t*, uint32_t) override { return true; }
    bool Save(uint8_t*, uint32_t) override { return true; }
    SMapRect GetScreenBounds() override;

    void DrawAdBoard(float x, float y);
};
