/*
 * Runs one test building at a time through building, upgrading, earning, collecting, queueing and
 * saving, and checks the result through its getters, the profile's money and diamonds, and what
 * the fake world recorded. Two kinds of time are in play: Advance moves the fake clock that
 * countdowns and income read, while the float given to Update drives notices and the busy recheck.
 * Closures, upgrades and income share one closed-until time, so several tests check that one of
 * them does not overwrite another. Steps inside a test build on each other: balances, levels and
 * stored coins carry over from the lines above.
 */
#include "world/base_building.h"

#include <gtest/gtest.h>

#include <vector>

#include "building_test_support.h"

// Type 0 rows: level 0 takes 6 min and costs 400; level 1 takes 11 min and costs 800.
TEST_F(BuildingTest, ConstructionKeepsABuilderUntilItsTimeIsUp) {
    CTestBuilding room(0);
    ASSERT_TRUE(room.StartConstruction());
    EXPECT_FALSE(room.IsConstructed());
    EXPECT_TRUE(room.UsesBuilder());
    // Six minutes from the level 0 row are 360 s. The remaining time, the closing time and the bar
    // must agree on that number as soon as construction starts.
    EXPECT_EQ(room.GetBuildSecondsLeft(), 360u);
    EXPECT_EQ(room.GetClosedUntil(), Now() + 360);
    EXPECT_EQ(room.GetCountdownBar().GetSecondsShown(), 360);
    // One second before the end the builder is still taken. No Update runs in this test, so
    // completion has to follow from the clock alone.
    Advance(359);
    EXPECT_EQ(room.GetBuildSecondsLeft(), 1u);
    EXPECT_TRUE(room.UsesBuilder());
    Advance(1);
    EXPECT_TRUE(room.IsConstructed());
    EXPECT_FALSE(room.UsesBuilder());

    CTestBuilding reception(3);  // never built, no rows
    // Without level rows there is no build time or price to work with, so the start is refused and
    // the building still counts as constructed.
    EXPECT_FALSE(reception.StartConstruction());
    EXPECT_TRUE(reception.IsConstructed());
}

// The price is the seconds left divided by 600, rounded up: 601 s gives 2, while 600 s, 599 s and
// 1 s each give 1.
TEST_F(BuildingTest, FinishNowCostsADiamondPerStartedTenMinutes) {
    struct Case {
        uint32_t secondsLeft, diamonds;
    };
    // Type 130 builds for 600 minutes.
    const Case cases[] = {{601, 2}, {600, 1}, {599, 1}, {1, 1}, {36000, 60}};
    for (const Case& c : cases) {
        CTestBuilding b(130);
        ASSERT_TRUE(b.StartConstruction());
        // The full time is 600 * 60 = 36000 s, so advancing by 36000 - 601 = 35399 s leaves
        // exactly the 601 s of the first case. The last case advances by 0 and pays for the whole
        // time.
        Advance(36000 - c.secondsLeft);
        EXPECT_EQ(b.GetBuildSkipCost(), c.diamonds) << c.secondsLeft;
        // One diamond short must be refused and leave the building unfinished. The second try then
        // has the exact price and has to bring the balance to 0.
        SetDiamonds(c.diamonds - 1);
        EXPECT_FALSE(b.FinishConstruction(true));
        EXPECT_FALSE(b.IsConstructed());
        SetDiamonds(c.diamonds);
        EXPECT_TRUE(b.FinishConstruction(true));
        EXPECT_EQ(GetDiamonds(), 0u);
        EXPECT_TRUE(b.IsConstructed());
        // Finishing early also pulls the closing time back to the present; otherwise the finished
        // building would stay closed for the time just paid off.
        EXPECT_EQ(b.GetClosedUntil(), Now());
    }
}

