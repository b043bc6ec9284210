/*
 * Runs a two-step exchange with the account manager: an address is sent, then the code that came
 * by mail. The input screen edits mEmail and mCode directly, the send buttons pass them on, and
 * answers return to HandleEvent as messages. mRescue is fixed at construction and selects between
 * the rescue requests and the securing ones. Release ends the subscriptions.
 */
#include "windows/title/secure_account_screen.h"

#include <cstdio>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "online/account_file.h"
#include "online/account_manager.h"
#include "online/account_request.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/shared/message_box.h"
#include "windows/shared/social_calls.h"
#include "windows/shared/text_format.h"
#include "windows/title/user_input_screen.h"

namespace {
// Commands: the two fields, the two send buttons, and the texts coming back.
constexpr int32_t kCmdClose = 0, kCmdEmailField = 1, kCmdCodeField = 2, kCmdSendEmail = 3, kCmdSendCode = 4,
                  kCmdEmailEntered = 5, kCmdCodeEntered = 6, kCmdResend = 7;
constexpr uint32_t kTextTitle = 879, kTextRestoreTitle = 873, kTextEmailCaption = 886, kTextCodeCaption = 910, kTextSend = 11,
                   kTextSecuredTitle = 882, kTextSecured = 883, kTextPendingTitle = 887, kTextPending = 885,
                   kTextResend = 880, kTextNoAddress = 547, kTextNoAnswer = 908;
constexpr float kWidth = 760, kHeight = 420;
}  // namespace

void ShowAccountStatusDialog(int32_t eventId, CEventHandler* listener, bool withResend) {
    const uint32_t state = GetAccountSecureState();
    const char* email = GetAccountEmail();
    // Only the pending state has its own texts and the optional resend button. The other states
    // share one dialog below.
    if (state == kAccountEmailPending) {
        const std::string text = FormatLocalText(GetText(kTextPending), {email});
        if (withResend)
            ShowChoiceDialog(listener, GetText(kTextPendingTitle), text.c_str(), GetText(kTextResend), eventId, nullptr,
                             -1);
        else
            ShowConfirmDialog(listener, GetText(kTextPendingTitle), text.c_str(), GetText(kTextSend), eventId);
        return;
    }
    // An account that is not secured gets the same text as a secured one, with text 547 in place
    // of the address.
    const char* address = state == kAccountSecured ? email : GetText(kTextNoAddress);
    // The temporary string lives until the whole call has returned, so its c_str stays valid
    // inside ShowConfirmDialog.
    ShowConfirmDialog(listener, GetText(kTextSecuredTitle), FormatLocalText(GetText(kTextSecured), {address}).c_str(),
                      GetText(kTextSend), eventId);
}

void OpenSecureAccountScreen(bool rescueMode) { (new CSecureAccountScreen(rescueMode))->Show(); }

CSecureAccountScreen::CSecureAccountScreen(bool rescueMode) : CGameWindow(0), mRescue(rescueMode ? 1 : 0) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

void CSecureAccountScreen::Initialize() {
    // Restoring on a new device is titled as the title screen's button that opened it.
    mTitle = SetupFrame(mRescue ? kTextRestoreTitle : kTextTitle, true, kCmdClose, kWidth, kHeight);
    const float screenH = static_cast<float>(GetScreenHeight()) - static_cast<float>(GetSafeAreaBottom());
    SetPosition((static_cast<float>(GetScreenWidth()) - kWidth) / 2, (screenH - kHeight) / 2);

    // One entry per input line, so both are laid out by the same loop. For y = 110 the caption
    // stands at 80, the field covers 50 to 490 across and 110 to 170 down, and its send button
    // starts at 520.
    const struct {
        CUITextLabel* caption;
        uint32_t text;
        CUI3PartImage* field;
        CUITextLabel* value;
        int32_t fieldCommand, sendCommand;
        float y;
    } rows[] = {
        {&mEmailCaption, kTextEmailCaption, &mEmailField, &mEmailText, kCmdEmailField, kCmdSendEmail, 110},
        {&mCodeCaption, kTextCodeCaption, &mCodeField, &mCodeText, kCmdCodeField, kCmdSendCode, 250},
    };
    for (const auto& row : rows) {
        row.caption->SetColor(104, 41, 3, 255);
        row.caption->SetPosition(50, row.y - 30);
        row.caption->SetText(GetText(row.text));
        AddChild(row.caption);
        row.field->SetImage(95, 14, 14);
        row.field->SetSize(440, 60);
        CUIButton* field = AddButton(row.fieldCommand, row.field, row.field, 50, row.y);
        field->SetSize(440, 60);
        row.value->SetAlignment(kAlignCenterMiddle);
        row.value->SetPosition(220, 30);
        field->AddChild(row.value);
        AddTextButton(row.sendCommand, GetText(kTextSend), 0, 520, row.y);
    }
    // The title screen logs in once a rescue is answered and the game opens over it: this
    // screen must not stay behind under the main window.
    if (mRescue) SubscribeMessage(this, kChannelAccountManager, kMsgRestoredByCode, 1);
    // An address still waiting for its code is filled in again, so the player can enter the code
    // without retyping it. Setting mEmailSent makes the next send count as a replacement. snprintf
    // cuts a longer address to 255 bytes and terminates it.
    if (!mRescue && GetAccountSecureState() == kAccountEmailPending && GetAccountEmail()) {
        std::snprintf(mEmail, sizeof mEmail, "%s", GetAccountEmail());
        mEmailText.SetText(mEmail);
        mEmailSent = 1;
    }
}

