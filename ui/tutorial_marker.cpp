/*
 * Animates a hand tapping at a point in a repeating half-second cycle, and draws a progress bar
 * that gains a label when full. SetPointer picks the pose and takes the hand's unscaled size from
 * its sprite; Update turns the timer into the hand's scale and the tap mark's size, which Draw
 * then shows. The bar stores no fraction: SetValue turns it straight into a fill width and a full
 * flag.
 */
#include "ui/tutorial_marker.h"

#include "render/sprite_frame.h"
#include "text/localization.h"
#include "ui/ui_backend.h"

namespace {
constexpr float kCycleSeconds = 0.5f;
constexpr int kHandSprite = 133;
constexpr float kTapSmall = 30.0f, kTapLarge = 45.0f;
constexpr float kPressedScale = 0.8f;

struct SHandPose {
    float rotation;
    float dx, dy;
    bool mirrored;
};
constexpr SHandPose kPoses[4] = {
    {-90.0f, 45.0f, 20.0f, false},
    {-90.0f, -40.0f, 20.0f, true},
    {0.0f, -15.0f, 40.0f, false},
    {180.0f, 20.0f, -40.0f, false},
};

constexpr int kBarFrameSprite = 93, kBarFillSprite = 94;
constexpr float kBarWidth = 120.0f, kBarHeight = 19.0f;
// At fraction 1 the fill is 116 wide; with its offset of 2 that leaves 2 of the frame's 120 free
// on the right.
constexpr float kFillMaxExtra = 110.0f, kFillMinWidth = 6.0f, kFillHeight = 15.0f;
constexpr uint32_t kTextSatisfaction = 575;
}  // namespace

void CTutorialWidget::SetPointer(int32_t direction, float x, float y) {
    mDirection = direction;
    // Guards the index into kPoses; the position and the pose stay as they were.
    if (direction < 0 || direction > 3) return;
    SetPosition(x, y);
    mTapMark.SetImage(132);
    mTapMark.SetColor(0.0f, 0.0f, 0.0f, 0.5f);
    mTapMark.SetPosition(-20.0f, -20.0f);
    mTapMark.SetSize(30.0f, 30.0f);
    mHand.SetImage(kHandSprite);
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(kHandSprite);
    const SHandPose& pose = kPoses[direction];
    mHandWidth = frame ? static_cast<float>(frame->width) : 0.0f;
    mHandHeight = frame ? static_cast<float>(frame->height) : 0.0f;
    // The sign is kept in the stored height, so it survives the scaling in Update.
    if (pose.mirrored) mHandHeight = -mHandHeight;
    mHand.SetAngle(pose.rotation);
    mHandX = pose.dx;
    mHandY = pose.dy;
    mHand.SetPosition(mHandX, mHandY);
    mHand.SetSize(mHandWidth * mHandScale, mHandHeight * mHandScale);
}

// The timer runs down, so the branches follow in time: released until 0.3, pressing until 0.25,
// held until 0.05, then letting go while the mark shrinks. At 0.275 u is 0.5 and the scale 0.9.
void CTutorialWidget::Update(float dt) {
    mTimer -= dt;
    // Adding the cycle keeps the overshoot: 0.01 left and a step of 0.03 give -0.02, then 0.48.
    if (mTimer <= 0.0f) mTimer += kCycleSeconds;
    const float t = mTimer;
    if (t > 0.3f) {
        mHandScale = 1.0f;
        mTapSide = kTapSmall;
        mTapMarkShown = 0;
    } else if (t > 0.25f) {
        const float u = (t - 0.25f) / 0.05f;
        mHandScale = u + (1.0f - u) * kPressedScale;
        mTapSide = kTapSmall;
        mTapMarkShown = 0;
    } else if (t > 0.05f) {
        mHandScale = kPressedScale;
        mTapSide = kTapLarge;
        mTapMarkShown = 1;
    } else {
        const float u = t / 0.05f;
        mHandScale = kPressedScale * u + 1.0f - u;
        mTapSide = kTapLarge * u;
        mTapMarkShown = 1;
    }
    mTapMark.SetPosition(-mTapSide / 2.0f, -mTapSide / 2.0f);
    mTapMark.SetSize(mTapSide, mTapSide);
    mHand.SetSize(mHandWidth * mHandScale, mHandHeight * mHandScale);
}

void CTutorialWidget::Draw(float parentX, float parentY) {
    if (!IsVisible()) return;
    const float x = parentX + mX, y = parentY + mY;
    if (mTapMarkShown) mTapMark.Draw(x, y);
    mHand.Draw(x, y);
}

CSatisfactionWidget::CSatisfactionWidget() {
    mFrame.SetImage(kBarFrameSprite, 5, 5);
    mFrame.SetSize(kBarWidth, kBarHeight);
    mFill.SetImage(kBarFillSprite, 3, 3);
    mFill.SetPosition(2.0f, 2.0f);
    mFill.SetSize(kFillMinWidth, kFillHeight);
    mLabel.SetFont(5);
    mLabel.SetAlignment(kAlignCenterMiddle);
    mLabel.SetEffect(4, 2.0f, 2.0f);
}

void CSatisfactionWidget::SetValue(float fraction) {
    if (fraction < 0.0f) fraction = 0.0f;
    if (fraction > 1.0f) fraction = 1.0f;
    mFill.SetSize(fraction * kFillMaxExtra + kFillMinWidth, kFillHeight);
    // The exact comparison works because clamping turns larger values into exactly 1.
    mFull = fraction == 1.0f ? 1 : 0;
}

void CSatisfactionWidget::Draw(float parentX, float parentY) {
    const float px = parentX + mX, py = parentY + mY;
    // The widget's position is the middle of the bar's bottom edge.
    const float left = px - 60.0f, top = py - 19.0f;
    mFrame.Draw(left, top);
    mFill.Draw(left, top);
    if (mFull) {
        if (!mLabel.GetText()) mLabel.SetText(GetText(kTextSatisfaction));
        mLabel.SetPosition(0.0f, -38.0f);
        mLabel.Draw(px, py);
    }
}
