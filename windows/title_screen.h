// The title screen with its account flow; it ends in EnterMainGame.
#pragma once

#include "ui/ui_window.h"

class CTitleScreen : public CUIWindow {
public:
    CTitleScreen() : CUIWindow(0) {}

    void Initialize() override {}
    void Release() override {}
    void HandleEvent(SEventMessage*) override {}
};