TEST_F(BuildingTest, UpgradePaysWaitsAndCanBeFinishedOrCancelled) {
    CTestBuilding room(0);
    // Starting the income clock puts the closed-until time at the present, so the closure measured
    // after the upgrade comes from the upgrade alone.
    room.StartIncomeClock();
    SetMoney(799);
    EXPECT_FALSE(room.StartUpgrade());  // 800 needed
    EXPECT_EQ(room.GetLevel(), 0);
    EXPECT_FALSE(room.CancelUpgrade());  // level 0 never cancels

    SetMoney(1000);
    ASSERT_TRUE(room.StartUpgrade());
    EXPECT_EQ(GetMoney(), 200u);
    // The level rises when the upgrade starts, not when it ends. Price and duration come from the
    // row of the level being reached: 800 coins and 11 * 60 = 660 s.
    EXPECT_EQ(room.GetLevel(), 1);
    EXPECT_EQ(room.GetUpgradeStart(), Now());
    EXPECT_EQ(room.GetClosedUntil(), Now() + 660);
    EXPECT_TRUE(room.UsesBuilder());
    EXPECT_FALSE(room.StartUpgrade());  // one upgrade at a time

    // 660 - 59 = 601 s costs 2 diamonds by the same rounding up as for construction. One diamond
    // is therefore refused, and 5 leave 3.
    Advance(59);  // 601 s left
    EXPECT_EQ(room.GetUpgradeSkipCost(), 2u);
    SetDiamonds(1);
    EXPECT_FALSE(room.FinishUpgradeNow());
    SetDiamonds(5);
    ASSERT_TRUE(room.FinishUpgradeNow());
    EXPECT_EQ(GetDiamonds(), 3u);
    EXPECT_TRUE(room.IsUpgradeDone());
    EXPECT_EQ(room.GetClosedUntil(), Now());
    EXPECT_FALSE(room.CancelUpgrade());  // nothing running any more

    // 2000 - 1600 leaves 400, and cancelling returns 1600 / 2 = 800, which makes 1200. The level
    // taken at the start is given back too, from 2 to 1.
    SetMoney(2000);
    ASSERT_TRUE(room.StartUpgrade());  // to level 2 for 1600
    Advance(30);
    ASSERT_TRUE(room.CancelUpgrade());
    EXPECT_EQ(GetMoney(), 400u + 800u);  // half the level-2 price back
    EXPECT_EQ(room.GetLevel(), 1);
    // A start time of 0 stands for no upgrade running.
    EXPECT_EQ(room.GetUpgradeStart(), 0u);
    EXPECT_EQ(room.GetClosedUntil(), Now());
}

TEST_F(BuildingTest, UpgradeKeepsALongerPendingClosure) {
    CTestBuilding room(0);
    // 5000 s outlasts the 660 s upgrade. The later of the two end times must win, both when the
    // upgrade starts and when it is paid off early.
    const uint32_t longClosure = Now() + 5000;
    room.SetClosedUntil(longClosure);
    SetMoney(800);
    ASSERT_TRUE(room.StartUpgrade());
    EXPECT_EQ(room.GetClosedUntil(), longClosure);
    SetDiamonds(10);
    ASSERT_TRUE(room.FinishUpgradeNow());
    EXPECT_EQ(room.GetClosedUntil(), longClosure);

    // Cancelling follows the same rule as finishing: it may end the upgrade's own closure but not
    // the longer one that was there before.
    SetMoney(1600);
    ASSERT_TRUE(room.StartUpgrade());
    ASSERT_TRUE(room.CancelUpgrade());
    EXPECT_EQ(room.GetClosedUntil(), longClosure);
}

TEST_F(BuildingTest, CancelConstructionRefundsOnlyWhileStillBuilding) {
    CTestBuilding room(0);
    room.StartConstruction();
    // Emptying the balance after the start makes the later 200 the refund alone, half of the 400
    // coins of level 0.
    SetMoney(0);
    EXPECT_TRUE(room.CancelConstruction());
    EXPECT_EQ(GetMoney(), 200u);
    EXPECT_TRUE(room.IsRemoved());

    // The construction finished while the confirmation stood open: no refund.
    CTestBuilding late(0);
    late.StartConstruction();
    Advance(360);
    EXPECT_FALSE(late.CancelConstruction());
    // The 200 coins are those from the first room, so an unchanged balance shows that the late
    // cancel paid nothing.
    EXPECT_EQ(GetMoney(), 200u);
    EXPECT_FALSE(late.IsRemoved());
}

