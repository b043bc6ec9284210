// Stretchable frames cut from one sprite: three columns (two fixed caps and a middle
// that stretches horizontally) and nine slices (fixed corners, edges stretching along
// their side, a centre stretching both ways).
#pragma once

#include <cstdint>

#include "ui/widget.h"

struct SSpriteFrame;

class CUI3PartImage : public CUIWidget {
public:
    ~CUI3PartImage() override = default;

    // Caps in texels. Width becomes both caps, height the frame's height.
    void SetImage(int spriteId, uint32_t leftCap, uint32_t rightCap);
    void SetColor(float r, float g, float b, float a);
    // Never narrower than the two caps together.
    void Draw(float parentX, float parentY) override;

    int GetSpriteId() const { return mSpriteId; }

private:
    bool ComputeUvs(const SSpriteFrame& frame);

    int mSpriteId = 0;
    float mU[4] = {0, 0, 0, 0};  // left cap, middle and right cap column edges
    float mV0 = 0.0f, mV1 = 0.0f;
    uint32_t mLeftCap = 0, mRightCap = 0;
    float mColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

class CUI9PartImage : public CUIWidget {
public:
    ~CUI9PartImage() override = default;

    // Insets in texels; the widget size is left to the caller.
    void SetImage(int spriteId, uint32_t left, uint32_t right, uint32_t top, uint32_t bottom);
    void SetColor(float r, float g, float b, float a);
    void Draw(float parentX, float parentY) override;

    int GetSpriteId() const { return mSpriteId; }

private:
    bool ComputeUvs(const SSpriteFrame& frame);

    int mSpriteId = 0;
    float mU[4] = {0, 0, 0, 0};
    float mV[4] = {0, 0, 0, 0};
    uint32_t mLeft = 0, mRight = 0, mTop = 0, mBottom = 0;
    float mColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};
