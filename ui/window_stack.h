// The stack of open windows, bottom to top; it owns every window pushed onto it.
#pragma once

class CUIWindow;

// Takes ownership; 0 (and the window deleted) when the stack is full.
int PushWindow(CUIWindow* window);
void ProcessWindowCloseRequests();
void UpdateWindows(float dt);
void DrawWindows();
void CloseAllWindows();
int GetWindowCount();

// Touches for the top window, in logical units; (-1, -1) ends a gesture without a
// point. Not delivered while the stack runs a transition.
void OnTopWindowTouchBegan(int x, int y);
void OnTopWindowTouchMoved(int x, int y);
void OnTopWindowTouchEnded(int x, int y);
void OnTopWindowPinch(float factor, int centreX, int centreY);
