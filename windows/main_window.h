// The in-game main window (handler id 100).
#pragma once

#include "ui/ui_window.h"

class CMainWindow : public CUIWindow {
public:
    CMainWindow() = default;
    ~CMainWindow() override;
};
