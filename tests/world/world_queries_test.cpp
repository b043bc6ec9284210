#include <gtest/gtest.h>

#include <cstdlib>

#include "buildings/fixed_pieces.h"
#include "gamedata/player_profile.h"
#include "test_objects.h"
#include "world/building_access.h"
#include "world/npc_world.h"
#include "world_test_fixture.h"

namespace {
// A building whose facts the test sets directly.
class CFactsBuilding : public CTestObject, public IBuildingFacts {
public:
    explicit CFactsBuilding(int32_t t) : CTestObject(kMapObjectBuilding), type(t) {}
    int32_t GetType() const override { return type; }
    bool IsOpen() const override { return open; }
    void SetOpen(bool o) override { open = o; }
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

    int32_t type;
    bool open = true, closedLong = false, decoration = false, room = false, occupied = false, visitable = true;
    uint32_t buildLeft = 0, upgradeLeft = 0;
    int32_t appeal = 0, value = 0, queue = 0;
};

CFactsBuilding* Add(uint32_t floor, int32_t type, int32_t x, int32_t y) {
    auto* b = new CFactsBuilding(type);
    b->SetGridPosition(x, y);
    EXPECT_TRUE(AddObjectToFloor(floor, b));
    return b;
}

CTestObject* AddGuest(uint32_t floor) {
    auto* g = new CTestObject(kMapObjectNPC);
    g->SetGridPosition(0, 2);
    EXPECT_TRUE(AddObjectToFloor(floor, g));
    return g;
}
}  // namespace

TEST_F(WorldTest, ALaterShopOfTheSameTypeReplacesTheCandidateOneTimeInThree) {
    CFactsBuilding* first = Add(0, 7, 1, 1);
    CFactsBuilding* second = Add(0, 7, 3, 3);
    CTestObject* guest = AddGuest(0);
    CMapObject* out[4];
    int32_t queues[4];
    srand(11);
    int replaced = 0;
    const int trials = 3000;
    for (int i = 0; i < trials; ++i) {
        ASSERT_EQ(FindVisitCandidates(guest, true, out, queues, 4), 1u);
        if (out[0] == second) ++replaced;
    }
    EXPECT_NEAR(static_cast<double>(replaced) / trials, 1.0 / 3, 0.03);
    first->queue = 2;
    second->queue = 1;  // a strictly shorter queue always wins
    ASSERT_EQ(FindVisitCandidates(guest, true, out, queues, 4), 1u);
    EXPECT_EQ(out[0], second);
    EXPECT_EQ(queues[0], 1);
}

TEST_F(WorldTest, VisitCandidatesAreSearchedOutwardsFromTheGuestsFloor) {
    SelectFloor(3, true);
    Add(0, 10, 1, 1);
    Add(2, 11, 1, 1);
    Add(3, 12, 1, 1);
    Add(1, 13, 1, 1);
    CTestObject* guest = AddGuest(1);
    CMapObject* out[8];
    ASSERT_EQ(FindVisitCandidates(guest, true, out, nullptr, 8), 4u);
    const int32_t order[] = {13, 11, 10, 12};  // own floor, up, down, further up
    for (int i = 0; i < 4; ++i) EXPECT_EQ(GetBuildingType(out[i]), order[i]) << i;
    EXPECT_EQ(FindVisitCandidates(guest, true, out, nullptr, 2), 2u);  // full stops the search
    SetNearFloorSearch(true);
    EXPECT_EQ(FindVisitCandidates(guest, true, out, nullptr, 8), 1u);
}

TEST_F(WorldTest, GuestsVisitOnlyWorkingOpenShopsTheyCanPay) {
    CTestObject* guest = AddGuest(0);
    struct Case {
        void (*setup)(CFactsBuilding*);
        bool hasBudget, visits;
    };
    const Case cases[] = {
        {[](CFactsBuilding*) {}, true, true},
        {[](CFactsBuilding*) {}, false, false},
        {[](CFactsBuilding* b) { b->open = false; }, true, false},
        {[](CFactsBuilding* b) { b->buildLeft = 10; }, true, false},
        {[](CFactsBuilding* b) { b->upgradeLeft = 10; }, true, false},
        {[](CFactsBuilding* b) { b->closedLong = true; }, true, false},
        {[](CFactsBuilding* b) { b->room = true; }, true, false},
        {[](CFactsBuilding* b) { b->visitable = false; }, true, false},
        {[](CFactsBuilding* b) { b->type = 3; }, true, false},
        {[](CFactsBuilding* b) { b->SetRemoved(true); }, true, false},
    };
    for (const Case& c : cases) {
        CFactsBuilding shop(7);
        c.setup(&shop);
        EXPECT_EQ(CanGuestVisit(&shop, guest, c.hasBudget), c.visits) << &c - cases;
    }
}

TEST_F(WorldTest, PendingBuildingsAndFreeBuilders) {
    CFactsBuilding* building = Add(0, 7, 1, 1);
    CFactsBuilding* upgrading = Add(0, 8, 2, 1);
    Add(0, 9, 3, 1);
    building->buildLeft = 300;
    upgrading->upgradeLeft = 120;
    EXPECT_EQ(CountPendingBuildings(false), 0u);  // the cache, until refreshed
    EXPECT_EQ(CountPendingBuildings(true), 2u);
    EXPECT_EQ(GetFreeBuilderCount(false), GetBuilderCount() > 2 ? GetBuilderCount() - 2 : 0u);
    EXPECT_EQ(FindSoonestFinishingBuilding(), upgrading);
    uint32_t times[4];
    int32_t types[4];
    ASSERT_EQ(ListPendingBuildings(times, types, 4), 2u);
    EXPECT_EQ(times[0], 300u);
    EXPECT_EQ(types[1], 8);
    EXPECT_EQ(ListPendingBuildings(times, types, 1), 1u);
}

TEST_F(WorldTest, ReceptionQueueLengthCountsTheCheckInSide) {
    EXPECT_EQ(GetReceptionQueueLength(), 10u);  // no reception
    auto* reception = new CReception();
    reception->LoadGraphics();
    reception->SetGridPosition(-1, 3);
    reception->SetSavable(true);
    ASSERT_TRUE(AddObjectToFloor(0, reception));
    EXPECT_EQ(GetReceptionQueueLength(), 0u);
    reception->GetSideQueue(reception->ChooseSide(-1, 2)).Push(77);
    EXPECT_EQ(GetReceptionQueueLength(), 1u);
}
