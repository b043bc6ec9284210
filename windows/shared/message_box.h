// The game's one message box: a dimmed screen with an 800 x 300 window holding a
// title, a message and one button, one button and a close button, or two buttons. A
// press posts the chosen message id to the named handler and closes the box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_color_image.h"
#include "ui/ui_part_images.h"

class CConfirmationDialog : public CGameWindow {
public:
    CConfirmationDialog(int32_t confirmId, bool singleButtonWithClose);
    ~CConfirmationDialog() override = default;

    void SetTexts(const char* title, const char* message);
    // Null: nothing is posted.
    void SetHandler(CEventHandler* handler) { mHandler = handler; }
    void SetButton0Label(const char* text);
    void SetButton1Label(const char* text);
    // Makes a two-button box post this id for its second button (-1: nothing).
    void SetCancelId(int32_t id) { mCancelId = id; }
    // One button only, without the close button.
    void SetSingleButton() {
        mTwoButtons = 0;
        mSingleWithClose = 0;
    }

    void Draw(float parentX, float parentY) override;
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    const CUITextLabel& GetTitleLabel() const { return mTitle; }
    const CUITextLabel& GetMessageLabel() const { return mMessage; }

private:
    uint8_t mSingleWithClose;
    CUIColorImage mDimmer;
    CUITextLabel mTitle;
    CUITextLabel mMessage;
    CUI9PartImage mPanel;
    CEventHandler* mHandler = nullptr;
    int32_t mConfirmId;
    std::string mConfirmText, mSecondText;  // empty: the default captions
    uint8_t mTwoButtons = 1;
    int32_t mCancelId = -1;
};

// What a box shows and posts; every function below shows one through ShowMessageBox.
// Button 0 (confirmLabel) posts confirmId to the handler; an id of -1 or no handler
// posts nothing. Empty
// labels take the default captions. The second button, or the close button, posts
// cancelId.
struct SMessageBox {
    CEventHandler* handler = nullptr;
    std::string title, message, confirmLabel, secondLabel;
    int32_t confirmId = -1;
    int32_t cancelId = -1;
    bool twoButtons = false;
    bool withClose = false;  // one button and the close button (posts nothing)
};
void ShowMessageBox(const SMessageBox& box);
// Tests read back the boxes a window shows; null stops that.
void SetMessageBoxObserver(std::function<void(const SMessageBox&)> observer);

// Title text 696, the text, one button; posts nothing.
void ShowMessage(const char* text);
// Text 899 with the code put in, as a ShowMessage.
void ShowErrorCode(int32_t code);
// A box of two buttons whose right button (captioned confirmText) posts confirmId to
// the handler and whose left one (secondText) posts cancelId; an id of -1 posts nothing.
void ShowChoiceDialog(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                      int32_t confirmId, const char* secondText, int32_t cancelId);
// One confirm button (posting confirmId; null text: the default caption) and the close
// button.
void ShowConfirmDialog(CEventHandler* handler, const char* title, const char* message, const char* confirmText,
                       int32_t confirmId);
