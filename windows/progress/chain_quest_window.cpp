/*
 * Shows one stage of the chain quest with its text, guest figure, price and reward, and carries
 * out the purchase. The window keeps the stage it was opened with for its texts, while the reward
 * and the purchase read the current stage from the world; OpenChainQuestWindow makes the two equal
 * at the start. Buying takes the coins, moves the stage on, hands out the items, tells the main
 * window and closes.
 */
#include "windows/progress/chain_quest_window.h"

#include <algorithm>

#include "engine/event_manager.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "ui/ui_button.h"
#include "windows/shared/main_window_messages.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"
#include "world/world_manager.h"

namespace {

enum : int32_t { kCmdBuy = 0, kCmdClose = 1, kCmdPay = 2, kCmdDiamondShop = 3 };
// Stage 6 is the last that can be bought. Row 7 holds no item and stands for the finished quest.
constexpr uint32_t kLastRewardStage = 6;

constexpr SChainQuestStage kStages[kChainQuestStageCount] = {
    {1000000, 8, 1},  {5000000, 9, 1},   {10000000, 10, 1}, {20000000, 8, 2},
    {30000000, 9, 2}, {50000000, 10, 2}, {80000000, 8, 4},  {100000000, kNoItem, 0},
};

}  // namespace

// A stage past the end wraps round to the first rows instead of reading outside the table.
const SChainQuestStage& GetChainQuestStageRow(uint32_t stage) { return kStages[stage % kChainQuestStageCount]; }

CChainQuestWindow::CChainQuestWindow(uint32_t stage) : CGameWindow(0), mStage(stage) {
    SetTransitionKind(kWindowTransitionVertical);
}

void CChainQuestWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth(), sh = GetUiBackend().GetScreenHeight();
    const float x = (sw - 640) / 2, y = (sh - 400) / 2;
    SetupFrame(839 + mStage, true, kCmdClose, 640, 400);
    SetPosition(x, y);
    mBackdrop.SetColor(0, 0, 0, 0.6f);
    // Draw adds the window's own position to the backdrop, so the negative offset brings it back
    // to the screen's corner. On a screen 1024 wide the window stands at 192 and the backdrop at
    // -192 + 192 = 0.
    mBackdrop.SetPosition(-x, -y);
    mBackdrop.SetSize(sw, sh);

    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetColor(1.0f, 0.949f, 0.871f, 1.0f);
    mPanel.SetPosition(35, 85);
    mPanel.SetSize(570, 140);
    AddChild(&mPanel);
    mText.SetPosition(160, 95);
    mText.SetSize(430, 110);
    mText.SetAlignment(6);
    mText.SetColor(104, 41, 3, 255);
    mText.SetFont(17);
    // The stage texts follow the titles in the table, so the last stage's text is the
    // cleared notice, which names the last stage bought.
    mText.SetTextWrapped(FormatLocalText(GetText(846 + mStage), {GetText(839 + std::min(mStage, 6u))}).c_str());
    AddChild(&mText);

    mFigure.Create(kChainQuestGuestType);

    mPriceCaption.SetFont(18);
    mPriceCaption.SetAlignment(kAlignCenterMiddle);
    mPriceCaption.SetText(CoinText(Price()).c_str());
    float cw = 0, ch = 0;
    mPriceCaption.MeasureText(&cw, &ch);
    // The button is sized from its caption, so font and text must be set before measuring. A
    // caption 100 wide gives a button of 160, placed at (640 - 160) / 2 = 240.
    const float width = cw + 60;
    mPriceLook.SetImage(22, 30, 30);
    mPriceLook.SetSize(width, 97);
    CUIButton* price = AddButton(kCmdBuy, &mPriceLook, &mPriceLook, (640 - width) / 2, 285);
    mPriceCaption.SetPosition(width / 2, 38);
    price->AddChild(&mPriceCaption);

    const uint32_t worldStage = GetChainQuestStage();
    // Past stage 6 there is nothing to gain, so neither the panel nor its line is added.
    if (worldStage <= kLastRewardStage) {
        const SChainQuestStage& reward = GetChainQuestStageRow(worldStage);
        mRewardPanel.SetImage(132, 15, 15, 15, 15);
        mRewardPanel.SetColor(1.0f, 0.949f, 0.871f, 1.0f);
        mRewardPanel.SetPosition(35, 235);
        mRewardPanel.SetSize(570, 40);
        AddChild(&mRewardPanel);
        // Centred on the window's middle: drawn from there it ran past the panel's right end.
        mReward.SetPosition(320, 255);
        mReward.SetFont(18);
        mReward.SetAlignment(kAlignCenterMiddle);
        mReward.SetColor(104, 41, 3, 255);
        // The number shown is the stage plus 5: stage 0 gives 5 and stage 6 gives 11.
        const std::string level = FormatLocalText(GetText(854), {worldStage + 5});
        mReward.SetText(
            FormatLocalText("%s %sx%d, %s", {GetText(12), GetItemName(reward.rewardItem), reward.rewardCount, level})
                .c_str());
        AddChild(&mReward);
    }
}

