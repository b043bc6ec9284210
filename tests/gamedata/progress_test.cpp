/*
 * Exercises the progress module's free functions against a fake world whose hotel level, texts,
 * building rows, account flags and clock are set by hand, and whose toast list records what the
 * player would be shown. The progress and the copy kept for a visited hotel are module state that
 * outlives a single test, so the fixture clears both first. Time moves in two ways: investments
 * count down by the seconds passed to UpdateInvestments, while the photo bonus reads the clock.
 * The save tests build sections byte by byte, so they pin the stored layout as well as the
 * behaviour.
 */
#include "gamedata/progress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gamedata/player_profile.h"
#include "test_world.h"

namespace {

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.texts[587] = "New investment!";
        world.texts[727] = "%s has paid out";
        ResetProfile();
        ResetProgress();
        ClearVisitProgress();
    }

    // Uses EXPECT rather than ASSERT because the fatal form needs a function returning void.
    std::vector<uint8_t> Saved() {
        std::vector<uint8_t> bytes(GetProgressSaveSize());
        EXPECT_TRUE(SaveProgress(bytes.data(), bytes.size()));
        return bytes;
    }

    CTestWorld world;
};

TEST_F(ProgressTest, InvestmentRunsFor300SecondsAndToastsOnce) {
    EXPECT_EQ(kQuestLocked, GetInvestmentState(4));
    EXPECT_FALSE(StartInvestment(4));
    UnlockInvestment(4);
    UnlockInvestment(4);  // already there
    ASSERT_EQ(1u, world.toasts.size());
    EXPECT_EQ("New investment!", world.toasts[0]);
    EXPECT_EQ(kQuestClaimable, GetInvestmentState(4));
    // Claimable means ready to start here. Payment is refused until the timer has run out and the
    // state is ready.
    EXPECT_FALSE(ClaimInvestment(4));

    ASSERT_TRUE(StartInvestment(4));
    EXPECT_FALSE(StartInvestment(4));
    UpdateInvestments(150.0f);
    EXPECT_EQ(kQuestRunning, GetInvestmentState(4));
    EXPECT_FLOAT_EQ(0.5f, GetInvestmentProgress(4));
    // 1000 seconds overshoot the 150 that are left. The timer has to stop at 0 instead of -850,
    // and the extra update after it must not toast again.
    UpdateInvestments(1000.0f);
    UpdateInvestments(1.0f);
    EXPECT_EQ(kQuestReady, GetInvestmentState(4));
    EXPECT_EQ(0.0f, GetProgress().investments[0].timer);
    ASSERT_EQ(2u, world.toasts.size());
    EXPECT_EQ("Lemonade Stand has paid out", world.toasts[1]);

    EXPECT_TRUE(ClaimInvestment(4));
    EXPECT_EQ(kQuestClaimed, GetInvestmentState(4));
    EXPECT_FLOAT_EQ(1.0f, GetInvestmentProgress(4));
    EXPECT_FALSE(ClaimInvestment(4));
}

TEST_F(ProgressTest, InvestmentEndingExactlyOnZeroStillToasts) {
    UnlockInvestment(4);
    ASSERT_TRUE(StartInvestment(4));
    UpdateInvestments(150.0f);
    // 300 - 150 - 150 is exactly 0, which a test for a timer below zero would miss. The two toasts
    // are the unlock and the payout.
    UpdateInvestments(150.0f);
    EXPECT_EQ(kQuestReady, GetInvestmentState(4));
    EXPECT_EQ(2u, world.toasts.size());
}

TEST_F(ProgressTest, ToastTextIsNotUsedAsAFormat) {
    // Only the first %s is replaced by the name and the rest is copied as it stands. Handed to
    // printf as a format, %n would write to memory and %d would read an argument nobody passed.
    world.texts[727] = "%n%d %s %s";
    UnlockInvestment(4);
    ASSERT_TRUE(StartInvestment(4));
    UpdateInvestments(301.0f);
    EXPECT_EQ("%n%d Lemonade Stand %s", world.toasts.back());
}

