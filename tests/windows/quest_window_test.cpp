/*
 * Opens the quest window over a prepared world state and checks which rows it lists, in what
 * order, and what pressing them does to the balances. World flags, levels and claims are set
 * before the window opens, because its first list reflects them; a later change reaches it through
 * a refresh message or an explicit rebuild. Presses arrive as command ids, usually with the
 * pressed row attached. Message boxes, shop tabs and mascot texts that result are collected by the
 * fixture and compared afterwards.
 */
#include "windows/progress/quest_window.h"

#include "gamedata/goal_lists.h"
#include "tests/windows/progress_window_support.h"

#include <algorithm>

namespace {

class QuestWindowTest : public ProgressWindowTest {
protected:
    // Everything done that the list would otherwise always show.
    void SettleOneShotQuests() {
        // Where a quest has a condition, that condition is set before its claim. A test that wants
        // one of these rows back must reset progress or change the world flag after calling this.
        ClaimWelcomeReward();
        world.accountSecured = true;
        ClaimSecureAccountQuest();
        world.notificationsAuthorized = true;
        SetNotificationOn(true);
        ClaimNotificationQuest();
        SetRateQuestReady();
        ClaimRateQuest();
        for (int m = 1; m <= kLevelRewardCount; ++m) ClaimLevelReward(m);
    }
    CQuestWindow* Open() {
        auto* w = new CQuestWindow();
        w->Show();
        Frame();
        return w;
    }
    // Kind alone does not identify a row: the tests look up both the welcome reward and fast
    // service under kind 1, so the offer has to match too. The returned pointer does not own the
    // row and must not be used after the rows are rebuilt.
    static CQuestDetailWidget* FindRow(CQuestWindow* w, int kind, int offer = kOfferNone) {
        for (auto& row : w->GetRows())
            if (row->GetKind() == kind && row->GetOffer() == offer) return row.get();
        return nullptr;
    }
};

}  // namespace

TEST_F(QuestWindowTest, ListIsEmptyWithNothingOpenAndShowsTheWelcomeRowUntilClaimed) {
    SettleOneShotQuests();
    CQuestWindow* w = Open();
    EXPECT_TRUE(w->GetRows().empty());

    ResetProgress();
    SettleOneShotQuests();
    // A rebuild after the welcome reward was unclaimed again shows it alone, at the top.
    ResetProgress();
    // The window stays open across the reset, so it has to learn of the change by message. The
    // broadcast is followed by a frame, and the rows are read after that.
    SEventMessage changed(kMsgProgressChanged, 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelRefresh, &changed, 0.0f);
    Frame();
    ASSERT_FALSE(w->GetRows().empty());
    EXPECT_EQ(kOfferWelcome, w->GetRows()[0]->GetOffer());
    // The first row sits at y 10 and the next one 85 lower, at 95.
    EXPECT_EQ(10.0f, w->GetRows()[0]->GetY());
    EXPECT_EQ(95.0f, w->GetRows()[1]->GetY());
}

TEST_F(QuestWindowTest, ClaimableRowsComeBeforeOffersAndOpenQuests) {
    SettleOneShotQuests();
    // Drops the claims the helper just made. The lines below claim again what should stay out of
    // the list and leave one quest ready, one open and one offer available.
    ResetProgress();
    ClaimWelcomeReward();
    world.accountSecured = true;            // secure-account reward ready
    world.notificationsAuthorized = false;  // notifications quest open
    world.hotelLevel = 20;                  // fast service offered
    SetRateQuestReady();
    ClaimRateQuest();
    for (int m = 1; m <= kLevelRewardCount; ++m) ClaimLevelReward(m);
    CQuestWindow* w = Open();
    // 0 claimable, 1 offer, 2 open: the rows never step back to an earlier group.
    std::vector<int> groups;
    for (auto& row : w->GetRows()) {
        const bool offer = row->GetOffer() != kOfferNone;
        // The claim command is tested before the offer flag, so an offer that can be claimed, such
        // as the welcome reward, would count as group 0 and not as group 1.
        groups.push_back(row->GetButton().GetCommandId() == 2 ? 0 : offer ? 1 : 2);
    }
    // Equal neighbours pass, and so would a list with a group missing, which is why the checks
    // below also name a row from each group.
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
    EXPECT_EQ(kQuestSecureAccount, w->GetRows()[0]->GetKind());
    EXPECT_NE(nullptr, FindRow(w, 1, kOfferFastService));
    EXPECT_EQ(2, groups.back());
    EXPECT_EQ(kQuestNotifications, w->GetRows().back()->GetKind());
}