// Type 0 level 0 earns 0.025 coins per second: one coin every 40 s.
TEST_F(BuildingTest, IncomeIsCreditedInWholeCoinsAndKeepsTheRemainder) {
    CTestBuilding room(0);
    // For an open building the closed-until time doubles as the moment up to which income has been
    // credited.
    room.StartIncomeClock();
    const uint32_t start = Now();
    // 39 s * 0.025 is 0.975 coins. Nothing is credited and the clock stays at its start, so the
    // next second completes the 40 s. Moving it here would lose the 39 s.
    Advance(39);
    room.AccrueIncome();
    EXPECT_EQ(room.GetStoredCoins(), 0);
    EXPECT_EQ(room.GetClosedUntil(), start);  // the clock waits for a whole coin
    Advance(1);
    room.AccrueIncome();
    EXPECT_EQ(room.GetStoredCoins(), 1);
    EXPECT_EQ(room.GetClosedUntil(), Now());
    // 400 s * 0.025 adds 10 coins to the 1 already stored.
    Advance(400);
    room.AccrueIncome();
    EXPECT_EQ(room.GetStoredCoins(), 11);

    room.SetOpen(false);  // unreachable: the time is lost
    // An open room would have earned 4000 * 0.025 = 100 coins here. The clock moves on although
    // nothing is credited, so reopening does not pay for the closed time afterwards.
    Advance(4000);
    room.AccrueIncome();
    EXPECT_EQ(room.GetStoredCoins(), 11);
    EXPECT_EQ(room.GetClosedUntil(), Now());

    room.SetOpen(true);
    // 1,000,000 s would give 25,000 coins; the store stops at the level 0 capacity of 100.
    Advance(1'000'000);  // far longer than the capacity takes
    room.AccrueIncome();
    EXPECT_EQ(room.GetStoredCoins(), 100);
}

TEST_F(BuildingTest, StoredCoinsStopAtCapacityWithoutWrapping) {
    CTestBuilding room(0);
    room.AddStoredCoins(150);
    EXPECT_EQ(room.GetStoredCoins(), 100);
    EXPECT_FALSE(room.IsCoinsReady());  // the marker waits for tutorial step 4

    // A bonus above what the 16-bit counter holds is held at 65535, not wrapped to a small cap.
    room.SetBonuses(0, 0, 65500);
    // 100 from the level plus the 65500 bonus is 65600. Cut to 16 bits that would be 64, hence the
    // clamp to 65535 before it is stored.
    EXPECT_EQ(room.GetCoinCapacity(), 65535u);
    room.AddStoredCoins(100000);
    EXPECT_EQ(room.GetStoredCoins(), 65535);

    // A type without level rows falls back to fixed values: room for one coin, and the two
    // missing-level constants as price and duration.
    CTestBuilding unknown(3);
    EXPECT_EQ(unknown.GetCoinCapacity(), 1u);
    EXPECT_EQ(unknown.GetUpgradePrice(), kMissingLevelPrice);
    EXPECT_EQ(unknown.GetUpgradeDuration(), kMissingLevelSeconds);
}

TEST_F(BuildingTest, CollectionIsCappedByTheMoneyCap) {
    // The ready marker stays off before tutorial step 4, so without this line the IsCoinsReady
    // checks below would fail.
    SetTutorialStep(4);
    CTestBuilding room(0);
    room.StartIncomeClock();
    room.SetBonuses(0, 0, 900);  // capacity 1000
    room.AddStoredCoins(500);
    ASSERT_TRUE(room.IsCoinsReady());
    SetMoney(1000);
    // The cap leaves room for 1100 - 1000 = 100 of the 500 coins. The other 400 stay in the
    // building and are not lost, and the floating text names the amount paid, not the amount
    // stored.
    world.moneyCap = 1100;
    room.CollectCoins(false);
    EXPECT_EQ(GetMoney(), 1100u);
    EXPECT_EQ(room.GetStoredCoins(), 400);
    EXPECT_TRUE(room.IsCoinsReady());  // 400 >= 1000 / 10
    ASSERT_EQ(world.floating.size(), 1u);
    EXPECT_EQ(world.floating[0].text, " \\m100");
    EXPECT_EQ(world.floating[0].colour, 0xFF26DDFFu);

    room.CollectCoins(false);  // at the cap: nothing, a red warning
    EXPECT_EQ(room.GetStoredCoins(), 400);
    ASSERT_EQ(world.floating.size(), 2u);
    EXPECT_EQ(world.floating[1].text, "text581");
    EXPECT_EQ(world.floating[1].colour, 0xFF0000FFu);

    // With the cap out of the way the remaining 400 are paid out, 1100 + 400 = 1500, and the empty
    // store clears the marker.
    world.moneyCap = 0x7FFFFFFF;
    room.CollectCoins(false);
    EXPECT_EQ(room.GetStoredCoins(), 0);
    EXPECT_FALSE(room.IsCoinsReady());
    EXPECT_EQ(GetMoney(), 1500u);
}

