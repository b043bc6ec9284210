/*
 * Checks the investment window in its two views: the offer, which starts an investment for money,
 * and the reward, which grants a guest type and an item. Offer tests unlock an investment, set a
 * balance, send command 0 and follow the message boxes through to the payment or the diamond shop.
 * Reward tests look at what was granted right after opening and at what is announced after
 * closing. Costs and rewards are read from one table, whose index wraps around.
 */
#include "windows/progress/investment_window.h"

#include <algorithm>
#include <string>

#include "tests/windows/progress_window_support.h"
#include "text/localization.h"
#include "windows/shared/text_format.h"
#include "world/npc_object.h"

namespace {

class InvestmentWindowTest : public ProgressWindowTest {
protected:
    CInvestmentWindow* Open(int index, bool reward) {
        auto* w = new CInvestmentWindow(index);
        // The view is chosen before Show, so the window first appears as the offer or the reward
        // and never changes between them.
        w->SetRewardView(reward);
        w->Show();
        Frame();
        return w;
    }
};

}  // namespace

TEST(InvestmentTable, CostsFollowTheTableAndTheIndexWrapsAt19) {
    EXPECT_EQ(750000u, GetInvestmentRow(11).cost);
    EXPECT_EQ(10000000u, GetInvestmentRow(10).cost);
    // The table has 19 rows: index 19 wraps to row 0 and -1 to row 18, so a negative index is
    // valid too.
    EXPECT_EQ(500u, GetInvestmentRow(19).cost);
    EXPECT_EQ(GetInvestmentRow(18).nameText, GetInvestmentRow(-1).nameText);
    EXPECT_EQ(25, GetInvestmentRow(18).figureType);
}

TEST_F(InvestmentWindowTest, EnoughMoneyStartsTheInvestmentWithAToast) {
    UnlockInvestment(0);
    SetBalance(800, 0);
    CInvestmentWindow* w = Open(0, false);
    Command(w, 0);
    EXPECT_EQ(kQuestRunning, GetInvestmentState(0));
    // Investment 0 costs 500, and 800 - 500 leaves 300.
    EXPECT_EQ(300u, GetMoney());
    EXPECT_EQ(1u, toasts.size());
    EXPECT_TRUE(w->IsClosed());
}

TEST_F(InvestmentWindowTest, RefusedStartChangesNothingAndKeepsTheWindowOpen) {
    // The money would be enough, so the refusal can come only from the investment's state.
    SetBalance(800, 0);  // investment 0 never unlocked
    CInvestmentWindow* w = Open(0, false);
    Command(w, 0);
    EXPECT_EQ(800u, GetMoney());
    EXPECT_FALSE(w->IsClosed());
}

TEST_F(InvestmentWindowTest, PaidShortfallLeavesExactlyTheCostSoTheMoneyEndsAtZero) {
    UnlockInvestment(2);
    // The cost here is 5000: 1200 in hand leaves 3800 to be covered by diamonds, and paying then
    // takes the balance to zero.
    SetBalance(1200, 1000);
    CInvestmentWindow* w = Open(2, false);
    Command(w, 0);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(2, boxes[0].confirmId);
    EXPECT_EQ(std::to_string(DiamondsForCoins(3800)) + "\\d", boxes[0].confirmLabel);
    ConfirmLastBox();
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(1000u - DiamondsForCoins(3800), GetDiamonds());
    EXPECT_EQ(kQuestRunning, GetInvestmentState(2));
}

TEST_F(InvestmentWindowTest, TooFewDiamondsOffersTheDiamondShop) {
    UnlockInvestment(2);
    SetBalance(0, 0);
    CInvestmentWindow* w = Open(2, false);
    Command(w, 0);
    // The first box offers to cover the missing coins. Confirming it without diamonds brings a
    // second box, whose confirmation opens the shop.
    ConfirmLastBox();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(3, boxes[1].confirmId);
    ConfirmLastBox();
    EXPECT_EQ(std::vector<int>{kShopDiamondTab}, shopTabs);
    // Still the state that unlocking gave it: the failed payment did not start the investment.
    EXPECT_EQ(kQuestClaimable, GetInvestmentState(2));
}

TEST_F(InvestmentWindowTest, RewardViewGrantsGuestTypeAndItemAndHandsTheItemToTheMainWindowOnClose) {
    CProgressMessageSink mainWindow(kHandlerIdMainWindow);
    const int item = GetInvestmentRow(3).rewardItem;
    // Counted before opening, because the reward is granted as the window opens and not when it is
    // closed.
    const uint32_t before = GetItemCount(item);
    CInvestmentWindow* w = Open(3, true);
    EXPECT_TRUE(HasGuestType(GetInvestmentRow(3).figureType));
    EXPECT_EQ(before + 1, GetItemCount(item));
    EXPECT_NE(nullptr, FindItemOffer(item));
    Command(w, 1);
    for (int i = 0; i < 80; ++i) Frame();  // the slide-in, then the slide-out
    ASSERT_EQ(1u, mainWindow.received.size());
    EXPECT_EQ(32769u, mainWindow.received[0].GetId());
    EXPECT_EQ(static_cast<uint32_t>(item), mainWindow.received[0].GetInt(1));
}

TEST_F(InvestmentWindowTest, RewardViewNamesEveryNewGuestTypeOnceAndGrantsIt) {
    // The first three bring a pair of types; a type that comes as two of a kind is one.
    LoadTextTable(0);
    // Text 724 belongs to two different types and 725 to a single one. Index 3 has a companion of
    // the same type 12, so it names one type, while -1 stands for a figure with no companion.
    const struct {
        int index, guest, companion;
        uint32_t text;
    } cases[] = {{0, 4, 5, 724}, {2, 8, 9, 724}, {3, 12, 12, 725}, {6, 10, -1, 725}};
    for (const auto& c : cases) {
        // Forgets the types granted by the previous case, so every check below speaks for the
        // window just opened.
        ResetGuestTypes();
        CInvestmentWindow* w = Open(c.index, true);
        const CNPCObject* companion = w->GetFigure().GetCompanion();
        ASSERT_EQ(c.companion >= 0, companion != nullptr) << c.index;
        if (companion) {
            EXPECT_EQ(static_cast<uint32_t>(c.companion), companion->GetType()) << c.index;
        }
        EXPECT_TRUE(HasGuestType(c.guest)) << c.index;
        if (c.companion >= 0) {
            EXPECT_TRUE(HasGuestType(c.companion)) << c.index;
        }
        std::string shown = w->GetDescription().GetText();
        // The label breaks the sentence into lines; turning the breaks back into spaces makes it
        // comparable with the unbroken text.
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_EQ(FormatLocalText(GetText(c.text), {"", ""}), shown) << c.index;
        Command(w, 1);
        // Lets the window slide out before the next case opens its own.
        for (int i = 0; i < 80; ++i) Frame();
    }
    FreeTextTable();
}
