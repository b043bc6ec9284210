// The in-game main window (handler id 100).
#pragma once

#include "engine/event_manager.h"
#include "ui/ui_window.h"

// Stands in the window stack under the main window's handler id and ignores every message; its
// destructor makes the game core forget it.
class CMainWindow : public CUIWindow {
public:
    CMainWindow() : CUIWindow(kHandlerIdMainWindow) {}
    ~CMainWindow() override;

    void Initialize() override {}
    void Release() override {}
    void HandleEvent(SEventMessage*) override {}
};