void CChainQuestWindow::Release() {
    mFigure.Destroy();
    // The caption hangs on the price button and not on the window, so it is taken off separately,
    // before the base class releases its part.
    mPriceCaption.RemoveFromParent();
    for (CUIWidget* w : std::initializer_list<CUIWidget*>{&mPanel, &mText, &mRewardPanel, &mReward}) RemoveChild(w);
    CGameWindow::Release();
}

void CChainQuestWindow::Draw(float offsetX, float offsetY) {
    const float x = GetX() + offsetX, y = GetY() + offsetY;
    mBackdrop.Draw(x, y);
    CGameWindow::Draw(offsetX, offsetY);
    // The companion is drawn first so that the guest stands in front of it, and the two move apart
    // from the spot a lone guest takes.
    if (mFigure.GetCompanion()) {
        mFigure.DrawCompanion(x + 105, y + 140);
        mFigure.DrawGuest(x + 85, y + 160);
    } else {
        mFigure.DrawGuest(x + 100, y + 160);
    }
}

// Checks the stage and the money again, since it is also reached after a shortfall payment. The
// coins go first: if they cannot be taken, the stage and the items stay untouched.
void CChainQuestWindow::Buy() {
    const uint32_t stage = GetChainQuestStage();
    if (stage > kLastRewardStage) return;
    const uint32_t price = Price();
    if (GetMoney() < price || !AddMoney(-static_cast<int32_t>(price))) return;
    SetChainQuestStage(stage + 1);
    if (GetProgressWindowHooks().showNotice) {
        // Text 853 is 846 + 7, the same notice the window shows as its text at stage 7.
        GetProgressWindowHooks().showNotice(FormatLocalText(GetText(853), {GetText(839 + mStage)}));
    }
    // Uses the stage read before it was moved on, so the reward is that of the stage just paid
    // for. Stage 3 adds item 8 twice.
    const SChainQuestStage& reward = GetChainQuestStageRow(stage);
    for (uint32_t i = 0; i < reward.rewardCount; ++i) AddItem(reward.rewardItem);
    // One message names the item once, however many were added.
    SEventMessage message(kMsgItemGained, 0, 0, 0, 0, 0);
    message.SetInt(1, static_cast<uint32_t>(reward.rewardItem));
    PostMessageToId(kHandlerIdMainWindow, &message, 0.0f);
    Close();
}

void CChainQuestWindow::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kCmdBuy:
            if (GetMoney() >= Price()) {
                Buy();
            } else {
                OfferMoneyShortfall(this, Price(), kCmdPay);
            }
            break;
        case kCmdClose:
            Close();
            break;
        case kCmdPay:
            // Reached when the player accepts the shortfall offer. Buy still compares the money
            // with the price, so the payment must have added the missing coins by the time it
            // returns true.
            if (PayShortfallWithDiamonds(this, Price(), kCmdDiamondShop)) Buy();
            break;
        case kCmdDiamondShop:
            OpenShopTab(kShopDiamondTab);
            break;
        default:
            break;
    }
}

void OpenChainQuestWindow() { (new CChainQuestWindow(GetChainQuestStage()))->Show(); }
