/*
 * Passes drawing and updates from a window to its children and gives each touch to a single child.
 * OnTouchBegan chooses that child, and moves and the end go to it alone until the touch ends or
 * the child is removed. Show puts the window on the window stack and then builds it.
 */
#include "ui/ui_window.h"

#include "engine/event_manager.h"
#include "ui/window_stack.h"

namespace {
bool TakesTouches(const CUIWidget* w) { return w->IsTouchable() && w->IsEnabled() && w->IsVisible(); }
}  // namespace

CUIWindow::CUIWindow(uint32_t handlerId) : CEventHandler(handlerId) {}

void CUIWindow::Draw(float offsetX, float offsetY) {
    const float x = mX + offsetX, y = mY + offsetY;
    for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
        if (c->IsVisible()) c->Draw(x, y);
    }
}

void CUIWindow::Update(float dt) {
    for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
        if (c->IsEnabled() && c->IsVisible()) c->Update(dt);
    }
}

bool CUIWindow::OnTouchBegan(float x, float y) {
    mCapturedChild = nullptr;
    // The walk doesn't stop at the first taker: later siblings are drawn over earlier ones, so the
    // last taker is the one in front.
    for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
        if (!TakesTouches(c) || !c->OnTouchBegan(x - mX, y - mY)) continue;
        if (mCapturedChild) mCapturedChild->OnTouchEnded(kTouchCancelX, kTouchCancelY);
        mCapturedChild = c;
    }
    return mCapturedChild != nullptr;
}

bool CUIWindow::OnTouchMoved(float x, float y) {
    if (!mCapturedChild) return false;
    if (IsTouchCancel(x, y)) return mCapturedChild->OnTouchMoved(x, y);
    return mCapturedChild->OnTouchMoved(x - mX, y - mY);
}

bool CUIWindow::OnTouchEnded(float x, float y) {
    CUIWidget* captured = mCapturedChild;
    // Cleared before the call, so the window no longer refers to the child whatever its handler
    // does.
    mCapturedChild = nullptr;
    if (!captured) return false;
    if (IsTouchCancel(x, y)) return captured->OnTouchEnded(x, y);
    return captured->OnTouchEnded(x - mX, y - mY);
}

void CUIWindow::RemoveChild(CUIWidget* child) {
    // A child deleted while it holds the touch must not be called afterwards.
    if (child == mCapturedChild) mCapturedChild = nullptr;
    CUIWidget::RemoveChild(child);
}

void CUIWindow::SendEvent(SEventMessage* message) { PostMessageToHandler(this, message, 0.0f); }

bool CUIWindow::OnPinch(float, float, float) { return true; }

void CUIWindow::Show() {
    if (!mClosed) return;
    // Must precede PushWindow, which calls OnOpened at once for a window without a transition;
    // that call comes before Initialize.
    mClosed = 0;
    if (!PushWindow(this)) {
        mClosed = 1;
        // Already on the stack (closing): it stays there and is not built again.
        if (IsWindowOpen(this)) return;
        if (mDeleteOnClose) delete this;
        return;
    }
    Initialize();
}
