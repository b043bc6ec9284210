// Securing the account with an e-mail address, or in rescue mode recovering an account
// on a new device: the player enters the address, receives a one-time code by mail
// and enters the code.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_part_images.h"

class CEventHandler;

// The account's state as a dialog: secured, e-mail pending (with a second button of
// text 880 when withResend) or not secured. Its confirm button posts eventId to the
// listener.
void ShowAccountStatusDialog(int32_t eventId, CEventHandler* listener, bool withResend = false);

class CSecureAccountScreen : public CGameWindow {
public:
    explicit CSecureAccountScreen(bool rescueMode);
    ~CSecureAccountScreen() override = default;

    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    char* GetEmailBuffer() { return mEmail; }
    char* GetCodeBuffer() { return mCode; }
    bool IsRescueMode() const { return mRescue != 0; }
    const CUITextLabel* GetTitle() const { return mTitle; }

private:
    void SendEmail();
    void SendCode();
    void OnRequestResult(int32_t code);

    uint8_t mRescue;
    uint8_t mEmailSent = 0;
    CUITextLabel* mTitle = nullptr;  // owned by the frame
    CUITextLabel mEmailCaption, mCodeCaption, mEmailText, mCodeText;
    CUI3PartImage mEmailField, mCodeField;
    char mEmail[256] = {};  // the text field allows a quarter of the size in characters
    char mCode[64] = {};
};

void OpenSecureAccountScreen(bool rescueMode);
