// Base of everything on screen that is not a map object: a rectangle relative to its
// parent with a singly linked list of children. Drawing and updating walk the tree
// from the window down; touches are offered to children through the virtual calls.
#pragma once

#include <cstdint>

struct SEventMessage;

// The point a cancelled touch ends at. Containers pass it on unchanged rather than
// converting it, so that it can never land inside a child.
constexpr float kTouchCancelX = -1.0f, kTouchCancelY = -1.0f;
inline bool IsTouchCancel(float x, float y) { return x == kTouchCancelX && y == kTouchCancelY; }

class CUIWidget {
public:
    CUIWidget();
    // Leaves the parent's list and detaches every child (children are not deleted:
    // their owner deletes them), so widgets may be deleted in any order.
    virtual ~CUIWidget();
    CUIWidget(const CUIWidget&) = delete;
    CUIWidget& operator=(const CUIWidget&) = delete;

    // parentX, parentY: the parent's absolute position in logical units.
    virtual void Draw(float parentX, float parentY) = 0;
    virtual void Update(float dt) { (void)dt; }
    virtual bool IsTouchable() const { return false; }
    // Touch points are in the parent's coordinates; (-1, -1) at the end cancels.
    virtual bool OnTouchBegan(float x, float y);
    virtual bool OnTouchMoved(float x, float y);
    virtual bool OnTouchEnded(float x, float y);
    virtual void AddChild(CUIWidget* child);
    virtual void RemoveChild(CUIWidget* child);
    // Passes a message towards the widget's owner (a window posts it to itself).
    virtual void SendEvent(SEventMessage* message) { (void)message; }
    // A scroller's child came into, or left, the scroller's visible area.
    virtual void OnEnterView() {}
    virtual void OnLeaveView() {}

    void RemoveFromParent();
    // Point in the parent's coordinates; the right and bottom edges count as inside.
    bool HitTest(float x, float y) const;
    // Strict: a rectangle that only touches an edge does not intersect.
    bool IntersectsRect(float left, float top, float right, float bottom) const;

    void SetPosition(float x, float y) {
        mX = x;
        mY = y;
    }
    void SetSize(float width, float height) {
        mWidth = width;
        mHeight = height;
    }
    void SetEnabled(bool enabled) { mEnabled = enabled ? 1 : 0; }
    void SetVisible(bool visible) { mVisible = visible ? 1 : 0; }

    uint32_t GetWidgetId() const { return mWidgetId; }
    float GetX() const { return mX; }
    float GetY() const { return mY; }
    float GetWidth() const { return mWidth; }
    float GetHeight() const { return mHeight; }
    bool IsEnabled() const { return mEnabled != 0; }
    bool IsVisible() const { return mVisible != 0; }
    CUIWidget* GetParent() const { return mParent; }
    CUIWidget* GetFirstChild() const { return mFirstChild; }
    CUIWidget* GetNextSibling() const { return mNextSibling; }

protected:
    // Unlinks the child without any virtual call (safe while this widget is being destroyed).
    void UnlinkChild(CUIWidget* child);

    uint32_t mWidgetId;
    float mX = 0.0f, mY = 0.0f;
    float mWidth = 0.0f, mHeight = 0.0f;
    uint8_t mEnabled = 1;
    uint8_t mVisible = 1;
    CUIWidget* mParent = nullptr;
    CUIWidget* mFirstChild = nullptr;
    CUIWidget* mNextSibling = nullptr;
};
