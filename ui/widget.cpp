/*
 * Keeps the widget tree as parent pointers and singly linked child lists, and supplies the
 * rectangle tests that containers use. Links are changed in AddChild, UnlinkChild and the
 * destructor, which must keep a child's parent pointer and its place in the list consistent.
 */
#include "ui/widget.h"

#include "ui/widget_ids.h"

CUIWidget::CUIWidget() : mWidgetId(NextWidgetId()) {}

CUIWidget::~CUIWidget() {
    // RemoveChild is virtual, so a parent window forgets a captured child and a parent scroller
    // measures its content again.
    if (mParent) mParent->RemoveChild(this);
    mParent = nullptr;
    CUIWidget* child = mFirstChild;
    while (child) {
        // Read before the child's link is cleared, or the rest of the list would be lost.
        CUIWidget* next = child->mNextSibling;
        child->mParent = nullptr;
        child->mNextSibling = nullptr;
        child = next;
    }
    mFirstChild = nullptr;
}

bool CUIWidget::OnTouchBegan(float, float) { return false; }
bool CUIWidget::OnTouchMoved(float, float) { return false; }
bool CUIWidget::OnTouchEnded(float, float) { return false; }

void CUIWidget::AddChild(CUIWidget* child) {
    if (!child || child == this) return;
    // A widget lives in one list only; moving it keeps both lists intact.
    if (child->mParent) child->mParent->RemoveChild(child);
    child->mParent = this;
    child->mNextSibling = nullptr;
    if (!mFirstChild) {
        mFirstChild = child;
        return;
    }
    // Appending at the tail keeps insertion order, which is also the order containers draw in.
    CUIWidget* last = mFirstChild;
    while (last->mNextSibling) last = last->mNextSibling;
    last->mNextSibling = child;
}

void CUIWidget::RemoveChild(CUIWidget* child) { UnlinkChild(child); }

void CUIWidget::UnlinkChild(CUIWidget* child) {
    if (!child) return;
    if (child->mParent == this) {
        if (mFirstChild == child) {
            mFirstChild = child->mNextSibling;
        } else {
            // The list has no back links, so the child's predecessor must be searched for.
            for (CUIWidget* w = mFirstChild; w; w = w->mNextSibling) {
                if (w->mNextSibling == child) {
                    w->mNextSibling = child->mNextSibling;
                    break;
                }
            }
        }
    }
    child->mParent = nullptr;
    child->mNextSibling = nullptr;
}

void CUIWidget::RemoveFromParent() {
    if (!mParent) return;
    mParent->RemoveChild(this);
    mParent = nullptr;
}

bool CUIWidget::HitTest(float x, float y) const {
    const float dx = x - mX;
    const float dy = y - mY;
    // A widget at x 10 with width 20 accepts x from 10 to 30.
    return dx >= 0.0f && dx <= mWidth && dy >= 0.0f && dy <= mHeight;
}

bool CUIWidget::IntersectsRect(float left, float top, float right, float bottom) const {
    return right > mX && bottom > mY && left < mX + mWidth && top < mY + mHeight;
}
