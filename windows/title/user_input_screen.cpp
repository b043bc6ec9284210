/*
 * Lets the player type one line into the engine's text field and hands it back through the
 * caller's buffer. Initialize builds the frame and opens the field; OK or the end of editing leads
 * to Finish, which copies the text, notifies the listener and closes. Buffer and listener are kept
 * as plain pointers, so both must outlive the window.
 */
#include "windows/title/user_input_screen.h"

#include <cstring>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "engine/text_field.h"
#include "text/localization.h"

namespace {
constexpr float kWidth = 700, kHeight = 270;
constexpr float kFieldX = 60, kFieldY = 100, kFieldW = 580, kFieldH = 60;
constexpr int32_t kCmdOk = 0, kCmdClose = 1;
constexpr uint32_t kTextOk = 11;
constexpr int kFieldSprite = 95;
}  // namespace

void OpenUserInputScreen(uint32_t titleTextId, char* buffer, size_t bufferSize, CEventHandler* listener,
                         uint32_t resultId, bool numeric, bool email) {
    // The buffer serves as both the starting text and the destination, so unless it is null it
    // must hold a terminated string on entry.
    const SEventMessage result(resultId, 0, 0, 0, 0, 0);
    (new CUserInputScreen(titleTextId, buffer, bufferSize, listener, result, buffer, numeric, email))->Show();
}

CUserInputScreen::CUserInputScreen(uint32_t titleTextId, char* buffer, size_t bufferSize, CEventHandler* listener,
                                   const SEventMessage& result, const char* initialText, bool numeric, bool email)
    : CGameWindow(0),
      mTitleTextId(titleTextId),
      mBuffer(buffer),
      mBufferSize(buffer ? bufferSize : 0),
      mListener(listener),
      mResult(result),
      mInitial(initialText ? initialText : ""),
      mNumeric(numeric ? 1 : 0),
      mEmail(email ? 1 : 0) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionNone);
}

CUserInputScreen::~CUserInputScreen() = default;

void CUserInputScreen::Initialize() {
    SetupFrame(mTitleTextId, true, kCmdClose, kWidth, kHeight);
    const float screenW = static_cast<float>(GetScreenWidth());
    const float screenH = static_cast<float>(GetScreenHeight());
    // A quarter of the free height lies above the window: on a 640 high screen, (640 - 270) / 4 =
    // 92.5.
    SetPosition((screenW - kWidth) / 2, (screenH - kHeight) / 4);

    mField.SetImage(kFieldSprite, 14, 14);
    mField.SetPosition(kFieldX, kFieldY);
    mField.SetSize(kFieldW, kFieldH);
    AddChild(&mField);
    mHint.SetAlignment(kAlignCenterMiddle);
    mHint.SetPosition(kWidth / 2, kFieldY - 15);
    AddChild(&mHint);
    AddTextButton(kCmdOk, GetText(kTextOk), 0, kWidth / 2 - 100, kFieldY + kFieldH + 20);

    SubscribeMessage(this, kChannelTextEntry, kMsgTextFieldEditingEnded, 0);
    const STextFieldStyle style{4, 0xFF03296Au, 0.0f, 0};
    // The number keyboard wins if both flags are set.
    const int32_t keyboard = mNumeric ? kKeyboardNumbersAndPunctuation : mEmail ? kKeyboardEmail : kKeyboardDefault;
    // The text field is placed in screen coordinates, hence mX and mY, and sits 10 and 5 units
    // inside its drawn frame.
    ShowTextField(style, mInitial.c_str(), static_cast<int32_t>(mBufferSize), keyboard, mX + kFieldX + 10,
                  mY + kFieldY + 5, kFieldW - 20, kFieldH - 10);
}

void CUserInputScreen::Release() {
    UnsubscribeMessage(this, kChannelTextEntry, kMsgTextFieldEditingEnded);
    if (!mFinished) HideTextField();
    // Both parts are members of this object, not heap children, so they are detached before the
    // base class releases the window.
    mField.RemoveFromParent();
    mHint.RemoveFromParent();
    CGameWindow::Release();
}

void CUserInputScreen::Finish() {
    if (mFinished) return;
    // Hiding the field may report the end of editing once more; the flag turns that second call
    // away.
    mFinished = 1;
    const char* typed = GetTextFieldText();
    // Copied before the field is hidden, since the pointer refers to the field's own text.
    const std::string text = typed ? typed : "";
    HideTextField();
    // Empty or unchanged text leaves the buffer alone and the listener unnotified. The comparison
    // works because mInitial is a separate copy.
    if (!text.empty() && text != mInitial && mBuffer && mBufferSize > 0) {
        // The field keeps the text below the buffer size; cut anyway so that the
        // buffer is always terminated.
        const size_t n = text.size() < mBufferSize ? text.size() : mBufferSize - 1;
        // With a buffer of 8, a text of 10 bytes gives n = 7 and the terminator lands in the last
        // byte.
        std::memcpy(mBuffer, text.data(), n);
        mBuffer[n] = '\0';
        if (mListener) mListener->OnEvent(&mResult);
    }
    Close();
}

void CUserInputScreen::OnBack() {
    // Marks the entry as done without copying, so a later end-of-editing message makes Finish
    // return at once and the typed text is dropped.
    mFinished = 1;
    HideTextField();
    Close();
}

void CUserInputScreen::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kCmdOk:
            // Ending the field broadcasts the end of the entry, which finishes below.
            if (IsTextFieldEditing())
                OnTextFieldEditingEnded();
            else
                Finish();
            break;
        case kCmdClose:
            OnBack();
            break;
        case kMsgTextFieldEditingEnded:
            Finish();
            break;
        default:
            break;
    }
}