TEST_F(ProgressTest, LevelMilestonesUnlockInOrder) {
    world.hotelLevel = 40;
    EXPECT_EQ(kQuestClaimed, GetLevelRewardState(0));
    EXPECT_EQ(kQuestClaimable, GetLevelRewardState(1));
    EXPECT_EQ(kQuestLocked, GetLevelRewardState(3));  // milestone 2 unclaimed
    ClaimLevelReward(1);
    ClaimLevelReward(2);
    EXPECT_EQ(kQuestClaimed, GetLevelRewardState(2));
    EXPECT_EQ(kQuestClaimable, GetLevelRewardState(3));
    EXPECT_EQ(kQuestLocked, GetLevelRewardState(8));

    world.hotelLevel = 13;  // 13 + 1 < 15
    EXPECT_EQ(kQuestLocked, GetLevelRewardState(3));
    // 14 + 1 reaches 15, so the milestone is compared with the stored level plus one.
    world.hotelLevel = 14;
    EXPECT_EQ(kQuestClaimable, GetLevelRewardState(3));
}

TEST_F(ProgressTest, PhotoBonusEvery4HoursAndAfterAClockSetback) {
    CTestWorld::SetNow(100000);
    EXPECT_TRUE(IsPhotoBonusReady());
    ASSERT_TRUE(ClaimPhotoBonus());  // last photo at 0
    EXPECT_FALSE(ClaimPhotoBonus());
    // The comparison is strict: exactly 14400 seconds after the last photo is still too early, one
    // second more is enough.
    CTestWorld::SetNow(100000 + 14400);
    EXPECT_FALSE(IsPhotoBonusReady());
    CTestWorld::SetNow(100000 + 14401);
    EXPECT_TRUE(IsPhotoBonusReady());

    CTestWorld::SetNow(50000);  // clock set back: the interval restarts here
    // This query is the first to see the earlier time, so it has to record 50000 as the new start.
    // Without that the bonus would stay blocked until the clock passed 100000 + 14400 again.
    EXPECT_FALSE(IsPhotoBonusReady());
    CTestWorld::SetNow(50000 + 14400);
    EXPECT_FALSE(IsPhotoBonusReady());
    CTestWorld::SetNow(50000 + 14401);
    EXPECT_TRUE(ClaimPhotoBonus());
}

TEST_F(ProgressTest, OneShotQuestsAndOffers) {
    EXPECT_FALSE(ClaimSecureAccountQuest());
    world.accountSecured = true;
    EXPECT_TRUE(IsSecureAccountQuestReady());
    EXPECT_TRUE(ClaimSecureAccountQuest());
    EXPECT_FALSE(IsSecureAccountQuestReady());

    world.notificationsAuthorized = true;
    // System permission alone is not enough; the game's own switch must be on as well.
    SetNotificationOn(false);
    EXPECT_FALSE(IsNotificationQuestReady());
    SetNotificationOn(true);
    EXPECT_TRUE(ClaimNotificationQuest());

    EXPECT_FALSE(ClaimRateQuest());
    SetRateQuestReady();
    EXPECT_TRUE(ClaimRateQuest());
    EXPECT_EQ(kQuestClaimed, GetRateQuestState());

    world.hotelLevel = 13;
    EXPECT_FALSE(IsCollectAllOffered());
    world.hotelLevel = 14;
    EXPECT_TRUE(IsCollectAllOffered());
    EXPECT_FALSE(IsCollectAllFloorsOffered());
    EXPECT_TRUE(BuyCollectAll());
    EXPECT_FALSE(BuyCollectAll());
    // The purchase does not open the second offer at level 14; it appears at 15.
    EXPECT_FALSE(IsCollectAllFloorsOffered());
    world.hotelLevel = 15;
    EXPECT_TRUE(IsCollectAllFloorsOffered());
    EXPECT_FALSE(IsMoneyBuilderOffered());
    world.hotelLevel = 19;
    EXPECT_TRUE(IsMoneyBuilderOffered());

    // Each row is a quest kind, an index within it and the expected reward, so kind 6 at index 4
    // pays 5. The kind is printed when a row fails.
    const int rewards[][3] = {{0, 0, 3}, {2, 0, 1}, {3, 0, 3}, {6, 4, 5}, {7, 0, 1}, {1, 0, 0}, {5, 0, 0}};
    for (const auto& r : rewards) EXPECT_EQ(static_cast<uint32_t>(r[2]), GetQuestReward(r[0], r[1])) << r[0];
}