TEST_F(BuildingTest, CollectingDuringAnUpgradeDoesNotEndItsClosure) {
    CTestBuilding room(0);
    room.StartIncomeClock();
    room.AddStoredCoins(50);
    SetMoney(800);
    ASSERT_TRUE(room.StartUpgrade());
    // Remembered before collecting because the income clock uses the same field. Resetting it to
    // the present on collection would end the 660 s upgrade closure at once.
    const uint32_t closedUntil = room.GetClosedUntil();
    room.CollectCoins(false);
    EXPECT_EQ(room.GetStoredCoins(), 0);
    EXPECT_EQ(room.GetClosedUntil(), closedUntil);

    CTestBuilding closed(0);  // closed for more than 4 h: nothing to collect
    closed.AddStoredCoins(50);
    // One second past the limit, so the building counts as closed long and the 50 coins stay where
    // they are.
    closed.SetClosedUntil(Now() + kClosedLongSeconds + 1);
    EXPECT_TRUE(closed.IsClosedLong());
    closed.CollectCoins(false);
    EXPECT_EQ(closed.GetStoredCoins(), 50);
}

TEST_F(BuildingTest, TipWaitsUntilCollected) {
    CTestBuilding shop(5);
    SetMoney(0);
    // Collecting with no tip waiting pays nothing and shows nothing. The two floating texts
    // counted below belong to receiving the tip and to collecting it.
    shop.CollectTip(false);
    EXPECT_EQ(GetMoney(), 0u);
    shop.ReceiveTip(false);
    EXPECT_TRUE(shop.HasTip());
    shop.CollectTip(false);
    EXPECT_FALSE(shop.HasTip());
    EXPECT_EQ(GetMoney(), 50u);
    ASSERT_EQ(world.floating.size(), 2u);
    EXPECT_EQ(world.floating[0].text, "text635");
    EXPECT_EQ(world.floating[1].text, " \\m50");
}

TEST_F(BuildingTest, CommonUpdateShowsTheBarThenEarns) {
    CTestBuilding room(0);
    room.StartConstruction();
    Advance(60);
    room.Update(0.016f);
    EXPECT_EQ(room.GetCountdownBar().GetSecondsShown(), 300);
    // The first 300 s finish the construction and the other 40 s earn one coin. Income therefore
    // counts from the end of construction, not from the first update that notices it. A bar value
    // of -1 means hidden.
    Advance(300 + 40);
    room.Update(0.016f);
    EXPECT_EQ(room.GetCountdownBar().GetSecondsShown(), -1);
    EXPECT_EQ(room.GetStoredCoins(), 1);

    room.ShowNotice("Hello", false);
    ASSERT_NE(room.GetNoticeBubble(), nullptr);
    // The notice lives on the time passed to Update, not on the fake clock. Two steps of 1 s use
    // up its 2 s, and the building then drops the bubble.
    room.Update(1.0f);
    room.Update(1.0f);
    EXPECT_EQ(room.GetNoticeBubble(), nullptr);  // deleted once its time ran out
}

TEST_F(BuildingTest, BusyBuildingIsFreedOnTheTenSecondRecheck) {
    CTestBuilding shop(5);
    shop.StartIncomeClock();
    // Admission fails without a visitor, yet the shop is left marked as full. This is the state
    // that the recheck has to clear.
    EXPECT_FALSE(shop.AdmitVisitor(nullptr, 1.0f));
    EXPECT_TRUE(shop.IsFull());
    // 9.9 s is just under the ten-second interval and 9.9 + 0.2 = 10.1 s just over it, so the flag
    // must survive the first update and fall on the second.
    shop.Update(9.9f);
    EXPECT_TRUE(shop.IsBusy());
    shop.Update(0.2f);
    EXPECT_FALSE(shop.IsBusy());  // nobody stands on its cell
}

