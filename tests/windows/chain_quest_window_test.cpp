/*
 * Tests the window that sells the stages of the chain quest for coins, with diamonds covering a
 * shortfall. A purchase raises the stage, grants items of id 8 and tells the main window, while
 * the last stage can't be bought. The balance and stage are set before the window opens, because
 * the window is built for the stage current at that moment.
 */
#include "windows/progress/chain_quest_window.h"

#include "tests/windows/progress_window_support.h"
#include "world/npc_object.h"

namespace {

class ChainQuestWindowTest : public ProgressWindowTest {
protected:
    CChainQuestWindow* Open() {
        auto* w = new CChainQuestWindow(GetChainQuestStage());
        w->Show();
        Frame();
        return w;
    }
};

}  // namespace

TEST_F(ChainQuestWindowTest, ShortfallAtStageZeroIsPaidSoTheMoneyEndsAtZeroAndTheStageRises) {
    // This sink stands in under the main window's handler id. It must exist before the purchase,
    // and the message is looked for only after a further frame.
    CProgressMessageSink mainWindow(kHandlerIdMainWindow);
    // Stage 0 costs 1000000, so 700000 in hand leaves 300000 to convert into diamonds. All the
    // coins are spent along with them.
    SetBalance(700000, 100000);
    const uint32_t before = GetItemCount(8);
    CChainQuestWindow* w = Open();
    EXPECT_STREQ("1000000\\m", w->GetPriceCaption().GetText());
    Command(w, 0);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(std::to_string(DiamondsForCoins(300000)) + "\\d", boxes[0].confirmLabel);
    ConfirmLastBox();
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(100000u - DiamondsForCoins(300000), GetDiamonds());
    EXPECT_EQ(1u, GetChainQuestStage());
    EXPECT_EQ(before + 1, GetItemCount(8));
    EXPECT_EQ(1u, notices.size());
    EXPECT_TRUE(w->IsClosed());
    Frame();
    ASSERT_EQ(1u, mainWindow.received.size());
    EXPECT_EQ(8u, mainWindow.received[0].GetInt(1));
}

TEST_F(ChainQuestWindowTest, LaterStagesGrantTheirCountOfItems) {
    SetChainQuestStage(6);
    // Exactly the price of stage 6, so no box is needed and the money ends at zero.
    SetBalance(80000000, 0);
    const uint32_t before = GetItemCount(8);
    CChainQuestWindow* w = Open();
    Command(w, 0);
    EXPECT_EQ(7u, GetChainQuestStage());
    EXPECT_EQ(before + 4, GetItemCount(8));
    EXPECT_EQ(0u, GetMoney());
}

TEST_F(ChainQuestWindowTest, LastStageShowsItsPriceButBuyingDoesNothing) {
    SetChainQuestStage(7);
    // Twice the price shown, so a lack of money can't be the reason that nothing is bought.
    SetBalance(200000000, 0);
    CChainQuestWindow* w = Open();
    EXPECT_STREQ("100000000\\m", w->GetPriceCaption().GetText());
    EXPECT_EQ(nullptr, w->GetRewardLabel().GetText());
    Command(w, 0);
    EXPECT_EQ(200000000u, GetMoney());
    EXPECT_EQ(7u, GetChainQuestStage());
    EXPECT_FALSE(w->IsClosed());
}

TEST_F(ChainQuestWindowTest, TooFewDiamondsLeadsToTheDiamondShop) {
    SetBalance(0, 0);
    CChainQuestWindow* w = Open();
    Command(w, 0);
    // Agreeing to pay with no diamonds opens a second box, whose confirm id 3 leads to the shop's
    // diamond tab.
    ConfirmLastBox();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(3, boxes[1].confirmId);
    ConfirmLastBox();
    EXPECT_EQ(std::vector<int>{kShopDiamondTab}, shopTabs);
    EXPECT_EQ(0u, GetChainQuestStage());
}

TEST_F(ChainQuestWindowTest, FiguresAreMadeForTheWindowAndFreedOnClose) {
    CChainQuestWindow* w = Open();
    ASSERT_NE(nullptr, w->GetFigure().GetGuest());
    EXPECT_EQ(kChainQuestGuestType, w->GetFigure().GetGuest()->GetType());
    Command(w, 1);
    // Enough frames for the closing window to finish and be released, after which no window may
    // remain.
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_EQ(0, GetWindowCount());
}
