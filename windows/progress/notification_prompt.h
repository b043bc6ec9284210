// Asks the player to allow reminder notifications: accepting switches the game's option
// on and asks the system for permission.
#pragma once

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_part_images.h"

class CEnableNotificationScreen : public CGameWindow {
public:
    CEnableNotificationScreen();
    ~CEnableNotificationScreen() override = default;

    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    const CUITextLabel& GetTitle() const { return mTitle; }
    const CUITextLabel& GetMessage() const { return mMessage; }

private:
    CUI9PartImage mPanel;
    CUITextLabel mTitle, mMessage;
};

void OpenNotificationPrompt();
