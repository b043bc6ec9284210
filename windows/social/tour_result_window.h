// The outcome of an ended tour: coins, guest-type points and perhaps an item, revealed
// one after another and paid when the player presses OK. Laying the window out takes
// the tour's result, so the same tour pays only once.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "windows/shared/avatar_widget.h"

constexpr uint32_t kNoTourItem = 25;
// The box of the outcome line beside the target's picture, wrapped.
constexpr float kTourOutcomeLineWidth = 460, kTourOutcomeLineHeight = 100;

// The dice of one outcome, so that tests can give their own.
using TourDiceFn = int (*)();

struct STourOutcome {
    uint32_t coins = 0;
    uint32_t points = 0;
    uint32_t item = kNoTourItem;
};
// Coins, points and item of a tour of `hours` at a hotel level; a failed tour pays 70 %
// of the base coins and finds an item less often.
STourOutcome ComputeTourReward(uint32_t hours, bool success, int32_t hotelLevel, TourDiceFn dice);

bool IsTourResultWindowOpen();

class CTourResultWindow : public CGameWindow {
public:
    // dice: null uses the game's rand().
    explicit CTourResultWindow(TourDiceFn dice = nullptr);
    ~CTourResultWindow() override;

    void Initialize() override;
    void Release() override;
    void Update(float dt) override;
    void HandleEvent(SEventMessage* message) override;

    const STourOutcome& GetOutcome() const { return mOutcome; }
    float GetRevealTimer() const { return mTimer; }
    const CUITextLabel& GetValueLabel(int row) const { return mValues[row < 0 || row > 2 ? 0 : row]; }
    const CUITextLabel& GetItemLabel() const { return mItemLabel; }

private:
    void MakeCoinsFinal();
    void MakePointsFinal();
    void Pay();

    TourDiceFn mDice;
    CUI9PartImage mTopPanel, mBottomPanel, mAvatarFrame;
    CUITextLabel mCaptions[3], mValues[3], mPlaceholder, mItemLabel, mTitle;
    CUIImage mItemIcon;
    CAvatarWidget mAvatar;
    STourOutcome mOutcome;
    float mTimer = 7.0f;
    uint8_t mCoinsFinal = 0, mPointsFinal = 0, mRevealFinal = 0;
    uint8_t mLaidOut = 0;
};

void OpenTourResultWindow();
