/*
 * Checks the world's questions about buildings, namely pending work, free builders and automatic
 * coin collection. Each test adds CFactsBuilding objects, sets their public fields directly and
 * then asks the world, which reads them back through IBuildingFacts.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "buildings/fixed_pieces.h"
#include "gamedata/player_profile.h"
#include "test_objects.h"
#include "world/building_access.h"
#include "world_test_fixture.h"

namespace {
// A building whose facts the test sets directly.
class CFactsBuilding : public CTestObject, public IBuildingFacts {
public:
    explicit CFactsBuilding(int32_t t) : CTestObject(kMapObjectBuilding), type(t) {}
    int32_t GetType() const override { return type; }
    bool IsOpen() const override { return open; }
    void SetOpen(bool o) override { open = o; }
    // The remaining seconds are the only state, so setting buildLeft above 0 also makes the
    // building unfinished.
    bool IsConstructed() override { return buildLeft == 0; }
    bool IsUpgradeDone() override { return upgradeLeft == 0; }
    bool IsClosedLong() override { return closedLong; }
    uint32_t GetBuildSecondsLeft() override { return buildLeft; }
    uint32_t GetUpgradeSecondsLeft() override { return upgradeLeft; }
    bool IsAppealDecoration() override { return decoration; }
    int32_t GetAppeal() override { return appeal; }
    int32_t GetVisitValue() override { return value; }
    bool IsGuestRoom() override { return room; }
    bool IsOccupied() override { return occupied; }
    bool IsVisitable() override { return visitable; }
    int32_t CountQueuedVisitors() override { return queue; }
    bool HasCoinsReady() override { return coins; }
    void CollectCoins(bool) override {
        // Clearing the flag keeps a later tick from collecting this building again.
        coins = false;
        ++collected;
    }

    int32_t type;
    bool open = true, closedLong = false, decoration = false, room = false, occupied = false, visitable = true;
    uint32_t buildLeft = 0, upgradeLeft = 0;
    int32_t appeal = 0, value = 0, queue = 0;
    bool coins = false;
    int collected = 0;
};

CFactsBuilding* Add(uint32_t floor, int32_t type, int32_t x, int32_t y) {
    auto* b = new CFactsBuilding(type);
    b->SetGridPosition(x, y);
    EXPECT_TRUE(AddObjectToFloor(floor, b));
    return b;
}

}  // namespace

TEST_F(WorldTest, PendingBuildingsAndFreeBuilders) {
    CFactsBuilding* building = Add(0, 7, 1, 1);
    CFactsBuilding* upgrading = Add(0, 8, 2, 1);
    // This third building has no work pending and must be left out of every count below.
    Add(0, 9, 3, 1);
    building->buildLeft = 300;
    upgrading->upgradeLeft = 120;
    EXPECT_EQ(CountPendingBuildings(false), 0u);  // the cache, until refreshed
    EXPECT_EQ(CountPendingBuildings(true), 2u);
    // Each pending building takes one builder. The comparison avoids unsigned wrap: with one
    // builder the result is 0, not a huge number.
    EXPECT_EQ(GetFreeBuilderCount(false), GetBuilderCount() > 2 ? GetBuilderCount() - 2 : 0u);
    EXPECT_EQ(FindSoonestFinishingBuilding(), upgrading);
    uint32_t times[4];
    int32_t types[4];
    ASSERT_EQ(ListPendingBuildings(times, types, 4), 2u);
    EXPECT_EQ(times[0], 300u);
    // The list keeps the order of adding and is not sorted by time: 300 seconds comes before 120.
    EXPECT_EQ(types[1], 8);
    EXPECT_EQ(ListPendingBuildings(times, types, 1), 1u);
}

TEST_F(WorldTest, AutoCollectTakesOneBuildingPerTickUntilNoneIsLeft) {
    CFactsBuilding* a = Add(0, 7, 1, 1);
    CFactsBuilding* closed = Add(0, 7, 2, 1);
    CFactsBuilding* b = Add(0, 7, 3, 1);
    a->coins = closed->coins = b->coins = true;
    // It has coins but is closed, so only two of the three count and it is never collected.
    closed->open = false;
    EXPECT_EQ(CountBuildingsWithCoinsReady(), 2u);
    AddMoney(-static_cast<int32_t>(GetMoney()));  // below the money cap, which would end the run
    RequestAutoCollect();
    UpdateWorld(0.01f);
    // The sum is tested because either building may be taken first.
    EXPECT_EQ(a->collected + b->collected, 1);
    UpdateWorld(0.01f);  // the next tick is 0.05 s away
    EXPECT_EQ(a->collected + b->collected, 1);
    UpdateWorld(0.05f);
    EXPECT_EQ(a->collected + b->collected, 2);
    EXPECT_TRUE(IsAutoCollectRunning());
    // The run ends only on a tick that finds nothing, so one more update is needed after the last
    // collection.
    UpdateWorld(0.05f);
    EXPECT_FALSE(IsAutoCollectRunning());  // nothing left
    EXPECT_EQ(closed->collected, 0);
}
