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
