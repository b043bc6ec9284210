// The stack of open windows, bottom to top, at most 10. It slides windows in and out,
// releases and deletes them once closed, updates and draws them in stack order and
// gives touches only to the top window while no transition runs.
#pragma once

#include <cstdint>

class CUIWindow;

constexpr int kMaxWindows = 10;
constexpr float kWindowTransitionSeconds = 0.5f;

struct SWindowTransition {
    int32_t kind = 0;  // 0 none running, 1 horizontal, 2 vertical slide
    float timeLeft = 0.0f;
    uint8_t opening = 0;
};

// Called by CUIWindow::Show. 0 when the stack is full or the window is already open;
// the window is then neither placed nor deleted.
int PushWindow(CUIWindow* window);
// Per frame, before UpdateWindows.
void ProcessWindowCloseRequests();
void UpdateWindows(float dt);
// Inside the draw bracket.
void DrawWindows();
// From the top down: released, deleted when it deletes on close; no focus calls.
void CloseAllWindows();
void BroadcastLanguageChanged();

bool IsTopWindow(uint32_t handlerId);
bool IsWindowOpen(const CUIWindow* window);
CUIWindow* GetTopWindow();
int GetWindowCount();
// The transition of a stack position (0 = bottom); none outside the stack.
SWindowTransition GetWindowTransition(int position);

// Touches for the top window, in logical units; (-1, -1) ends a gesture without a
// point. Dropped while no window is open or the top window runs a transition.
void OnTopWindowTouchBegan(int x, int y);
void OnTopWindowTouchMoved(int x, int y);
void OnTopWindowTouchEnded(int x, int y);
void OnTopWindowPinch(float factor, int centreX, int centreY);
// The player's back key: the top window's back action, unless it is the only window
// (the main window or the title screen stays) or it is sliding.
void OnTopWindowBack();
