// Two small widgets: the pointing hand with its pulsing tap mark that the tutorial
// places over buttons, and the bar over a guest that shows how far its guest type is
// towards the next level.
#pragma once

#include <cstdint>

#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

class CTutorialWidget : public CUIWidget {
public:
    CTutorialWidget() = default;
    ~CTutorialWidget() override = default;

    // direction 0-3: the hand's side of the point; other values are only stored.
    void SetPointer(int32_t direction, float x, float y);
    void Update(float dt) override;
    void Draw(float parentX, float parentY) override;

    bool IsTapMarkShown() const { return mTapMarkShown != 0; }
    float GetHandScale() const { return mHandScale; }
    float GetTapMarkSide() const { return mTapSide; }
    int32_t GetDirection() const { return mDirection; }

private:
    float mTimer = 0.0f;  // seconds left in the 0.5 s tap cycle
    int32_t mDirection = 0;
    CUIImage mTapMark{132};
    CUIRotationImage mHand;
    uint8_t mTapMarkShown = 0;
    float mHandWidth = 0.0f, mHandHeight = 0.0f;  // negative height: mirrored
    float mHandX = 0.0f, mHandY = 0.0f;           // hand centre relative to the point
    float mHandScale = 1.0f;
    float mTapSide = 30.0f;
};

class CSatisfactionWidget : public CUIWidget {
public:
    CSatisfactionWidget();
    ~CSatisfactionWidget() override = default;

    // fraction 0..1 of the way to the guest type's next level.
    void SetValue(float fraction);
    void Draw(float parentX, float parentY) override;

    float GetFillWidth() const { return mFill.GetWidth(); }
    bool IsFull() const { return mFull != 0; }

private:
    CUI3PartImage mFrame;
    CUI3PartImage mFill;
    uint8_t mFull = 0;
    CUITextLabel mLabel;
};
