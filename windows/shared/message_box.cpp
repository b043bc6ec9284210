/*
 * Turns a box description into a modal-looking window and its button press into a posted message.
 * The Show functions below all end in ShowMessageBox, which creates the dialog on the heap and
 * sets texts, labels, handler and ids before Show. Initialize then picks the captions and one of
 * three button layouts. HandleEvent answers a press with at most one reply and closes the dialog.
 */
#include "windows/shared/message_box.h"

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "text/localization.h"
#include "ui/shared_button_images.h"
#include "ui/ui_backend.h"
#include "windows/shared/text_format.h"

namespace {
constexpr float kWidth = 800.0f, kHeight = 300.0f;
constexpr int kFrameSprite = 96;
constexpr uint32_t kFrameInset = 24;
constexpr int kPanelSprite = 132;
constexpr uint32_t kPanelInset = 15;
constexpr float kButtonY = 175.0f;
constexpr float kSingleButtonX = 298.5f;
// Measured inside the 800 wide window, so the confirm button stands to the right of the second
// one.
constexpr float kConfirmButtonX = 420.0f, kSecondButtonX = 193.0f;
constexpr uint32_t kTextOk = 11, kTextCancel = 2, kTextNoticeTitle = 696, kTextErrorCode = 899;
constexpr size_t kMaxErrorTextBytes = 2037;
}  // namespace

// With singleButtonWithClose false the dialog starts as a two-button box, because mTwoButtons
// defaults to 1; SetSingleButton must follow to get the plain one-button layout.
CConfirmationDialog::CConfirmationDialog(int32_t confirmId, bool singleButtonWithClose)
    : CGameWindow(0), mSingleWithClose(singleButtonWithClose ? 1 : 0), mConfirmId(confirmId) {
    // ShowMessageBox keeps no pointer to the dialog it creates, so closing has to be what frees
    // it.
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
    if (singleButtonWithClose) mTwoButtons = 0;
}

void CConfirmationDialog::SetTexts(const char* title, const char* message) {
    mTitle.SetText(title ? title : "");
    mMessage.SetText(message ? message : "");
}

// Null and an empty string mean the same here: Initialize falls back to the default caption.
void CConfirmationDialog::SetButton0Label(const char* text) { mConfirmText = text ? text : ""; }
void CConfirmationDialog::SetButton1Label(const char* text) { mSecondText = text ? text : ""; }

// Lays the window out from the fields as they are now. Captions and button flags are read only
// here, so a label or SetSingleButton that comes later does not change the buttons.
void CConfirmationDialog::Initialize() {
    const float w = GetUiBackend().GetScreenWidth(), h = GetUiBackend().GetScreenHeight();
    const float bottomInset = static_cast<float>(GetSafeAreaBottom());
    mDimmer.SetColor(0.0f, 0.0f, 0.0f, 0.5f);
    mDimmer.SetSize(w, h);
    // Centred in the part of the screen above the bottom safe area: on a 1136 x 640 screen with an
    // inset of 40 the window lands at x (1136 - 800) / 2 = 168 and y (640 - 40 - 300) / 2 = 150.
    SetPosition((w - kWidth) / 2.0f, (h - bottomInset - kHeight) / 2.0f);
    SetSize(kWidth, kHeight);
    AddFrame(kFrameSprite, kFrameInset, kFrameInset, kFrameInset, kFrameInset);
    mPanel.SetImage(kPanelSprite, kPanelInset, kPanelInset, kPanelInset, kPanelInset);
    mPanel.SetColor(0.992f, 0.886f, 0.706f, 1.0f);
    mPanel.SetPosition(15.0f, 70.0f);
    mPanel.SetSize(770.0f, 210.0f);
    AddChild(&mPanel);

    const char* confirm = mConfirmText.empty() ? GetText(kTextOk) : mConfirmText.c_str();
    const char* second = mSecondText.empty() ? GetText(kTextCancel) : mSecondText.c_str();
    // Button id 0 is the confirm button in all three layouts, and id 1 is either the close button
    // or the second button. HandleEvent relies on this numbering. The close-button layout is
    // tested first, so it wins over mTwoButtons.
    if (mSingleWithClose) {
        AddTextButton(0, confirm, kButtonRowLarge, kSingleButtonX, kButtonY);
        AddCloseButton(1, 735.0f, 15.0f);
    } else if (mTwoButtons) {
        AddTextButton(0, confirm, kButtonRowLarge, kConfirmButtonX, kButtonY);
        AddTextButton(1, second, kButtonRowLargeSecond, kSecondButtonX, kButtonY);
    } else {
        AddTextButton(0, confirm, kButtonRowLarge, kSingleButtonX, kButtonY);
    }

    mTitle.SetPosition(400.0f, 40.0f);
    mTitle.SetColor(253, 226, 180, 255);
    mTitle.SetFont(0);
    mTitle.SetAlignment(kAlignCenterMiddle);
    mTitle.SetEffect(1, 2.0f, 3.0f);
    AddChild(&mTitle);
    mMessage.SetPosition(400.0f, 120.0f);
    mMessage.SetFont(6);
    mMessage.SetColor(104, 41, 3, 255);
    mMessage.SetAlignment(kAlignCenterMiddle);
    AddChild(&mMessage);
}

