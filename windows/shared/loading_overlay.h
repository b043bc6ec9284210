// The single loading overlay: a spinner, optionally on a translucent box with a text.
// While it shows, the world stands still and, as the top window, it keeps touches
// from the windows below.
#pragma once

#include <cstdint>

#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "ui/ui_window.h"

class CNowLoadingWindow : public CUIWindow {
public:
    // textId: -1 for no text.
    CNowLoadingWindow(bool withBox, int32_t textId);
    ~CNowLoadingWindow() override;

    void Update(float dt) override;
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage*) override {}

    float GetSpinnerAngle() const { return mAngle; }

private:
    CUIRotationImage mSpinner;
    float mAngle = 0.0f;  // degrees
    uint8_t mWithBox;
    CUI9PartImage mBox;
    int32_t mTextId;
    CUITextLabel mText;
};

// Does nothing while an overlay is open; otherwise opens one and pauses the world.
void ShowNowLoading(bool withBox, int32_t textId);
// False when none is open; otherwise closes it and lets the world run again.
bool HideNowLoading();
bool IsNowLoadingShown();