TEST_F(ProgressTest, BuildingNoticesNeedARowAndAreAddedOnce) {
    world.AddRows(0, 0);
    world.rows.erase({0, 9});
    AddBuildingNotice(0, 9);   // no row
    AddBuildingNotice(0, 10);  // beyond the levels
    AddBuildingNotice(0, 3);
    AddBuildingNotice(0, 3);
    // Of four calls one entry remains: the missing row, the level out of range and the repeat add
    // nothing.
    ASSERT_EQ(1u, GetProgress().notices.size());
    // The key holds the building type in the upper 16 bits and the level in the lower ones. Type 5
    // at level 2 would be 5 * 65536 + 2 = 327682.
    EXPECT_EQ((0u << 16) | 3u, GetProgress().notices[0].key);
    EXPECT_EQ(kQuestReady, GetBuildingNoticeState(0, 3));
    EXPECT_TRUE(MarkBuildingNoticeSeen(0, 3));
    EXPECT_FALSE(MarkBuildingNoticeSeen(0, 3));
    EXPECT_EQ(kQuestClaimed, GetBuildingNoticeState(0, 3));
    EXPECT_EQ(kQuestLocked, GetBuildingNoticeState(0, 9));

    world.AddRows(5, 12);
    world.hotelLevel = 11;
    EXPECT_EQ(kQuestLocked, GetBuildingUnlockState(5));
    // Building unlocks compare the stored level directly, without the plus one of the milestones:
    // 11 stays locked and 12 opens.
    world.hotelLevel = 12;
    EXPECT_EQ(kQuestClaimable, GetBuildingUnlockState(5));
}

TEST_F(ProgressTest, BadgesCountClaimableAndOpenQuests) {
    world.AddRows(0, 0);                   // an upgrade goal
    world.AddRows(19, 0);                  // a new-building goal
    world.AddRows(18, 30);                 // a new-building goal out of reach
    EXPECT_EQ(0, CountClaimableQuests());  // tutorial running
    for (int i = 0; i < 7; ++i) AdvanceTutorialStep();

    // Welcome unclaimed; store review open, upgrade goal 0 and new-building goal 19 open.
    EXPECT_EQ(1, CountClaimableQuests());
    EXPECT_EQ(3, CountOpenQuests());

    NoteNewBuilding(19);
    AddBuildingNotice(0, 2);
    UnlockInvestment(4);
    EXPECT_EQ(1 + 2, CountClaimableQuests());
    // A goal with a ready notice moves to the claimable count, so it does not show up in both
    // badges.
    EXPECT_EQ(1 + 1, CountOpenQuests());  // review, investment; both goals have ready notices

    ClaimWelcomeReward();
    MarkBuildingUnlockSeen(19);
    MarkBuildingNoticeSeen(0, 2);
    EXPECT_EQ(0, CountClaimableQuests());
    EXPECT_EQ(3, CountOpenQuests());  // review, investment, upgrade goal 0 below level 9
    // The rows end at level 9, so once the notice for that level is seen the upgrade goal is
    // finished and leaves the open count.
    AddBuildingNotice(0, 9);
    MarkBuildingNoticeSeen(0, 9);
    EXPECT_EQ(2, CountOpenQuests());
}

TEST_F(ProgressTest, SaveLoadRoundTripAndSectionSize) {
    world.AddRows(0, 0);
    ClaimWelcomeReward();
    ClaimLevelReward(1);
    AddBuildingNotice(0, 1);
    UnlockInvestment(2);
    UnlockInvestment(7);
    ASSERT_TRUE(StartInvestment(7));
    const std::vector<uint8_t> bytes = Saved();
    // A fixed part of 56 bytes, one notice of 8 and two investments of 16.
    ASSERT_EQ(56u + 8u + 32u, bytes.size());
    ResetProgress();
    ASSERT_TRUE(LoadProgress(bytes.data(), bytes.size()));
    EXPECT_TRUE(IsWelcomeRewardClaimed());
    EXPECT_EQ(kQuestClaimed, GetLevelRewardState(1));
    EXPECT_EQ(kQuestReady, GetBuildingNoticeState(0, 1));
    EXPECT_EQ(kQuestRunning, GetInvestmentState(7));
    // Saving again must give identical bytes, which also catches fields the getters above do not
    // reach.
    EXPECT_EQ(bytes, Saved());
    EXPECT_FALSE(LoadProgress(bytes.data(), bytes.size() - 1));
}