// The panel and labels are members of the dialog, not separate heap objects, so they are detached
// from the window before the base class releases it. Clearing the captions means a later
// Initialize would use the defaults.
void CConfirmationDialog::Release() {
    mPanel.RemoveFromParent();
    mTitle.RemoveFromParent();
    mMessage.RemoveFromParent();
    mConfirmText.clear();
    mSecondText.clear();
    CGameWindow::Release();
}

void CConfirmationDialog::Draw(float parentX, float parentY) {
    // The dimmer is not a child of the window: it is drawn at the screen origin, ignoring the
    // parent offset, and before the window so that it lies underneath.
    mDimmer.Draw(0.0f, 0.0f);
    CGameWindow::Draw(parentX, parentY);
}

// Id 1 posts mCancelId and any other id posts mConfirmId. The close button shares id 1, so it too
// posts a reply when a cancel id is set. The box closes whether or not a reply was posted.
void CConfirmationDialog::HandleEvent(SEventMessage* message) {
    if (IsClosed()) return;  // a second press in the same frame
    if (message->GetId() == 1) {
        if (mHandler && mCancelId != -1) {
            const SEventMessage reply(static_cast<uint32_t>(mCancelId), 0, 0, 0, 0, 0);
            PostMessageToHandler(mHandler, &reply, 0.0f);
        }
    } else if (mHandler && mConfirmId != -1) {
        const SEventMessage reply(static_cast<uint32_t>(mConfirmId), 0, 0, 0, 0, 0);
        PostMessageToHandler(mHandler, &reply, 0.0f);
    }
    Close();
}

namespace {
std::function<void(const SMessageBox&)> gObserver;
}  // namespace

void SetMessageBoxObserver(std::function<void(const SMessageBox&)> observer) { gObserver = std::move(observer); }

// Takes everything it needs from box during the call. The handler is kept as a bare pointer until
// the press, so it must still be alive when a button posts to it.
void ShowMessageBox(const SMessageBox& box) {
    // The observer sees the box as requested, before default captions are filled in.
    if (gObserver) gObserver(box);
    // twoButtons wins over withClose when both are set, which keeps the dialog from taking the
    // close-button layout.
    auto* dialog = new CConfirmationDialog(box.confirmId, box.withClose && !box.twoButtons);
    if (!box.twoButtons && !box.withClose) dialog->SetSingleButton();
    dialog->SetTexts(box.title.c_str(), box.message.c_str());
    dialog->SetHandler(box.handler);
    if (!box.confirmLabel.empty()) dialog->SetButton0Label(box.confirmLabel.c_str());
    if (box.twoButtons && !box.secondLabel.empty()) dialog->SetButton1Label(box.secondLabel.c_str());
    dialog->SetCancelId(box.cancelId);
    dialog->Show();
}

// Leaves handler and both ids at their defaults, so the button only closes the box.
void ShowMessage(const char* text) {
    SMessageBox box;
    box.title = GetText(kTextNoticeTitle);
    box.message = text ? text : "";
    ShowMessageBox(box);
}

void ShowErrorCode(int32_t code) {
    std::string text = FormatLocalText(GetText(kTextErrorCode), {code});
    if (text.size() > kMaxErrorTextBytes) text.resize(kMaxErrorTextBytes);
    ShowMessage(text.c_str());
}

void ShowChoiceDialog(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                      int32_t confirmId, const char* secondText, int32_t cancelId) {
    SMessageBox box;
    box.handler = handler;
    box.title = title ? title : "";
    box.message = message ? message : "";
    box.confirmLabel = confirmText ? confirmText : "";
    box.secondLabel = secondText ? secondText : "";
    box.confirmId = confirmId;
    box.cancelId = cancelId;
    box.twoButtons = true;
    ShowMessageBox(box);
}

// cancelId stays -1, so the close button posts nothing and the handler hears only of a
// confirmation.
void ShowConfirmDialog(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                       int32_t confirmId) {
    SMessageBox box;
    box.handler = handler;
    box.title = title ? title : "";
    box.message = message ? message : "";
    box.confirmLabel = confirmText ? confirmText : "";
    box.confirmId = confirmId;
    box.withClose = true;
    ShowMessageBox(box);
}
