/*
 * Turns a remaining time into a fill width and a text, and draws them over a frame and fill shared
 * by all bars. The shared images must be loaded before they can show; without them Draw leaves
 * them out. Update makes the label on demand and Hide drops it again.
 */
#include "world/countdown_bar.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr float kFillMinWidth = 20.0f;  // texels shown at the start, so the bar never looks empty
constexpr float kFillSpan = 192.0f;     // texels added from start to end
constexpr float kFillHeight = 32.0f;

std::unique_ptr<SNinePartImage> gFrame;  // sprite 98
std::unique_ptr<SNinePartImage> gFill;   // sprite 99
}  // namespace

int LoadCountdownBarImages() {
    gFrame = std::make_unique<SNinePartImage>(SNinePartImage{98, 8, 8, 10, 10, -110, 0, 220, 40});
    gFill = std::make_unique<SNinePartImage>(SNinePartImage{99, 2, 2, 10, 10, -106, 4, 212, kFillHeight});
    return 1;
}

void FreeCountdownBarImages() {
    gFrame.reset();
    gFill.reset();
}

void CCountdownBar::Update(int32_t totalSeconds, int32_t secondsLeft) {
    // Only the seconds left are compared, so a changed total alone does not redraw the fill.
    if (secondsLeft == mSecondsShown) return;
    mSecondsShown = secondsLeft;
    // A zero or negative total counts as finished rather than dividing by zero.
    const float fraction =
        totalSeconds > 0 ? std::clamp(1.0f - float(secondsLeft) / float(totalSeconds), 0.0f, 1.0f) : 1.0f;
    // With 45 of 60 seconds left the fraction is 0.25 and the fill 68 wide; at the end it reaches
    // 212, the full width of the fill image.
    mFillWidth = kFillMinWidth + kFillSpan * fraction;

    char text[48];
    const int32_t left = std::max(secondsLeft, 0);
    // 3725 seconds gives "1h 2m 5s".
    if (left >= 3600) {
        std::snprintf(text, sizeof text, "%dh %dm %ds", left / 3600, left % 3600 / 60, left % 60);
    } else if (left >= 60) {
        std::snprintf(text, sizeof text, "%dm %ds", left / 60, left % 60);
    } else {
        std::snprintf(text, sizeof text, "%ds", left);
    }
    if (!mLabel) {
        mLabel = std::make_unique<CBuildingLabel>(3, kAlignCentreMiddle);
        mLabel->SetEffect(1, 1, 2);
    }
    mLabel->SetText(text);
    mLabelY = 2.0f - mLabel->GetTextHeight() / 2.0f;
    mLabel->SetPosition(0, mLabelY);
}

void CCountdownBar::Hide() {
    mSecondsShown = -1;
    mFillWidth = 0;
    mLabel.reset();
}

void CCountdownBar::Draw(float x, float y) const {
    // Update never sets a width below 20, so zero can only mean hidden.
    if (mFillWidth == 0) return;
    if (gFrame) gFrame->Draw(x, y);
    if (gFill) {
        // Copied so that this bar's width does not change the image the other bars share.
        SNinePartImage fill = *gFill;
        fill.width = mFillWidth;
        fill.height = kFillHeight;
        fill.Draw(x, y);
    }
    if (mLabel) mLabel->Draw(x, y);
}