// The building stands at cell (5, 5) with its screen point at (1000, 500).
TEST_F(BuildingTest, HitTestCoversTheCellAndThePictureBehindIt) {
    // tx and ty are the cell being tested, wx and wy the point in the same coordinates as the
    // screen point. On the building's own cell the point does not matter; on a neighbouring cell
    // the picture decides.
    struct Case {
        int32_t tx, ty;
        float wx, wy;
        bool hit;
    };
    // The box spans x 1000 - 110 to 1000 + 110 and y 445 - 65 = 380 to 445, edges included. Above
    // 380 the roof narrows towards the ridge: at y 330 the middle hits, but x 1090, still inside
    // the box's width, does not.
    const Case cases[] = {
        {5, 5, 0, 0, true},        // its own cell, anywhere
        {7, 5, 1000, 440, false},  // not a neighbour
        {6, 6, 1000, 440, true},   // just above the box bottom (y 445)
        {6, 5, 1000, 445, true},   // on the box bottom
        {6, 5, 1000, 446, false},  // below it
        {6, 5, 1111, 400, false},  // outside the 220-wide box
        {6, 5, 1100, 380, true},   // top corner of the 65-high box
        {6, 5, 1000, 330, true},   // roof, near the ridge
        {6, 5, 1090, 330, false},  // beside the roof
        {5, 6, 1000, 324, false},  // above the ridge
    };
    CTestBuilding b(0);
    for (const Case& c : cases) {
        EXPECT_EQ(b.HitTestAt(c.tx, c.ty, c.wx, c.wy, 5, 5, 1000, 500), c.hit)
            << c.tx << "," << c.ty << " " << c.wx << "," << c.wy;
    }
}

TEST_F(BuildingTest, ChooseSideFacesTheGuest) {
    struct Case {
        int32_t x, y, side, spotX, spotY;
    };
    // The larger distance picks the axis and a tie goes to x: (8, 2) is 3 right and 3 up and gets
    // side 1. A guest on the building's own cell gets side 3. The spot is the cell next to the
    // building on that side.
    const Case cases[] = {{5, 9, 0, 5, 6}, {5, 1, 3, 5, 4}, {5, 5, 3, 5, 4}, {8, 2, 1, 6, 5}, {1, 9, 2, 4, 5}};
    CTestBuilding b(0);
    b.SetGridPosition(5, 5);
    for (const Case& c : cases) {
        EXPECT_EQ(b.ChooseSide(c.x, c.y), c.side);
        EXPECT_EQ(b.GetSideQueue(c.side).spotX, c.spotX);
        EXPECT_EQ(b.GetSideQueue(c.side).spotY, c.spotY);
    }
    // Side numbers past 3 wrap round, so 5 reaches the same queue as 1.
    EXPECT_EQ(&b.GetSideQueue(5), &b.GetSideQueue(1));
}

TEST(VisitorQueue, KeepsOrderAndReportsTheGuestAhead) {
    SVisitorQueue q;
    q.Init();
    for (uint32_t id : {7u, 8u, 9u}) q.Push(id);
    // 0 is the answer for the guest at the front and also for an id that is not queued, so it
    // cannot tell the two apart.
    EXPECT_EQ(q.GetAhead(7), 0u);
    EXPECT_EQ(q.GetAhead(9), 8u);
    EXPECT_EQ(q.GetAhead(42), 0u);
    uint32_t ids[3];
    // A buffer that is too small is refused outright, not filled with part of the queue.
    EXPECT_FALSE(q.CopyIds(ids, 2));
    EXPECT_TRUE(q.CopyIds(ids, 3));
    EXPECT_EQ(ids[2], 9u);
    EXPECT_TRUE(q.Remove(8));
    EXPECT_FALSE(q.Remove(8));
    // Removing 8 closes the gap, so 9 now stands behind 7.
    EXPECT_EQ(q.GetAhead(9), 7u);
    EXPECT_EQ(q.Count(), 2u);
}

