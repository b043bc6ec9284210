#include "ui/ui_window.h"

#include "ui/window_stack.h"

void CUIWindow::Show() { PushWindow(this); }

void CUIWindow::Close() { mCloseRequested = true; }
