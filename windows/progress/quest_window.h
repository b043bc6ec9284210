// The list of quests and offers: rewards ready to claim first, then the offers for
// money, then the open quests. A row's button claims its diamonds or leads to where the
// quest is done.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/progress.h"
#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_button.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"

enum EQuestKind : int32_t {
    kQuestStoreReview = 0,
    kQuestSecureAccount = 2,
    kQuestNotifications = 3,
    kQuestLevelMilestone = 4,
    kQuestInvestment = 5,
    kQuestBuildingLevel = 6,
    kQuestBuildingUnlock = 7,
};

enum EQuestOffer : int32_t {
    kOfferNone = 0,
    kOfferCollectAll = 1,
    kOfferFastService = 2,
    kOfferMoneyBuilder = 3,
    kOfferWelcome = 5,  // the welcome reward row
};

constexpr uint32_t kCollectAllPrice = 300000;
constexpr uint32_t kFastServicePrice = 500000;
constexpr uint32_t kWelcomeRewardDiamonds = 500;

// One 660 x 80 row. Its button's clicks travel to the window with the row in slot 1.
class CQuestDetailWidget : public CUIWidget {
public:
    CQuestDetailWidget(int32_t kind, int32_t a, int32_t b, int32_t offer);
    ~CQuestDetailWidget() override;
    // False once the row is gone (the quest window rebuilds its rows on every refresh).
    static bool IsLive(const CQuestDetailWidget* row);

    void Draw(float parentX, float parentY) override;
    void Update(float dt) override;
    bool IsTouchable() const override { return true; }
    bool OnTouchBegan(float x, float y) override;
    bool OnTouchMoved(float x, float y) override;
    bool OnTouchEnded(float x, float y) override;
    void SendEvent(SEventMessage* message) override;

    void SetTexts(const char* title, const char* reward);
    // Caption text 524, command 2.
    void MakeClaimRow();
    // Button sprite 27 with caption text 620, command 1.
    void MakeGoRow();
    // Caption text 519, disabled, sprite 21.
    void ShowDone();

    int32_t GetKind() const { return mKind; }
    int32_t GetA() const { return mA; }
    int32_t GetB() const { return mB; }
    int32_t GetOffer() const { return mOffer; }
    bool IsDone() const { return mDone != 0; }
    const CUIButton& GetButton() const { return *mButton; }
    const CUITextLabel& GetTitle() const { return mTitle; }
    const CUITextLabel& GetReward() const { return mReward; }
    const CUITextLabel& GetCaption() const { return mCaption; }

private:
    void SetButton(int32_t command, int sprite, const char* caption);
    void RefreshInvestmentProgress();

    int32_t mKind, mA, mB, mOffer;
    float mRefresh = 0.0f;  // seconds to the next progress refresh
    uint8_t mDone = 0;
    CUI9PartImage mPanel;
    CUITextLabel mTitle, mRewardCaption, mReward, mCaption;
    CUI3PartImage mButtonImage;
    std::unique_ptr<CUIButton> mButton;
};

// A reward text that rises and fades over the window.
struct SFloatingLabel {
    std::unique_ptr<CUITextLabel> label;
    float alpha = 1.0f;
};

class CQuestWindow : public CGameWindow {
public:
    CQuestWindow();
    ~CQuestWindow() override;

    void Initialize() override;
    void Release() override;
    void OnOpened() override;
    void Update(float dt) override;
    void HandleEvent(SEventMessage* message) override;

    void BuildRows();
    const std::vector<std::unique_ptr<CQuestDetailWidget>>& GetRows() const { return mRows; }
    const std::vector<SFloatingLabel>& GetFloatingLabels() const { return mFloating; }

private:
    CQuestDetailWidget* AddRow(int32_t kind, int32_t a, int32_t b, int32_t offer);
    void FillQuestRow(CQuestDetailWidget* row, bool claimable);
    void Go(CQuestDetailWidget* row);
    void Claim(CQuestDetailWidget* row);
    void ConfirmOffer(int32_t offer);
    uint32_t OfferPrice(int32_t offer) const;
    void BuyOffer(int32_t offer);
    void ShowReward(CQuestDetailWidget* row, uint32_t reward);

    CUI9PartImage mPanel;
    CUIScroller mList{true};
    std::vector<std::unique_ptr<CQuestDetailWidget>> mRows;
    std::vector<SFloatingLabel> mFloating;
    float mNextY = 10.0f;
    uint8_t mSubscribed = 0;
};

// Opens the quest window (the info bar's quest button).
void OpenQuestWindow();
