/*
 * Exercises the world manager through its free functions: floor prices and growth, placing and
 * removing objects, day phases, item finds, reachability and picking. The tests share one global
 * world, which the WorldTest fixture resets around each of them. Many follow the same path: place
 * objects on a floor, run UpdateWorld with a chosen time step, then read the grid, the lookups or
 * the world state. An object added to a floor is left to the world, while one that was refused or
 * taken off again is deleted by the test.
 */
#include "world/world_manager.h"

#include <gtest/gtest.h>

#include "buildings/fixed_pieces.h"
#include "engine/event_manager.h"
#include "gamedata/player_profile.h"
#include "test_objects.h"
#include "world/building_access.h"
#include "world/map_object.h"
#include "world/map_object_factory.h"
#include "world/map_view.h"
#include "world/npc_object.h"
#include "world_test_fixture.h"

namespace {
// Places a plain building and returns it, or frees it and returns null when the floor refuses it,
// so callers never delete the result themselves unless they take it off the floor.
CTestObject* Place(uint32_t floor, int32_t x, int32_t y, int32_t w = 1, int32_t d = 1) {
    auto* o = new CTestObject(kMapObjectBuilding, w, d);
    o->SetGridPosition(x, y);
    if (!AddObjectToFloor(floor, o)) {
        delete o;
        return nullptr;
    }
    return o;
}
}  // namespace

TEST(FloorExpansionTable, SizesCostsAndCaps) {
    struct Case {
        int32_t level, width, height, cost, cap;
    };
    const Case cases[] = {
        {0, 5, 5, 0, 5000},
        {1, 6, 5, 500, 7000},
        {3, 7, 6, 3000, 12000},
        {4, 7, 7, 5000, 15000},
        {10, 10, 10, 55500, 166500},
        {29, 20, 19, 1872000, 5616000},
        {48, 29, 29, 24314000, 72942000},
        {49, 30, 29, 36160000, 108480000},
    };
    for (const Case& c : cases) {
        const SFloorExpansionRow& r = kFloorExpansionTable[c.level];
        EXPECT_EQ(r.width, c.width) << c.level;
        EXPECT_EQ(r.height, c.height) << c.level;
        EXPECT_EQ(r.cost, c.cost) << c.level;
        EXPECT_EQ(r.moneyCap, c.cap) << c.level;
    }
    // From level 4 on the cap is three times the cost, as in 3 * 5000 = 15000. Level 3 breaks the
    // pattern with a cost of 3000 and a cap of 12000, so the loop cannot start lower.
    for (int32_t level = 4; level < kFloorLevelCount; ++level)
        EXPECT_EQ(kFloorExpansionTable[level].moneyCap, 3 * kFloorExpansionTable[level].cost) << level;
    // Levels on either side of the table's 0 to 49 must give 0 instead of reading past its ends.
    EXPECT_EQ(GetMoneyCap(50), 0);
    EXPECT_EQ(GetMoneyCap(-1), 0);
}

