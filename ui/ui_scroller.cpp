/*
 * Scrolls a strip of children along one axis. Touches go to the children until the finger travels
 * past the drag threshold; then the children are cancelled and further moves shift the offset
 * instead. A drag leaves its last velocity behind, and Update carries the offset on with it, slows
 * it and pulls overscroll back. Draw moves the children by minus the offset and ToContent moves
 * touch points by plus the offset, so the two must stay in step.
 */
#include "ui/ui_scroller.h"

#include <algorithm>
#include <cmath>

#include "ui/ui_backend.h"

namespace {
constexpr float kDragThreshold = 10.0f;   // units along the axis before a touch becomes a drag
constexpr float kVelocityDecay = 20.0f;   // units per frame, lost per second
constexpr float kVelocityLimit = 50.0f;   // units per frame, either direction
constexpr float kOverscrollKeep = 0.75f;  // share of the overscroll kept each frame
constexpr float kSnapDistance = 2.0f;     // overscroll below this snaps home

bool TakesTouches(const CUIWidget* w) { return w->IsTouchable() && w->IsEnabled() && w->IsVisible(); }
}  // namespace

CUIScroller::CUIScroller(bool vertical) : mVertical(vertical ? 1 : 0) {}

void CUIScroller::UpdateContentSize() {
    float right = 0.0f, bottom = 0.0f;
    // Edges start from 0, so content is measured from the scroller's own corner. Hidden children
    // count as well.
    for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
        right = std::max(right, c->GetX() + c->GetWidth());
        bottom = std::max(bottom, c->GetY() + c->GetHeight());
    }
    mContentWidth = right;
    mContentHeight = bottom;
}

void CUIScroller::AddChild(CUIWidget* child) {
    CUIWidget::AddChild(child);
    UpdateContentSize();
}

void CUIScroller::RemoveChild(CUIWidget* child) {
    CUIWidget::RemoveChild(child);
    UpdateContentSize();
}

void CUIScroller::SendEvent(SEventMessage* message) {
    if (mParent) mParent->SendEvent(message);
}

void CUIScroller::SetScrollOffset(float offset) {
    const float c = ContentSize();
    // Content 500 in a view of 200 ends at 300; content 150 in the same view ends at 0, so short
    // content stays at the start.
    const float end = c - std::min(ViewSize(), c);
    mScrollOffset = std::clamp(offset, 0.0f, end);
}

void CUIScroller::Draw(float parentX, float parentY) {
    IUiBackend& backend = GetUiBackend();
    const float x = parentX + mX, y = parentY + mY;
    backend.SetClipRect(x, y, mWidth, mHeight);
    float left = 0.0f, top = 0.0f;
    (mVertical ? top : left) = mScrollOffset;
    const float drawX = mVertical ? x : x - mScrollOffset;
    const float drawY = mVertical ? y - mScrollOffset : y;
    for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
        if (!c->IsVisible()) continue;
        // The rectangle is the visible part in content coordinates, the same space as the
        // children's positions. The view hooks run on every draw, not just on a change, and hidden
        // children get neither.
        if (c->IntersectsRect(left, top, left + mWidth, top + mHeight)) {
            c->OnEnterView();
            c->Draw(drawX, drawY);
        } else {
            c->OnLeaveView();
        }
    }
    backend.ClearClipRect();
}

