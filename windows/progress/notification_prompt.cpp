/*
 * Builds a two-button prompt whose accept path turns on the game's notification option and then
 * asks the system, while declining just closes it.
 */
#include "windows/progress/notification_prompt.h"

#include "engine/notifications.h"
#include "engine/screen_metrics.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"
#include "ui/ui_backend.h"

namespace {
enum : int32_t { kCmdAccept = 0, kCmdDecline = 1 };
}

CEnableNotificationScreen::CEnableNotificationScreen() : CGameWindow(0) {
    SetTransitionKind(kWindowTransitionVertical);
}

void CEnableNotificationScreen::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth();
    // The safe area is taken off first, so the window is centred in the height above it.
    const float sh = GetUiBackend().GetScreenHeight() - static_cast<float>(GetSafeAreaBottom());
    SetSize(800, 300);
    SetPosition((sw - 800) / 2, (sh - 300) / 2);
    AddFrame(96, 24, 24, 24, 24);
    mPanel.SetImage(132, 15, 15, 15, 15);
    // The panel takes colour parts from 0 to 1, the labels from 0 to 255; dividing by 255 gives
    // the panel the same tone as the title.
    mPanel.SetColor(253 / 255.0f, 226 / 255.0f, 180 / 255.0f, 1.0f);
    mPanel.SetPosition(15, 70);
    mPanel.SetSize(770, 210);
    AddChild(&mPanel);
    AddTextButton(kCmdAccept, GetText(11), 0, 420, 175);
    AddTextButton(kCmdDecline, GetText(2), 0, 193, 175);
    mTitle.SetPosition(400, 40);
    mTitle.SetColor(253, 226, 180, 255);
    mTitle.SetFont(0);
    mTitle.SetAlignment(kAlignCenterMiddle);
    mTitle.SetEffect(1, 2, 3);
    mTitle.SetText(GetText(904));
    AddChild(&mTitle);
    mMessage.SetPosition(400, 120);
    mMessage.SetFont(6);
    mMessage.SetColor(104, 41, 3, 255);
    mMessage.SetAlignment(kAlignCenterMiddle);
    mMessage.SetText(GetText(905));
    AddChild(&mMessage);
}

void CEnableNotificationScreen::Release() {
    RemoveChild(&mPanel);
    RemoveChild(&mTitle);
    RemoveChild(&mMessage);
    CGameWindow::Release();
}

void CEnableNotificationScreen::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kCmdAccept:
            // The option is switched on before the system has answered, and no answer is awaited
            // here: the window closes at once.
            SetNotificationOn(true);
            RequestNotificationAuthorization();
            Close();
            break;
        // Declining leaves the option as it was. The quest window's notification row can open the
        // prompt again.
        case kCmdDecline:
            Close();
            break;
        default:
            break;
    }
}

void OpenNotificationPrompt() { (new CEnableNotificationScreen())->Show(); }