TEST_F(QuestWindowTest, BuildingTypeIsListedOnceAmongOpenNotices) {
    SettleOneShotQuests();
    const int type = kUpgradeGoalTypes[0];
    // Three levels of one type are in the table, so a list built per level instead of per type
    // would show more than one row here.
    world.levelRows = {{type, 1}, {type, 2}, {type, 3}};
    AddBuildingNotice(type, 1);
    MarkBuildingNoticeSeen(type, 1);  // level 1 claimed: the open goal is level 2
    CQuestWindow* w = Open();
    int rows = 0;
    for (auto& row : w->GetRows()) {
        if (row->GetKind() != kQuestBuildingLevel) continue;
        ++rows;
        EXPECT_EQ(type, row->GetA());
        EXPECT_EQ(2, row->GetB());
    }
    EXPECT_EQ(1, rows);
}

TEST_F(QuestWindowTest, ClaimPaysOnceAndShowsARisingLabelThatFades) {
    SetBalance(0, 0);
    CQuestWindow* w = Open();
    CQuestDetailWidget* welcome = FindRow(w, 1, kOfferWelcome);
    ASSERT_NE(nullptr, welcome);
    // Command 2 claims the row passed with it. The row is marked done in place and not rebuilt,
    // which is why the pointer can still be read below.
    Command(w, 2, welcome);
    EXPECT_EQ(500u, GetDiamonds());
    EXPECT_TRUE(IsWelcomeRewardClaimed());
    EXPECT_TRUE(welcome->IsDone());
    EXPECT_FALSE(welcome->GetButton().IsEnabled());
    ASSERT_EQ(1u, w->GetFloatingLabels().size());
    EXPECT_EQ(610.0f, w->GetFloatingLabels()[0].label->GetX());
    EXPECT_NEAR(125.0f, w->GetFloatingLabels()[0].label->GetY(), 1.0f);  // row y 10 + 115, risen one frame

    Command(w, 2, welcome);  // a second press of the same row pays nothing
    EXPECT_EQ(500u, GetDiamonds());
    // Seventy frames outlast the label's rise and fade, after which the window has to drop it from
    // its list.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_TRUE(w->GetFloatingLabels().empty());
}

TEST_F(QuestWindowTest, ClickFromARowThatWasRebuiltMeanwhileIsIgnored) {
    SetBalance(0, 0);
    CQuestWindow* w = Open();
    // Kept as a plain address, since the test never reads through it. The window has to match it
    // against the rows it holds now and ignore the command when none fits.
    const void* stale = w->GetRows()[0].get();
    w->BuildRows();
    Command(w, 2, stale);
    EXPECT_EQ(0u, GetDiamonds());
    EXPECT_FALSE(IsWelcomeRewardClaimed());
}

TEST_F(QuestWindowTest, OfferShortfallIsPaidInDiamondsAndTheMoneyEndsAtZero) {
    SettleOneShotQuests();
    world.hotelLevel = 20;
    // Money comes first, diamonds second. The offer costs 500000, so 400000 leaves 100000 to be
    // covered by diamonds.
    SetBalance(400000, 100000);
    CQuestWindow* w = Open();
    CQuestDetailWidget* offer = FindRow(w, 1, kOfferFastService);
    ASSERT_NE(nullptr, offer);
    Command(w, 1, offer);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("500000\\m", boxes[0].confirmLabel);
    ConfirmLastBox();  // buy: money short
    ASSERT_EQ(2u, boxes.size());
    const uint32_t diamonds = DiamondsForCoins(100000);
    EXPECT_EQ(std::to_string(diamonds) + "\\d", boxes[1].confirmLabel);
    ConfirmLastBox();  // pay the shortfall
    EXPECT_TRUE(HasFastService());
    // The converted diamonds cover exactly the gap: 400000 + 100000 - 500000 = 0. Neither balance
    // may change by more than its own share.
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(100000u - diamonds, GetDiamonds());
    EXPECT_TRUE(offer->IsDone());
}

TEST_F(QuestWindowTest, TooFewDiamondsForTheShortfallLeadsToTheDiamondShop) {
    SettleOneShotQuests();
    world.hotelLevel = 20;
    SetBalance(0, 0);
    CQuestWindow* w = Open();
    // No row goes with this command. With both balances at zero, it and one confirmation lead to a
    // second box, whose confirm id 9 opens the shop instead of buying.
    Command(w, 5);
    ConfirmLastBox();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(9, boxes[1].confirmId);
    ConfirmLastBox();
    EXPECT_FALSE(HasFastService());
    EXPECT_EQ(std::vector<int>{kShopDiamondTab}, shopTabs);
}

TEST_F(QuestWindowTest, OpeningAtTutorialStepSevenShowsTheMascotAndAdvances) {
    for (int i = 0; i < 7; ++i) AdvanceTutorialStep();
    Open();
    EXPECT_TRUE(mascotTexts.empty());  // not before the slide-in has ended
    for (int i = 0; i < 40; ++i) Frame();
    // Comparing the whole list also proves that the text was shown once, not again on later
    // frames; the step likewise moves by one, from 7 to 8.
    EXPECT_EQ(std::vector<uint32_t>{779}, mascotTexts);
    EXPECT_EQ(8u, GetTutorialStep());
}
