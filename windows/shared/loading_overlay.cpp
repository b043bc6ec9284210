/*
 * Shows at most one loading window and ties the world's pause to it. The module pointer gOverlay
 * is the shared state: it tells whether an overlay is open, and whoever clears it, HideNowLoading
 * or the destructor, also lets the world run again. The window deletes itself on closing, so the
 * pointer must never outlive it.
 */
#include "windows/shared/loading_overlay.h"

#include "text/localization.h"
#include "ui/ui_backend.h"
#include "world/world_manager.h"

namespace {
constexpr int kBoxSprite = 104;
constexpr float kBoxSide = 200.0f;
constexpr uint32_t kBoxInset = 16;
constexpr int kSpinnerSprite = 75;
constexpr float kSpinnerSide = 76.0f;
constexpr float kTextBelowCentre = 80.0f;
constexpr uint32_t kTextFont = 10;
constexpr float kDegreesPerSecond = 360.0f;

CNowLoadingWindow* gOverlay = nullptr;
}  // namespace

CNowLoadingWindow::CNowLoadingWindow(bool withBox, int32_t textId)
    : CUIWindow(0), mWithBox(withBox ? 1 : 0), mTextId(textId) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionNone);
}

// The stack may delete the overlay by other means (CloseAllWindows at shutdown); the
// module must then not keep a pointer to it.
CNowLoadingWindow::~CNowLoadingWindow() {
    // After HideNowLoading the pointer is already null or belongs to a newer overlay, so this late
    // destructor must not unpause the world.
    if (gOverlay == this) {
        gOverlay = nullptr;
        SetWorldPaused(false);
    }
}

void CNowLoadingWindow::Initialize() {
    const float w = GetUiBackend().GetScreenWidth(), h = GetUiBackend().GetScreenHeight();
    SetPosition(0.0f, 0.0f);
    SetSize(w, h);
    if (mWithBox) {
        mBox.SetImage(kBoxSprite, kBoxInset, kBoxInset, kBoxInset, kBoxInset);
        mBox.SetSize(kBoxSide, kBoxSide);
        mBox.SetColor(1.0f, 1.0f, 1.0f, 0.5f);
        mBox.SetPosition((w - kBoxSide) / 2.0f, (h - kBoxSide) / 2.0f);
        AddChild(&mBox);
        // The text goes with the box: without a box, textId has no effect.
        if (mTextId != -1) {
            mText.SetFont(kTextFont);
            mText.SetAlignment(18);
            mText.SetText(GetText(static_cast<uint32_t>(mTextId)));
            mText.SetPosition(w / 2.0f, h / 2.0f + kTextBelowCentre);
            AddChild(&mText);
        }
    }
    mSpinner.SetImage(kSpinnerSprite);
    mSpinner.SetSize(kSpinnerSide, kSpinnerSide);
    mSpinner.SetPosition(w / 2.0f, h / 2.0f);
    mSpinner.SetAngle(mAngle);
    AddChild(&mSpinner);
}

void CNowLoadingWindow::Release() {
    mBox.RemoveFromParent();
    mText.RemoveFromParent();
    mSpinner.RemoveFromParent();
    mText.ClearText();
}

// One turn per second: from 350 degrees, a step of 0.25 s gives 440, wrapped to 80. The single
// subtraction is enough for steps of up to one second.
void CNowLoadingWindow::Update(float dt) {
    mAngle += kDegreesPerSecond * dt;
    if (mAngle > 360.0f) mAngle -= 360.0f;
    mSpinner.SetAngle(mAngle);
}

void ShowNowLoading(bool withBox, int32_t textId) {
    if (gOverlay) return;
    CNowLoadingWindow* window = new CNowLoadingWindow(withBox, textId);
    // Set before Show, so that a destructor running inside Show finds itself here and clears the
    // pointer; the test below then skips the pause.
    gOverlay = window;
    window->Show();
    // A full stack refuses and deletes the window; the destructor has then forgotten it.
    if (gOverlay) SetWorldPaused(true);
}

bool HideNowLoading() {
    if (!gOverlay) return false;
    CNowLoadingWindow* window = gOverlay;
    // Cleared before Close, which may delete the window; the local copy is not used after that.
    gOverlay = nullptr;
    window->Close();
    SetWorldPaused(false);
    return true;
}

bool IsNowLoadingShown() { return gOverlay != nullptr; }