TEST(VisitorQueue, LongQueueKeepsItsOrderPastTheRoomItStartsWith) {
    SVisitorQueue q;
    q.Init();
    for (uint32_t id = 1; id <= 20; ++id) q.Push(id);
    EXPECT_TRUE(q.Remove(1));   // the front
    EXPECT_TRUE(q.Remove(10));  // the middle
    EXPECT_TRUE(q.Remove(20));  // the back
    // Pushing after the three removals must still append at the back; 21 comes after 19 and not
    // into a freed place.
    q.Push(21);
    std::vector<uint32_t> ids(q.Count());
    ASSERT_TRUE(q.CopyIds(ids.data(), q.Count()));
    const std::vector<uint32_t> expected = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(q.GetAhead(11), 9u);
    EXPECT_EQ(q.GetAhead(2), 0u);
    // A copy is a queue of its own.
    SVisitorQueue copy = q;
    EXPECT_TRUE(copy.Remove(5));
    EXPECT_EQ(q.GetAhead(6), 5u);
    EXPECT_EQ(copy.GetAhead(6), 4u);
}

TEST_F(BuildingTest, StandingGuestsAreListedOnceAndDismissedOnUnload) {
    CTestBuilding b(0);
    EXPECT_TRUE(b.AttachNPC(4));
    // A second attach of the same guest, like a second detach, reports false and changes nothing,
    // so one guest is not dismissed twice.
    EXPECT_FALSE(b.AttachNPC(4));
    EXPECT_TRUE(b.AttachNPC(5));
    EXPECT_TRUE(b.DetachNPC(4));
    EXPECT_FALSE(b.DetachNPC(4));
    b.UnloadGraphics();
    EXPECT_TRUE(b.GetStandingGuests().empty());
    // Guest 4 had already left, so unloading tells the world about 5 alone.
    EXPECT_EQ(world.dismissed, std::vector<uint32_t>{5});
}

TEST_F(BuildingTest, LabelFollowsTheProfileMode) {
    CTestBuilding room(0);
    // Levels count from 0 inside and from 1 on the label, so level 2 reads "Lv.3".
    room.SetLevel(2);
    struct Case {
        uint8_t mode;
        const char* text;  // nullptr: no label
    };
    const Case cases[] = {{1, "Lv.3"}, {2, "5\\a"}, {3, "12\\m"}, {0, nullptr}};
    // The mode can be changed here only by stepping through the cycle. The room is kept between
    // cases, so mode 0 also has to remove the label left by mode 3.
    for (const Case& c : cases) {
        while (GetLabelMode() != c.mode) CycleLabelMode();
        room.UpdateLabel();
        if (c.text) {
            // A uint8_t would be streamed as a character, so it is converted to print as a number.
            ASSERT_NE(room.GetLabel(), nullptr) << int(c.mode);
            EXPECT_EQ(room.GetLabel()->GetText(), c.text);
        } else {
            EXPECT_EQ(room.GetLabel(), nullptr) << int(c.mode);
        }
    }
}

