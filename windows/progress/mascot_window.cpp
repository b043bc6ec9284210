/*
 * Shows up to five queued texts one by one in a speech box and posts a message when the last is
 * dismissed. Texts are added before the window is shown; Initialize then starts the first. Touches
 * and the back action lead to Advance, which completes a running text, starts the next one, or
 * posts and closes.
 */
#include "windows/progress/mascot_window.h"

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"

namespace {
constexpr int kPortraitSprite = 13, kBoxSprite = 132;
constexpr int32_t kHandDirection = 2;
// Long enough for any text to be fully revealed in one update.
constexpr float kRevealAll = 1.0e6f;

// Languages 0 and 4 get a third of the value used for the others.
float TypewriterSpeed() {
    const uint32_t language = GetLanguage();
    return language == 0 || language == 4 ? 0.02f : 0.06f;
}
}  // namespace

void OpenMascotWindow(CEventHandler* target, int32_t messageId, uint32_t textId) {
    auto* window = new CMascotWindow(target, messageId);
    window->AddText(textId);
    window->Show();
}

CMascotWindow::CMascotWindow(CEventHandler* target, int32_t messageId)
    : CUIWindow(0), mTarget(target), mMessageId(messageId) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

void CMascotWindow::AddText(uint32_t textId) {
    // A text beyond the fifth is dropped silently, which keeps the index inside the array.
    if (mCount < kMascotMaxTexts) mTextIds[mCount++] = textId;
}

void CMascotWindow::Initialize() {
    const float w = static_cast<float>(GetScreenWidth()), h = static_cast<float>(GetScreenHeight());
    SetSize(w, h);
    // The box starts 190 above the bottom edge and is 170 high, leaving 20 free. The portrait
    // reaches 10 units into it.
    const float d = (w - 620) / 2, e = h - 190;
    mPortrait.SetImage(kPortraitSprite);
    mPortrait.SetPosition(d, e - mPortrait.GetHeight() + 10);
    AddChild(&mPortrait);
    mBox.SetImage(kBoxSprite, 15, 15, 15, 15);
    mBox.SetColor(0.996f, 0.949f, 0.871f, 1.0f);
    mBox.SetPosition(d - 10, e);
    mBox.SetSize(640, 170);
    AddChild(&mBox);
    mLabel.SetPosition(d + 15, e + 15);
    mLabel.SetSize(590, 140);
    mLabel.SetFont(6);
    mLabel.SetColor(104, 41, 3, 255);
    AddChild(&mLabel);
    mHand.SetPointer(kHandDirection, d + 620, e + 80);
    mHand.SetVisible(false);
    AddChild(&mHand);
    mIndex = 0;
    StartText();
}

void CMascotWindow::Release() {
    mPortrait.RemoveFromParent();
    mBox.RemoveFromParent();
    mLabel.RemoveFromParent();
    mHand.RemoveFromParent();
}

void CMascotWindow::StartText() {
    mHand.SetVisible(false);
    mLabel.SetTextWrapped(mIndex < mCount ? GetText(mTextIds[mIndex]) : nullptr);
    mLabel.StartTypewriter(TypewriterSpeed());
}

void CMascotWindow::CompleteText() { mLabel.Update(kRevealAll); }

void CMascotWindow::Update(float dt) {
    CUIWindow::Update(dt);
    // Checked on each update because a text can finish by itself or through CompleteText.
    if (mLabel.IsTypewriterDone()) mHand.SetVisible(true);
}

bool CMascotWindow::OnTouchBegan(float, float) {
    if (!mLabel.IsTypewriterDone()) CompleteText();
    return true;
}

bool CMascotWindow::OnTouchMoved(float, float) { return true; }

bool CMascotWindow::OnTouchEnded(float x, float y) {
    // A cancelled touch must not turn the page.
    if (IsTouchCancel(x, y)) return true;
    Advance();
    return true;
}

void CMascotWindow::OnBack() { Advance(); }

void CMascotWindow::Advance() {
    // Further taps after closing would otherwise post the message again.
    if (IsClosed()) return;
    if (!mLabel.IsTypewriterDone()) {
        CompleteText();
        return;
    }
    // With two texts the index goes from 0 to 1 and starts the second; at 2 it equals the count,
    // so the window posts and closes.
    ++mIndex;
    if (mIndex < mCount) {
        StartText();
        return;
    }
    if (mTarget) {
        const SEventMessage message(static_cast<uint32_t>(mMessageId), 0, 0, 0, 0, 0);
        PostMessageToHandler(mTarget, &message, 0.0f);
    }
    Close();
}
