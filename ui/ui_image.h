// Sprite image widgets: a whole sprite stretched to the widget, a part of a sprite,
// and a sprite turned about its centre.
#pragma once

#include <cstdint>

#include "ui/widget.h"

class CUIImage : public CUIWidget {
public:
    CUIImage() = default;
    // Same as SetImage after construction.
    explicit CUIImage(int spriteId);
    ~CUIImage() override = default;

    // Takes the sprite and its frame's size; nothing changes when the sprite has no frame.
    void SetImage(int spriteId);
    void SetColor(float r, float g, float b, float a);
    void SetAlpha(float a);
    void Draw(float parentX, float parentY) override;

    int GetSpriteId() const { return mSpriteId; }
    uint32_t GetColor() const { return mColor; }

protected:
    int mSpriteId = 0;
    uint32_t mColor = 0xFFFFFFFFu;
};

class CUICropImage : public CUIImage {
public:
    ~CUICropImage() override = default;

    // (cx, cy, cw, ch): texels inside the sprite's frame. Needs the frame's texture for
    // the texture coordinates; without it nothing changes. The size is left to the caller.
    void SetCrop(int spriteId, float cx, float cy, float cw, float ch);
    void Draw(float parentX, float parentY) override;

    const float* GetUv() const { return mUv; }

private:
    float mUv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
};

class CUIRotationImage : public CUIImage {
public:
    ~CUIRotationImage() override = default;

    // Degrees, clockwise on screen. The widget's position is the picture's centre.
    void SetAngle(float degrees) { mAngle = degrees; }
    float GetAngle() const { return mAngle; }
    void Draw(float parentX, float parentY) override;

private:
    float mAngle = 0.0f;
};