void CUIScroller::Settle(bool pullBack) {
    const float c = ContentSize();
    const float shown = std::min(ViewSize(), c);
    const float end = c - shown;
    // Runs once per call, so the velocity keeps halving for as long as the offset stays past an
    // end.
    if (mScrollOffset < 0.0f || mScrollOffset + shown > c) mVelocity *= 0.5f;
    mVelocity = std::clamp(mVelocity, -kVelocityLimit, kVelocityLimit);
    if (!pullBack) return;
    if (mScrollOffset < 0.0f) {
        mScrollOffset *= kOverscrollKeep;
        if (mScrollOffset > -kSnapDistance) {
            mScrollOffset = 0.0f;
            mVelocity = 0.0f;
        }
    } else if (mScrollOffset > end) {
        // With end 300, offset 310 becomes 307.5. At 302.5 the rest would be 1.875, below the snap
        // distance, so the offset lands on 300 and the movement stops.
        float over = (mScrollOffset - end) * kOverscrollKeep;
        if (over < kSnapDistance) {
            over = 0.0f;
            mVelocity = 0.0f;
        }
        mScrollOffset = end + over;
    }
}

void CUIScroller::Update(float dt) {
    if (!mDragging) {
        Settle(true);
        // A dt of 0.05 takes 1 off the speed. The max and min below stop it at zero, so the decay
        // can't reverse the direction.
        const float step = kVelocityDecay * dt;
        if (mVelocity > 0.0f) {
            mVelocity = std::max(0.0f, mVelocity - step);
        } else if (mVelocity < 0.0f) {
            mVelocity = std::min(0.0f, mVelocity + step);
        }
        // Not scaled by dt, because the velocity is in units per frame.
        mScrollOffset += mVelocity;
    }
    for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
        if (c->IsEnabled() && c->IsVisible()) c->Update(dt);
    }
}

void CUIScroller::ToContent(float x, float y, float* cx, float* cy) const {
    if (IsTouchCancel(x, y)) {
        *cx = x;
        *cy = y;
        return;
    }
    *cx = x - mX + (mVertical ? 0.0f : mScrollOffset);
    *cy = y - mY + (mVertical ? mScrollOffset : 0.0f);
}

bool CUIScroller::OnTouchBegan(float x, float y) {
    if (!HitTest(x, y)) return false;
    mDragging = 0;
    mVelocity = 0.0f;
    mTouchStart = mLastTouch = Along(x, y);
    float cx, cy;
    ToContent(x, y, &cx, &cy);
    for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
        // Answers are ignored and every willing child hears the touch. The scroller takes it
        // regardless, so a drag can also begin on empty space.
        if (TakesTouches(c)) c->OnTouchBegan(cx, cy);
    }
    return true;
}

bool CUIScroller::OnTouchMoved(float x, float y) {
    const float along = Along(x, y);
    // A touch that starts at 100 is still a tap at 110 and a drag at 111.
    if (!mDragging && std::abs(along - mTouchStart) > kDragThreshold) {
        mDragging = 1;
        for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
            if (TakesTouches(c)) c->OnTouchEnded(kTouchCancelX, kTouchCancelY);
        }
    }
    if (mDragging) {
        // A finger going from 100 to 90 gives +10 and scrolls forward. mLastTouch also followed
        // the moves before the drag began, so the content doesn't jump by the whole threshold.
        mVelocity = mLastTouch - along;
        Settle(false);
        mScrollOffset += mVelocity;
        mLastTouch = along;
        return true;
    }
    mLastTouch = along;
    float cx, cy;
    ToContent(x, y, &cx, &cy);
    bool taken = false;
    for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
        if (TakesTouches(c) && c->OnTouchMoved(cx, cy)) taken = true;
    }
    return taken;
}

bool CUIScroller::OnTouchEnded(float x, float y) {
    bool taken = false;
    if (mDragging) {
        // A cancel point is no real position, so its distance must not be added. The velocity is
        // kept, and Update carries on from it once mDragging is cleared.
        if (!IsTouchCancel(x, y)) mScrollOffset += mLastTouch - Along(x, y);
        taken = true;
    } else {
        float cx, cy;
        ToContent(x, y, &cx, &cy);
        for (CUIWidget* c = mFirstChild; c; c = c->GetNextSibling()) {
            if (TakesTouches(c) && c->OnTouchEnded(cx, cy)) taken = true;
        }
    }
    mDragging = 0;
    return taken;
}
