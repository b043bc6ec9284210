// The guide character's speech box: a portrait and up to five texts shown one after
// another with a typewriter; a pointing hand shows when a text is complete. Closing it
// posts a chosen message to a chosen window, which lets the tutorial go on.
#pragma once

#include <cstdint>

#include "ui/text_label.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "ui/ui_window.h"

constexpr uint32_t kMascotMaxTexts = 5;

class CMascotWindow : public CUIWindow {
public:
    // target may be null: the window then closes without posting.
    CMascotWindow(CEventHandler* target, int32_t messageId);
    ~CMascotWindow() override = default;

    void AddText(uint32_t textId);

    void Initialize() override;
    void Release() override;
    void Update(float dt) override;
    void HandleEvent(SEventMessage*) override {}
    bool OnTouchBegan(float x, float y) override;
    bool OnTouchMoved(float x, float y) override;
    bool OnTouchEnded(float x, float y) override;
    void OnBack() override;

    uint32_t GetTextCount() const { return mCount; }
    uint32_t GetCurrentIndex() const { return mIndex; }
    const CUITextLabel& GetLabel() const { return mLabel; }
    bool IsHandShown() const { return mHand.IsVisible(); }

private:
    void StartText();
    void CompleteText();
    void Advance();

    CEventHandler* mTarget;
    int32_t mMessageId;
    CUIImage mPortrait;
    CUI9PartImage mBox;
    CUITextLabel mLabel;
    CTutorialWidget mHand;  // the pointing hand, direction 2
    uint32_t mIndex = 0;
    uint32_t mCount = 0;
    uint32_t mTextIds[kMascotMaxTexts] = {};
};

// Shows the mascot with one text.
void OpenMascotWindow(CEventHandler* target, int32_t messageId, uint32_t textId);