TEST_F(ProgressTest, OlderSectionsUseTwelveByteInvestments) {
    std::vector<uint8_t> bytes(56 + 3 * 12, 0);
    bytes[0] = 2;   // version
    bytes[12] = 3;  // investments
    bytes[22] = 1;  // welcome
    for (int i = 0; i < 3; ++i) {
        uint8_t* e = bytes.data() + 56 + 12 * i;
        e[0] = static_cast<uint8_t>(i);
        const float timer = -1.0f;
        std::memcpy(e + 4, &timer, 4);
    }
    ASSERT_TRUE(LoadProgress(bytes.data(), bytes.size()));
    EXPECT_EQ(3u, GetProgress().investments.size());
    EXPECT_TRUE(IsWelcomeRewardClaimed());
    // Entries read at 12 bytes are written back at 16, so three of them take 48.
    EXPECT_EQ(56u + 48u, GetProgressSaveSize());

    // Byte 22 is still 1 here, so the reader has to ignore it because of the version.
    bytes[0] = 1;  // version 1 had no welcome flag
    ASSERT_TRUE(LoadProgress(bytes.data(), bytes.size()));
    EXPECT_FALSE(IsWelcomeRewardClaimed());
}

TEST_F(ProgressTest, LoadRefusesCountsBeyondTheSectionAndDropsBadInvestments) {
    std::vector<uint8_t> bytes(56 + 16 * 3, 0);
    bytes[0] = 3;
    bytes[8] = 0xFF;  // notices the section cannot hold
    bytes[9] = 0xFF;
    bytes[10] = 0xFF;
    bytes[11] = 0xFF;
    EXPECT_FALSE(LoadProgress(bytes.data(), bytes.size()));

    std::memset(bytes.data() + 8, 0, 4);
    bytes[12] = 3;
    const int32_t ids[3] = {40, 5, 5};  // unknown id, then a repeat
    // NaN compares false with every number, so a countdown waiting for zero would never end.
    // Loading puts such an investment back to startable.
    const float nan = __builtin_nanf("");
    for (int i = 0; i < 3; ++i) {
        std::memcpy(bytes.data() + 56 + 16 * i, &ids[i], 4);
        std::memcpy(bytes.data() + 56 + 16 * i + 4, &nan, 4);
    }
    ASSERT_TRUE(LoadProgress(bytes.data(), bytes.size()));
    ASSERT_EQ(1u, GetProgress().investments.size());
    EXPECT_EQ(kQuestClaimable, GetInvestmentState(5));  // a timer that could never run out restarts
}

TEST_F(ProgressTest, VisitedProgressStaysApartFromTheOwn) {
    UnlockInvestment(3);
    ASSERT_TRUE(StartInvestment(3));
    const std::vector<uint8_t> own = Saved();

    ResetProgress();
    UnlockInvestment(9);
    ASSERT_TRUE(StartInvestment(9));
    const std::vector<uint8_t> visited = Saved();
    ASSERT_TRUE(LoadProgress(own.data(), own.size()));

    ASSERT_TRUE(LoadVisitProgress(visited.data(), visited.size()));
    // Only the own timer moves, from 300 to 200; the visited one is a still picture.
    UpdateInvestments(100.0f);
    EXPECT_FLOAT_EQ(200.0f, GetProgress().investments[0].timer);
    ASSERT_NE(nullptr, GetVisitProgress());
    EXPECT_EQ(9, GetVisitProgress()->investments[0].id);
    EXPECT_FLOAT_EQ(300.0f, GetVisitProgress()->investments[0].timer);
    EXPECT_EQ(kQuestLocked, GetInvestmentState(9));
    ClearVisitProgress();
    EXPECT_EQ(nullptr, GetVisitProgress());
}

TEST_F(ProgressTest, GuidePointer) {
    SetGuide(kGuideBuilding, 12, 3);
    EXPECT_EQ(kGuideBuilding, GetGuideMode());
    EXPECT_EQ(12, GetGuideBuildingType());
    EXPECT_EQ(3, GetGuideBuildingLevel());
    ClearGuide();
    EXPECT_EQ(kGuideNone, GetGuideMode());
    // Clearing also resets the building, so no later reader finds the old type 12.
    EXPECT_EQ(0, GetGuideBuildingType());
}

}  // namespace
