// A window: shown on the window stack, which owns it from Show until it is closed.
#pragma once

class CUIWindow {
public:
    CUIWindow() = default;
    virtual ~CUIWindow() = default;
    CUIWindow(const CUIWindow&) = delete;
    CUIWindow& operator=(const CUIWindow&) = delete;

    // Hands the window to the window stack.
    virtual void Show();
    // Asks the window stack to close (and delete) the window.
    virtual void Close();
    virtual void Update(float) {}
    virtual void Draw() {}

    bool IsCloseRequested() const { return mCloseRequested; }

private:
    bool mCloseRequested = false;
};
