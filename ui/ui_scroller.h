// The scrolling container: its children form a content area the player drags along
// one axis, with momentum, a rubber band past the ends, and drag detection that
// cancels the children's touches. Children only in view are drawn.
#pragma once

#include <cstdint>

#include "ui/widget.h"

class CUIScroller : public CUIWidget {
public:
    explicit CUIScroller(bool vertical);
    ~CUIScroller() override = default;

    // Clamped to 0 .. content size - min(view size, content size).
    void SetScrollOffset(float offset);

    void Draw(float parentX, float parentY) override;
    void Update(float dt) override;
    bool IsTouchable() const override { return true; }
    bool OnTouchBegan(float x, float y) override;
    bool OnTouchMoved(float x, float y) override;
    bool OnTouchEnded(float x, float y) override;
    void AddChild(CUIWidget* child) override;
    void RemoveChild(CUIWidget* child) override;
    void SendEvent(SEventMessage* message) override;

    // Content size is the largest right and bottom edge of the children. Call after a
    // child moved or changed size.
    void UpdateContentSize();

    bool IsVertical() const { return mVertical != 0; }
    float GetScrollOffset() const { return mScrollOffset; }
    float GetVelocity() const { return mVelocity; }
    bool IsDragging() const { return mDragging != 0; }
    float GetContentWidth() const { return mContentWidth; }
    float GetContentHeight() const { return mContentHeight; }

private:
    float Along(float x, float y) const { return mVertical ? y - mY : x - mX; }
    float ViewSize() const { return mVertical ? mHeight : mWidth; }
    float ContentSize() const { return mVertical ? mContentHeight : mContentWidth; }
    // Velocity halved past either end and limited; with pullBack the overscroll shrinks.
    void Settle(bool pullBack);
    // Touch point in content coordinates; a cancel stays a cancel.
    void ToContent(float x, float y, float* cx, float* cy) const;

    uint8_t mVertical;
    float mContentWidth = 0.0f, mContentHeight = 0.0f;
    float mScrollOffset = 0.0f;  // along the axis, 0 at the start
    float mVelocity = 0.0f;      // units per frame
    float mLastTouch = 0.0f, mTouchStart = 0.0f;
    uint8_t mDragging = 0;
};
