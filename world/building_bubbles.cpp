/*
 * Lays out and draws two kinds of text bubble, each a nine-part frame fitted around a label's
 * measured text. The text has to be set before the frame is sized, since the label measures itself
 * when it takes a new text. The speech bubble adds an icon and a movable offset, while the notice
 * runs on a countdown from which Update derives both its rise and its fade.
 */
#include "world/building_bubbles.h"

namespace {
constexpr float kFrameAlpha = 0.8f;
constexpr float kNoticeSeconds = 2.0f;

SNinePartImage BubbleFrame() {
    SNinePartImage f{127, 8, 8, 8, 8};
    f.alpha = kFrameAlpha;
    return f;
}

// Frame and label placed around the label's measured text: the bubble grows upwards
// from the anchor point.
void SizeBubble(SNinePartImage& frame, CBuildingLabel& label) {
    // A text 100 wide and 20 high gives a frame of 132 x 36 at (-66, -34), so its bottom edge
    // stays at 2 for any height; the label goes to y -16, the frame's middle.
    const float w = label.GetTextWidth(), h = label.GetTextHeight();
    frame.width = w + 32;
    frame.height = h + 16;
    frame.x = -(w + 32) / 2;
    frame.y = -16 - h + 2;
    label.SetPosition(0, -(h + 16) / 2 + 2);
}
}  // namespace

CSpeechBubble::CSpeechBubble() : mLabel(4, kAlignCentreMiddle) {}

void CSpeechBubble::Setup() {
    mFrame = BubbleFrame();
    mIcon = SCropImage{128, 1, 6, 14, 14};
    mLabel.SetColour(0, 144, 255, 255);
}

void CSpeechBubble::SetText(const CMapObject* building, std::string_view text) {
    if (!IsShownOnScreen(building)) {
        Clear();
        return;
    }
    mLabel.SetText(text);
    SizeBubble(mFrame, mLabel);
}

void CSpeechBubble::Clear() { mLabel.SetText(""); }

void CSpeechBubble::ReserveText() { mLabel.ReserveText(kBubbleTextRoom); }

void CSpeechBubble::Draw(float x, float y) const {
    mFrame.Draw(x + mDx, y + mDy);
    mIcon.Draw(x + mDx, y + mDy);
    mLabel.Draw(x + mDx, y + mDy);
}

CNoticeBubble::CNoticeBubble() : mFrame(BubbleFrame()), mLabel(4, kAlignCentreMiddle) {
    mLabel.SetColour(0, 144, 255, 255);
}

void CNoticeBubble::SetText(std::string_view text, bool red) {
    mLabel.SetText(text);
    SizeBubble(mFrame, mLabel);
    mTimeLeft = kNoticeSeconds;
    if (red) {
        mLabel.SetColour(255, 0, 0, 255);
    } else {
        mLabel.SetColour(0, 144, 255, 255);
    }
}

void CNoticeBubble::Update(float dt) {
    if (mTimeLeft <= 0) return;
    mTimeLeft = mTimeLeft - dt > 0 ? mTimeLeft - dt : 0;
    float alpha = 1;
    if (mTimeLeft > 1.5f) {
        // Rises from -55 to -110 while fading in.
        const float b = 1 - (mTimeLeft - 1.5f) * 2;
        mRise = -55 - 55 * b;
        alpha = b;
    } else if (mTimeLeft >= 0.5f) {
        mRise = -110;
    } else {
        alpha = 2 * mTimeLeft;
    }
    // The frame keeps 0.8 of the label's alpha throughout the fade.
    mFrame.alpha = kFrameAlpha * alpha;
    mLabel.SetAlpha(alpha);
}

void CNoticeBubble::Draw(float x, float y) const {
    mFrame.Draw(x, y + mRise);
    mLabel.Draw(x, y + mRise);
}
