// The push button: shows its normal image, or while pressed its pressed image shifted
// down and right; a release inside sends a message whose id is the command id towards
// its window, with the click sound.
#pragma once

#include <cstdint>

#include "ui/widget.h"

class CUIButton : public CUIWidget {
public:
    // Command ids stay below 32768 so that they never collide with system messages.
    explicit CUIButton(int32_t commandId);
    ~CUIButton() override = default;

    // Not owned: the images are usually shared between many buttons.
    void SetImages(CUIWidget* normal, CUIWidget* pressed);
    // Where clicks go; null sends them to the button's parent.
    void SetEventTarget(CUIWidget* target) { mEventTarget = target; }
    void SetPressedOffset(float offset) { mPressedOffset = offset; }

    void Draw(float parentX, float parentY) override;
    void Update(float dt) override;
    bool IsTouchable() const override { return true; }
    bool OnTouchBegan(float x, float y) override;
    bool OnTouchMoved(float x, float y) override;
    bool OnTouchEnded(float x, float y) override;
    // Puts the command id into the id slot; subclasses add their payload.
    virtual void FillEventMessage(SEventMessage* message);

    int32_t GetCommandId() const { return mCommandId; }
    bool IsPressed() const { return mPressed != 0; }
    CUIWidget* GetNormalImage() const { return mNormalImage; }
    CUIWidget* GetPressedImage() const { return mPressedImage; }

private:
    // The normal image's rectangle, taken relative to the button's position.
    bool IsInside(float x, float y) const;

    int32_t mCommandId;
    uint8_t mPressed = 0;
    CUIWidget* mNormalImage = nullptr;
    CUIWidget* mPressedImage = nullptr;
    float mPressedOffset = 2.0f;  // logical units, in x and in y
    CUIWidget* mEventTarget = nullptr;
};
