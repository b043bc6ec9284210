// Placeholder until the main window is built.
#include "windows/main_window.h"

#include "engine/game_core.h"

// The window stack may delete the main window by other means than ExitGameScene;
// the game core must then forget it so that GetMainWindow never returns freed memory.
CMainWindow::~CMainWindow() { ForgetMainWindow(this); }
