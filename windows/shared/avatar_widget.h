// A player's avatar picture (one of 11) centred in a 60 x 60 square.
#pragma once

#include "ui/ui_image.h"
#include "ui/widget.h"

constexpr int kAvatarPictureCount = 11;
constexpr float kAvatarSquare = 60.0f;

// Sprite of an avatar index; indices wrap every 11.
int GetAvatarSpriteId(uint32_t index);

class CAvatarWidget : public CUIWidget {
public:
    CAvatarWidget() = default;
    ~CAvatarWidget() override = default;

    void SetAvatar(uint32_t index);
    void SetAlpha(float a) { mPicture.SetAlpha(a); }
    // Scales the picture about its centre.
    void SetScale(float scale);
    void Draw(float parentX, float parentY) override;

    const CUIImage& GetPicture() const { return mPicture; }

private:
    CUIImage mPicture;
};