void CSecureAccountScreen::Release() {
    // Which subscriptions exist depends on the mode and on whether a mail was sent; dropping all
    // three saves keeping track.
    UnsubscribeMessage(this, kChannelAccountManager, kMsgSecureResult);
    UnsubscribeMessage(this, kChannelAccountManager, kMsgRescueRequested);
    UnsubscribeMessage(this, kChannelAccountManager, kMsgRestoredByCode);
    for (CUITextLabel* label : {&mEmailCaption, &mCodeCaption, &mEmailText, &mCodeText}) label->RemoveFromParent();
    CGameWindow::Release();
}

void CSecureAccountScreen::SendEmail() {
    CAccountManager* accounts = CAccountManager::GetInstance();
    // With an empty address or no account manager nothing is sent, and mEmailSent keeps its value.
    if (mEmail[0] == '\0' || !accounts) return;
    if (mRescue) {
        // The subscription comes before the request, so the answer cannot arrive unheard.
        SubscribeMessage(this, kChannelAccountManager, kMsgRescueRequested, 1);
        accounts->RequestRescueCode(kAccountIdEmail, mEmail);
    } else {
        SubscribeMessage(this, kChannelAccountManager, kMsgSecureResult, 1);
        // Sending again replaces the address the service is waiting on.
        accounts->RequestSecureCode(kAccountIdEmail, mEmail, mEmailSent != 0);
    }
    // Set only after the request, so the first securing mail passes false and later ones pass
    // true. It does not wait for the answer.
    mEmailSent = 1;
}

// Sends whatever mCode holds unless it is empty. In rescue mode success comes back as
// kMsgRestoredByCode, subscribed since Initialize, and closes the screen.
void CSecureAccountScreen::SendCode() {
    CAccountManager* accounts = CAccountManager::GetInstance();
    if (mCode[0] == '\0' || !accounts) return;
    if (mRescue)
        accounts->ConfirmRescueCode(mCode);
    else
        accounts->ConfirmSecureCode(mCode);
}

// In the pending state, securing passes kCmdResend, so the dialog's resend button comes back
// through HandleEvent into SendEmail. A rescue passes -1, which no case in HandleEvent handles, so
// its dialog only informs.
void CSecureAccountScreen::OnRequestResult(int32_t code) {
    if (code == kAccountReplyOk) {
        // The service now waits on the address; securing offers to send the mail again.
        ShowAccountStatusDialog(mRescue ? -1 : kCmdResend, this, !mRescue);
    } else if (code == kAccountReplyNoAnswer) {
        // No listener and -1 as the event, since nothing has to follow this notice.
        ShowConfirmDialog(nullptr, nullptr, GetText(kTextNoAnswer), nullptr, -1);
    } else {
        ShowSocialErrorCode(code);
    }
}

void CSecureAccountScreen::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kCmdClose:
            Close();
            break;
        case kCmdEmailField:
            // The input screen gets the member array itself, and kCmdEmailEntered then copies it
            // to the label. Nothing goes to the service until a send button is pressed.
            OpenUserInputScreen(kTextEmailCaption, mEmail, sizeof mEmail, this, kCmdEmailEntered, false, true);
            break;
        case kCmdCodeField:
            OpenUserInputScreen(kTextCodeCaption, mCode, sizeof mCode, this, kCmdCodeEntered, true, false);
            break;
        case kCmdEmailEntered:
            mEmailText.SetText(mEmail);
            break;
        case kCmdCodeEntered:
            mCodeText.SetText(mCode);
            break;
        case kCmdSendEmail:
        // The dialog's resend takes the same path as the send button, so it uses the address now
        // in mEmail, even if that was edited since the last mail.
        case kCmdResend:
            SendEmail();
            break;
        case kCmdSendCode:
            SendCode();
            break;
        case kMsgRestoredByCode:
            Close();
            break;
        case kMsgSecureResult:
        case kMsgRescueRequested:
            OnRequestResult(static_cast<int32_t>(message->GetInt(1)));
            break;
        default:
            break;
    }
}
