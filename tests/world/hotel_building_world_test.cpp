/*
 * Checks that the building world interface gives answers that match the real hotel state. The
 * first fixture asks the interface directly about money, buildings and paths. The second installs
 * it as the current building world, so that shops and guests reach each other through it, and then
 * covers queues restored from saved ids and a shop that is deleted while guests still use it.
 */
#include "world/hotel_building_world.h"

#include "test_objects.h"
#include "tests/world/npc_test_support.h"
#include "world/building_world.h"
#include "world_test_fixture.h"

namespace {

class HotelBuildingWorldTest : public WorldTest {};

TEST_F(HotelBuildingWorldTest, AnswersFromTheWorldManager) {
    IBuildingWorld* world = GetHotelBuildingWorld();
    EXPECT_EQ(static_cast<uint32_t>(GetMoneyCap(GetHotelLevel())), world->GetMoneyCap());

    auto* block = new CTestObject(kMapObjectBuilding);
    block->SetGridPosition(2, 2);
    ASSERT_TRUE(world->AddObjectToFloor(0, block));
    EXPECT_EQ(block, world->FindBuildingAt(0, 2, 2));
    EXPECT_EQ(nullptr, world->FindBuildingAt(0, 3, 3));
    EXPECT_EQ(nullptr, world->FindBuildingAt(7, 2, 2));  // no such floor

    std::vector<SGridCell> path;
    ASSERT_TRUE(world->FindPath(0, {0, 0}, {4, 4}, &path));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(4, path.back().x);
    EXPECT_EQ(4, path.back().y);
    // The straight diagonal from (0, 0) to (4, 4) would cross (2, 2), so this shows that the
    // placed block really closes its cell.
    for (const SGridCell& c : path) EXPECT_FALSE(c.x == 2 && c.y == 2);  // around the building
    EXPECT_FALSE(world->FindPath(9, {0, 0}, {1, 1}, &path));
}

}  // namespace

// The guest questions, answered from real guests on the floors.
namespace {
class HotelGuestAnswersTest : public NPCTest {
protected:
    void SetUp() override {
        NPCTest::SetUp();
        // Installed after the base set-up, so GetBuildingWorld() answers from the hotel throughout
        // the test body.
        SetBuildingWorld(GetHotelBuildingWorld());
    }
    void TearDown() override {
        // The objects are cleared while the hotel world is still installed, and only then is the
        // pointer reset.
        ClearWorld();
        SetBuildingWorld(nullptr);
        NPCTest::TearDown();
    }
};

TEST_F(HotelGuestAnswersTest, FindsGuestsByCellAndRequeuesThemBySavedId) {
    IBuildingWorld& world = GetBuildingWorld();
    auto* shop = Place(new CTestShop(), 0, 4, 4);
    CNPCObject* g = AddGuest(0, 0, 2, 2);
    EXPECT_TRUE(world.IsGuestAt(0, 2, 2));
    EXPECT_FALSE(world.IsGuestAt(0, 3, 2));
    EXPECT_FALSE(world.IsGuestAt(5, 2, 2));  // no such floor

    // A saved queue restored through the building: the guest joins once, unknown ids not.
    const uint32_t saved[] = {g->GetSavedId(), 987654, g->GetSavedId()};
    shop->GetSideQueue(1).Restore(saved, 3, shop->GetId(), 1);
    EXPECT_EQ(shop->GetSideQueue(1).Count(), 1u);
    EXPECT_EQ(g->GetQueueBuildingId(), shop->GetId());
    EXPECT_EQ(g->GetQueueSide(), 1);

    // A removed guest still stands on the floor's list until the next update, but no longer counts
    // as being in its cell.
    g->SetRemoved(true);
    EXPECT_FALSE(world.IsGuestAt(0, 2, 2));
}

TEST_F(HotelGuestAnswersTest, ABuildingThatGoesAwayRemovesItsQueueAndItsStandingGuests) {
    auto* shop = Place(new CTestShop(), 0, 4, 4);
    CNPCObject* queued = AddGuest(0, 0, 4, 5);
    CNPCObject* standing = AddGuest(1, 0, 4, 4);
    queued->AddQueueAtBuilding(4, 4, shop->GetType(), 0, false, true);
    queued->StartNextCommand();
    standing->AddSetOnBuilding(1);
    standing->AddSetDrawInFront(1);
    standing->AddWait(10);
    // One start has to carry the guest through both set commands, since their effects are checked
    // at once. The long wait then keeps the guest in place.
    standing->StartNextCommand();
    ASSERT_EQ(shop->CountQueuedVisitors(), 1u);
    ASSERT_EQ(standing->GetStandingBuildingId(), shop->GetId());
    EXPECT_TRUE(standing->IsDrawnByBuilding());
    EXPECT_TRUE(GetBuildingWorld().IsGuestDrawnInFront(standing->GetId()));
    EXPECT_FALSE(GetBuildingWorld().IsGuestDrawnInFront(queued->GetId()));

    // Sold: off the floor, unloaded and deleted before the guests' next update.
    ASSERT_TRUE(RemoveObjectFromFloor(0, shop));
    shop->UnloadGraphics();
    shop->ReleaseVisitorQueues();
    delete shop;
    EXPECT_TRUE(queued->IsRemoved());
    EXPECT_TRUE(standing->IsRemoved());
    // Ids of 0 mean no building. They must be reset by now, because the shop they named has
    // already been freed.
    EXPECT_EQ(queued->GetQueueBuildingId(), 0u);
    EXPECT_EQ(standing->GetStandingBuildingId(), 0u);
    EXPECT_FALSE(standing->IsDrawnByBuilding());
    Run(0.1f);  // the world deletes both without reaching back to the shop
    EXPECT_EQ(CountGuests(), 0u);
}
}  // namespace
