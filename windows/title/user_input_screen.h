// A small modal window under the one text field: a name, an e-mail address, a code or
// a friend's id or name is typed there. When the field reports the end of the entry,
// a new, non-empty text is copied into the caller's buffer and the caller's handler
// receives the agreed message at once; then the screen closes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/event_message.h"
#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_part_images.h"

class CUserInputScreen : public CGameWindow {
public:
    // numeric: the number keyboard (ids, codes); email: the e-mail keyboard.
    CUserInputScreen(uint32_t titleTextId, char* buffer, size_t bufferSize, CEventHandler* listener,
                     const SEventMessage& result, const char* initialText, bool numeric, bool email);
    ~CUserInputScreen() override;

    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;
    void OnBack() override;

    const CUITextLabel& GetHintLabel() const { return mHint; }

private:
    void Finish();

    uint32_t mTitleTextId;
    char* mBuffer;
    size_t mBufferSize;
    CEventHandler* mListener;
    SEventMessage mResult;
    std::string mInitial;
    uint8_t mNumeric, mEmail;
    uint8_t mFinished = 0;
    CUI3PartImage mField;
    CUITextLabel mHint;
};

// Shows the screen; the result message carries resultId in slot 0.
void OpenUserInputScreen(uint32_t titleTextId, char* buffer, size_t bufferSize, CEventHandler* listener,
                         uint32_t resultId, bool numeric, bool email);
