// A window: the toolkit's top-level widget, which also receives messages. The window
// stack holds it from Show until it has closed, then releases it and deletes it when
// it deletes on close.
#pragma once

#include <cstdint>

#include "engine/event_handler.h"
#include "ui/widget.h"

// How a window opens and closes on the stack.
enum EWindowTransition : int32_t {
    kWindowTransitionNone = 0,
    kWindowTransitionHorizontal = 1,  // slides in from the right, out to the right
    kWindowTransitionVertical = 2,    // slides up from the bottom, down again
};

class CUIWindow : public CUIWidget, public CEventHandler {
public:
    explicit CUIWindow(uint32_t handlerId);
    ~CUIWindow() override = default;

    // Children in window coordinates, each visible one at the window's absolute position.
    void Draw(float offsetX, float offsetY) override;
    void Update(float dt) override;
    bool IsTouchable() const override { return true; }
    // The last child in list order that takes a touch keeps it; one that took it
    // earlier in the same pass is cancelled.
    bool OnTouchBegan(float x, float y) override;
    bool OnTouchMoved(float x, float y) override;
    bool OnTouchEnded(float x, float y) override;
    void RemoveChild(CUIWidget* child) override;
    // Posts to the window itself: a click reaches HandleEvent in the next dispatch.
    void SendEvent(SEventMessage* message) override;

    void OnEvent(SEventMessage* message) override { HandleEvent(message); }
    virtual void OnBack() { Close(); }
    virtual bool OnPinch(float scale, float centreX, float centreY);
    // Pushes the window and then builds it (Initialize). A window the stack refuses
    // (the stack is full) is not built; when it deletes on close it is deleted here,
    // so the caller must not use it after Show.
    virtual void Show();
    // The stack acts on it in the next frame.
    virtual void Close() { mClosed = 1; }
    virtual void OnLanguageChanged() {}
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual void OnOpened() {}
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    virtual void HandleEvent(SEventMessage* message) = 0;

    void SetDeleteOnClose(bool deleteOnClose) { mDeleteOnClose = deleteOnClose ? 1 : 0; }
    void SetTransitionKind(int32_t kind) { mTransitionKind = kind; }
    bool IsDeleteOnClose() const { return mDeleteOnClose != 0; }
    int32_t GetTransitionKind() const { return mTransitionKind; }
    bool IsClosed() const { return mClosed != 0; }
    CUIWidget* GetCapturedChild() const { return mCapturedChild; }

private:
    uint8_t mDeleteOnClose = 1;
    int32_t mTransitionKind = kWindowTransitionNone;
    uint8_t mClosed = 1;  // set until shown, and again by Close
    CUIWidget* mCapturedChild = nullptr;
};