TEST_F(BuildingTest, SaveRecordRoundTripsEveryField) {
    CTestBuilding a(0);
    a.SetGridPosition(3, 4);
    a.SetSavable(true);
    a.SetBonuses(1, 2, 3);
    a.SetLevel(2);
    a.AddStoredCoins(77);
    a.AddItemUseCount(9, 2);
    // The second count for item 9 joins the first one, giving 3 in a single entry. Together with
    // item 12 that makes the 2 entries in the size below.
    a.AddItemUseCount(9, 1);
    a.AddItemUseCount(12, 5);
    a.GetExtraValues().push_back(0x0102030405060708ull);
    a.GetSideQueue(1).Push(31);
    a.GetSideQueue(3).Push(32);
    a.GetSideQueue(3).Push(33);
    a.SetClosedUntil(Now() + 10);

    const uint32_t size = a.GetSaveSize();
    // 12 bytes in front, 72 of fixed fields, 4 for each of the 3 queued ids and 2 item entries,
    // and 8 for the one extra value: 112 in all.
    EXPECT_EQ(size, 12u + 72u + 4u * (3 + 2) + 8u);
    std::vector<uint8_t> record(size);
    EXPECT_FALSE(a.Save(record.data(), size - 1));
    ASSERT_TRUE(a.Save(record.data(), size));
    EXPECT_EQ(record[12], 1);       // record version
    EXPECT_EQ(record[12 + 30], 2);  // level
    EXPECT_EQ(record[12 + 44], 1);  // side 1 count

    CTestBuilding b(0);
    ASSERT_TRUE(b.Load(record.data(), size));
    EXPECT_EQ(b.CountQueuedVisitors(), 0u);  // the queued guests are found once the map is live
    // Queued ids come back through the world's RequeueSavedGuest. The fake hands back the same id,
    // which lets the second record match the first byte for byte.
    b.ResolveLoadedLinks();
    EXPECT_EQ(b.GetCellX(), 3);
    EXPECT_EQ(b.GetLevel(), 2);
    EXPECT_EQ(b.GetStoredCoins(), 77);
    EXPECT_EQ(b.GetClosedUntil(), Now() + 10);
    EXPECT_EQ(b.GetCapacityBonus(), 3);
    EXPECT_EQ(b.GetItemUseCount(9), 3);
    EXPECT_EQ(b.GetItemUseCount(12), 5);
    EXPECT_EQ(b.GetExtraValues(), std::vector<uint64_t>{0x0102030405060708ull});
    EXPECT_EQ(b.GetSideQueue(3).GetAhead(33), 32u);
    EXPECT_EQ(b.CountQueuedVisitors(), 3u);

    std::vector<uint8_t> again(b.GetSaveSize());
    ASSERT_TRUE(b.Save(again.data(), uint32_t(again.size())));
    // Comparing whole records also covers saved values that the getters above do not ask about.
    EXPECT_EQ(again, record);
}

TEST_F(BuildingTest, QueuedGuestsAreCountedOverEverySideAsTheyJoinAndLeave) {
    CTestBuilding b(0);
    b.SetSavable(true);
    // One guest on side 0 and eight (2 to 9) on side 2 make 9. The failed removal from side 0 must
    // not lower the total.
    b.GetSideQueue(0).Push(1);
    for (uint32_t id = 2; id <= 9; ++id) b.GetSideQueue(2).Push(id);  // past the room it starts with
    EXPECT_EQ(b.CountQueuedVisitors(), 9u);
    EXPECT_TRUE(b.GetSideQueue(2).Remove(5));
    EXPECT_FALSE(b.GetSideQueue(0).Remove(5));
    EXPECT_EQ(b.CountQueuedVisitors(), 8u);
    std::vector<uint8_t> record(b.GetSaveSize());
    ASSERT_TRUE(b.Save(record.data(), uint32_t(record.size())));
    EXPECT_EQ(record[12 + 40], 1);           // side 0 count
    EXPECT_EQ(record[12 + 48], 7);           // side 2 count
    SVisitorQueue copy = b.GetSideQueue(2);  // a queue of its own, counted nowhere
    copy.Push(10);
    EXPECT_EQ(b.CountQueuedVisitors(), 8u);
    b.ReleaseVisitorQueues();
    EXPECT_EQ(b.CountQueuedVisitors(), 0u);
    // With the queues empty and no items or extra values, just the front part and the fixed fields
    // remain.
    EXPECT_EQ(b.GetSaveSize(), 12u + 72u);
}

TEST_F(BuildingTest, LoadRefusesOtherVersionsAndShortRecords) {
    CTestBuilding a(0);
    a.AddItemUseCount(1, 1);
    std::vector<uint8_t> record(a.GetSaveSize());
    ASSERT_TRUE(a.Save(record.data(), uint32_t(record.size())));

    CTestBuilding b(0);
    EXPECT_FALSE(b.Load(record.data(), uint32_t(record.size()) - 1));  // the item entry is cut off
    // 40 bytes end inside the fixed fields, before the lists are reached.
    EXPECT_FALSE(b.Load(record.data(), 40));
    // The record has its full length again, so the changed version byte alone must cause the
    // refusal.
    record[12] = 2;
    EXPECT_FALSE(b.Load(record.data(), uint32_t(record.size())));
}