TEST_F(WorldTest, ExpansionPricesAndRefusals) {
    EXPECT_EQ(GetExpansionPrice(0, 0), 500);
    // The same step from level 0 costs 100000 more on floor 2 than on floor 0.
    EXPECT_EQ(GetExpansionPrice(2, 0), 500 + 100000);
    // Level 49 is the last row, so there is nothing further to buy.
    EXPECT_EQ(GetExpansionPrice(0, 49), kNoExpansionPrice);
    EXPECT_EQ(GetExpansionPrice(10, 0), kNoExpansionPrice);
    int32_t w = 0, h = 0;
    EXPECT_TRUE(GetNextExpansionSize(48, &w, &h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 29);
    EXPECT_FALSE(GetNextExpansionSize(49, &w, &h));
    EXPECT_EQ(GetNewFloorPrice(3), 450000);
    EXPECT_EQ(GetNewFloorPrice(10), kNoNewFloorPrice);
    EXPECT_EQ(GetFloorWidth(5), 10);  // a missing floor reads as 10 x 10
    EXPECT_EQ(GetFloorHeight(5), 10);
}

TEST_F(WorldTest, BuyingAnExpansionTakesTheMoneyAndGrowsTheFloor) {
    // AddMoney takes a signed change, so this sets the balance to exactly 499, one short of the
    // price of 500. The single coin added later tests that the exact price is enough.
    AddMoney(499 - static_cast<int32_t>(GetMoney()));
    EXPECT_FALSE(BuyFloorExpansion(0));
    EXPECT_EQ(GetHotelLevel(), 0);
    AddMoney(1);
    ASSERT_TRUE(BuyFloorExpansion(0));
    EXPECT_EQ(GetMoney(), 0u);
    EXPECT_EQ(GetHotelLevel(), 1);
    EXPECT_EQ(GetWorldState().floor0Level, 1u);
    EXPECT_EQ(GetFloorWidth(0), 6);
    EXPECT_FALSE(BuyFloorExpansion(3));  // no such floor
    // Jumps to the last level and adds plenty of money, so that the refusal comes from the level
    // and not from the balance.
    GetFloor(0)->level = 49;
    AddMoney(100000000);
    EXPECT_FALSE(BuyFloorExpansion(0));
    EXPECT_TRUE(IsHotelFullyExpanded());
}

TEST_F(WorldTest, SelectFloorCreatesUpToEightFloors) {
    // Selecting floor 2 with creation on also makes the floors below it, giving three in all.
    SelectFloor(2, true);
    EXPECT_EQ(GetFloorCount(), 3u);
    EXPECT_EQ(GetCurrentFloorIndex(), 2u);
    // Index 9 is brought down to 7, the last of the eight floors.
    SelectFloor(9, true);
    EXPECT_EQ(GetFloorCount(), 8u);
    EXPECT_EQ(GetCurrentFloorIndex(), 7u);
    SelectFloor(11, true);
    EXPECT_EQ(GetCurrentFloorIndex(), 7u);
    SelectFloor(3, false);
    EXPECT_EQ(GetCurrentFloorIndex(), 3u);
    EXPECT_EQ(GetFloor(8), nullptr);
    // Comparing addresses shows that an index without a floor yields floor 0's own list, not an
    // empty one.
    EXPECT_EQ(&GetFloorObjects(20), &GetFloorObjects(0));
}

TEST_F(WorldTest, BuildingIndexFindsExactCellsOnly) {
    CTestObject* a = Place(0, 2, 3);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(FindBuildingAt(0, 2, 3), a);
    EXPECT_EQ(FindBuildingAt(0, 2, 3 + 256), nullptr);  // same 8-bit key, other cell
    EXPECT_EQ(FindBuildingAt(1, 2, 3), nullptr);
    EXPECT_TRUE(IsObjectIndexed(a));
    EXPECT_EQ(a->GetFloor(), 0);
    // The flag alone hides the building from the lookup; no UpdateWorld has run yet.
    a->SetRemoved(true);
    EXPECT_EQ(FindBuildingAt(0, 2, 3), nullptr);
}

TEST_F(WorldTest, PlacingOnAnIndexedCellReplacesTheOldBuilding) {
    CTestObject* old = Place(0, 2, 2, 2, 2);
    // The id is kept because the old object is deleted during UpdateWorld, after which its pointer
    // must not be used.
    const uint32_t oldId = old->GetId();
    // The old building covers (2, 2) to (3, 3) and the new one only (2, 2), so (3, 3) shows
    // whether the whole old footprint was cleared.
    CTestObject* fresh = Place(0, 2, 2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(FindBuildingAt(0, 2, 2), fresh);
    SFloor* floor = GetFloor(0);
    EXPECT_EQ(floor->grid.GetCell(3, 3), kCellFree);  // the old footprint is gone
    EXPECT_EQ(floor->grid.GetCell(2, 2), kCellBlocked);
    UpdateWorld(0.01f);
    EXPECT_EQ(CMapObject::FindById(oldId), nullptr);
    EXPECT_EQ(floor->objects.size(), 1u);
    EXPECT_EQ(floor->grid.GetCell(2, 2), kCellBlocked);  // the new one keeps its cell
}

TEST_F(WorldTest, AFailedPlacementReplacesNothing) {
    CTestObject* old = Place(0, 49, 3);
    ASSERT_NE(old, nullptr);
    auto* wide = new CTestObject(kMapObjectBuilding, 2, 1);
    wide->SetGridPosition(49, 3);  // would run past x = 49
    EXPECT_FALSE(AddObjectToFloor(0, wide));
    delete wide;
    EXPECT_EQ(FindBuildingAt(0, 49, 3), old);
    EXPECT_FALSE(old->IsRemoved());
    EXPECT_EQ(GetFloor(0)->grid.GetCell(49, 3), kCellBlocked);
    // With 50 cells to a row, the cell (50, 3) would flatten to 50 + 3 * 50 = 200, which is also
    // (0, 4). This checks that nothing spilled into the next row.
    EXPECT_EQ(GetFloor(0)->grid.GetCell(0, 4), kCellFree);
    EXPECT_FALSE(AddObjectToFloor(4, old));  // a missing floor
}

TEST_F(WorldTest, DeletingAFlaggedBuildingFreesItsCells) {
    CTestObject* b = Place(0, 1, 1, 2, 2);
    const uint32_t id = b->GetId();
    b->removeOnUpdate = true;
    // One call both updates the building, which flags itself, and then deletes it and frees its
    // four cells.
    UpdateWorld(0.01f);
    EXPECT_EQ(CMapObject::FindById(id), nullptr);
    EXPECT_EQ(FindBuildingAt(0, 1, 1), nullptr);
    EXPECT_FALSE(GetFloor(0)->grid.IsAreaOccupied(1, 1, 2, 2));
    EXPECT_TRUE(GetFloor(0)->objects.empty());
}

TEST_F(WorldTest, RemovingFromAFloorKeepsTheObject) {
    CTestObject* b = Place(0, 1, 1);
    auto* guest = new CTestObject(kMapObjectNPC);
    guest->SetGridPosition(3, 3);
    ASSERT_TRUE(AddObjectToFloor(0, guest));
    EXPECT_TRUE(IsNPCRegistered(guest));
    EXPECT_EQ(FindNPCAt(0, 3, 3), guest);
    EXPECT_EQ(CountGuests(), 1u);
    EXPECT_TRUE(RemoveObjectFromFloor(0, guest));
    EXPECT_FALSE(IsNPCRegistered(guest));
    EXPECT_TRUE(RemoveObjectFromFloor(0, b));
    EXPECT_EQ(GetFloor(0)->grid.GetCell(1, 1), kCellFree);
    // A second removal finds nothing on the floor and reports false.
    EXPECT_FALSE(RemoveObjectFromFloor(0, b));
    // Removal hands both objects back, so the test has to delete them.
    delete guest;
    delete b;
}

TEST_F(WorldTest, EveryObjectIsUpdatedAndFlaggedGuestsLeaveTheSet) {
    auto* guest = new CTestObject(kMapObjectNPC);
    ASSERT_TRUE(AddObjectToFloor(0, guest));
    CTestObject* b = Place(0, 1, 1);
    UpdateWorld(0.1f);
    EXPECT_EQ(guest->updates, 1);
    EXPECT_EQ(b->updates, 1);
    guest->removeOnUpdate = true;
    // The guest flags itself in this update and is gone by the end of the same call, leaving only
    // the building.
    UpdateWorld(0.1f);
    EXPECT_EQ(CountGuests(), 0u);
    EXPECT_EQ(GetFloor(0)->objects.size(), 1u);
}

TEST_F(WorldTest, DayPhasesLast60_60_15_60Seconds) {
    // Messages already queued are counted first, so that only the ones added by the phases are
    // compared.
    const size_t queued = GetQueuedMessageCount();
    struct Step {
        float seconds;
        uint8_t phase;
    };
    // Elapsed time at which each phase is expected (0.25 s steps, checked just after).
    const Step steps[] = {{59.75f, 0},  {60.25f, 1},  {119.75f, 1}, {120.25f, 2},
                          {134.75f, 2}, {135.25f, 3}, {194.75f, 3}, {195.25f, 0}};
    float elapsed = 0;
    for (const Step& s : steps) {
        // The half-step margin keeps the loop from taking a step too many: for 59.75 it goes on at
        // 59.5, since 59.625 is less, and stops at 59.75. The phases therefore change at 60, 120,
        // 135 and 195 seconds.
        while (elapsed + 0.125f < s.seconds) {
            UpdateWorld(0.25f);
            elapsed += 0.25f;
        }
        EXPECT_EQ(GetWorldState().dayPhase, s.phase) << s.seconds;
    }
    EXPECT_EQ(GetQueuedMessageCount(), queued + 1);  // one new day

    SetWorldPaused(true);
    const float timer = GetWorldState().phaseTimer;
    // While paused, even a 30 second step must leave the phase timer as it was.
    UpdateWorld(30.0f);
    EXPECT_EQ(GetWorldState().phaseTimer, timer);
}

TEST_F(WorldTest, AmbientColourBlendsOverTheFirstFiveSecondsOfAPhase) {
    GetWorldState().dayPhase = 1;
    // The timer counts down from 60, so 57.5 means 2.5 of the 5 blending seconds have passed and
    // the blue value is (1.0 + 0.7) / 2 = 0.85.
    GetWorldState().phaseTimer = 57.5f + 0.0f;
    // A zero step recomputes the colour without moving the timer.
    UpdateWorld(0.0f);
    const float* c = GetAmbientColour();
    EXPECT_NEAR(c[2], (1.0f + 0.7f) / 2, 1e-5f);  // halfway from day to evening
    GetWorldState().phaseTimer = 30.0f;
    UpdateWorld(0.0f);
    EXPECT_FLOAT_EQ(GetAmbientColour()[2], 0.7f);
}

TEST_F(WorldTest, ItemFindChanceHasACooldown) {
    GetWorldState().itemFindCooldown = 0.5f;
    EXPECT_FALSE(ConsumeItemFindChance());
    // One second outlasts the 0.5 second cooldown. The success that follows restarts it, so the
    // very next call is refused and leaves the full cooldown in place.
    UpdateWorld(1.0f);
    EXPECT_TRUE(ConsumeItemFindChance());
    EXPECT_FALSE(ConsumeItemFindChance());
    EXPECT_FLOAT_EQ(GetWorldState().itemFindCooldown, kItemFindCooldownSeconds);
}

TEST_F(WorldTest, StreetShopsAreTouchedOnTheirOwnTiles) {
    // Aims a touch 55 units above the tile's screen point, scaled by the camera zoom so that it
    // holds at other zooms.
    auto centre = [](int32_t x, int32_t y) {
        SWorldPoint p = TileToScreen(x, y, 0);
        return SWorldPoint{p.x, p.y - 55.0f * GetCameraZoom()};
    };
    SWorldPoint shop = centre(-2, 0);
    EXPECT_TRUE(IsTouchOnItemShop(shop.x, shop.y));
    SWorldPoint agency = centre(-2, 5);
    EXPECT_TRUE(IsTouchOnTourAgency(agency.x, agency.y));
    // The tile (2, 2) lies on the floor itself, so none of the street buildings may claim it.
    SWorldPoint inside = centre(2, 2);
    EXPECT_FALSE(IsTouchOnItemShop(inside.x, inside.y));
    EXPECT_FALSE(IsTouchOnTourAgency(inside.x, inside.y));
    EXPECT_FALSE(IsTouchOnGameStudio(inside.x, inside.y));
}

TEST_F(WorldTest, BuildingsWalledOffFromTheEntranceAreClosed) {
    auto* shop = new CItemShop();
    shop->SetGridPosition(3, 3);
    shop->SetSavable(true);
    ASSERT_TRUE(AddObjectToFloor(0, shop));
    // Blocks all four neighbours of (3, 3); paths have no diagonal steps, so the shop is cut off.
    for (const SPathCell& c : std::initializer_list<SPathCell>{{2, 3}, {4, 3}, {3, 2}, {3, 4}}) {
        GetFloor(0)->grid.SetCell(c.x, c.y, kCellBlocked);
    }
    RefreshFloorReachability(0);
    EXPECT_FALSE(shop->IsOpen());
    // Opening one side is enough to let a path through again.
    GetFloor(0)->grid.SetCell(3, 4, kCellFree);
    UpdateWorld(0.6f);  // the half-second refresh of the floor on screen
    EXPECT_TRUE(shop->IsOpen());
}

TEST_F(WorldTest, PickingPrefersGuestsThenTheDeeperBuilding) {
    // Two buildings answer a touch on their cell; the guest standing there wins over both.
    class CWideHit : public CTestObject {
    public:
        CWideHit() : CTestObject(kMapObjectBuilding) {}
        // Accepting every touch makes both buildings candidates at (2, 2), so only their depth
        // decides between them.
        bool HitTest(int32_t, int32_t, float, float) override { return true; }
    };
    auto* near = new CWideHit();
    near->SetGridPosition(1, 1);
    auto* deep = new CWideHit();
    deep->SetGridPosition(1, 2);
    ASSERT_TRUE(AddObjectToFloor(0, deep));
    ASSERT_TRUE(AddObjectToFloor(0, near));
    const SWorldPoint touch = TileToScreen(2, 2, 0);
    EXPECT_EQ(PickObjectAt(false, touch.x, touch.y - 20), near);  // greater depth (nearer) wins
    auto* guest = new CTestObject(kMapObjectNPC);
    guest->SetGridPosition(2, 2);
    ASSERT_TRUE(AddObjectToFloor(0, guest));
    EXPECT_EQ(PickObjectAt(false, touch.x, touch.y - 20), guest);
    // Passing true leaves guests out, so the building is returned although the guest still stands
    // there.
    EXPECT_EQ(PickObjectAt(true, touch.x, touch.y - 20), near);
}

TEST_F(WorldTest, BuildingsOnTheBuildingBaseAnswerTheWorldsQuestions) {
    // This building comes from the factory by its type, so the world's questions are put to a real
    // building class and not to the test object.
    CMapObject* shop = CreateMapObject(5, 3, 3, 0, false, 0);
    ASSERT_NE(shop, nullptr);
    shop->SetSavable(true);
    ASSERT_TRUE(AddObjectToFloor(0, shop));
    EXPECT_EQ(GetBuildingType(shop), 5);
    EXPECT_EQ(FindBuildingByType(5), shop);
    EXPECT_EQ(GetFloor(0)->grid.GetCell(3, 3), kCellBlocked);
    for (const SPathCell& c : std::initializer_list<SPathCell>{{2, 3}, {4, 3}, {3, 2}, {3, 4}})
        GetFloor(0)->grid.SetCell(c.x, c.y, kCellBlocked);
    RefreshFloorReachability(0);
    EXPECT_FALSE(IsBuildingOpen(shop));
}

TEST_F(WorldTest, CompanionsCountAndAnswerThroughTheirLeader) {
    auto* leader = new CNPCObject(0);
    auto* follower = new CNPCObject(0);
    leader->SetGridPosition(1, 1);
    follower->SetGridPosition(3, 3);
    // Once linked, the pair counts as one guest even though both are added to the floor.
    leader->LinkFollower(follower);
    ASSERT_TRUE(AddObjectToFloor(0, leader));
    ASSERT_TRUE(AddObjectToFloor(0, follower));
    EXPECT_EQ(CountGuests(), 1u);
    // The touch is aimed 30 units above the follower's own position, yet the pick must return the
    // leader.
    const SWorldPoint at = WorldToScreen({follower->GetWorldX(), follower->GetWorldY() - 30.0f});
    EXPECT_EQ(PickObjectAt(false, at.x, at.y), leader);
}
