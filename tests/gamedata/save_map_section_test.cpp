// The map section: its size, what it leaves out, the starter hotel for an empty ground
// floor, links to guests that are gone, the reception put back, and no save after a failed
// load.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "save_test_fixture.h"

namespace {

std::vector<uint8_t> SaveSection() {
    std::vector<uint8_t> bytes(GetMapSectionSize());
    EXPECT_TRUE(SaveMapSection(bytes.data(), bytes.size()));
    return bytes;
}

class MapSectionTest : public SaveTest {};

TEST_F(MapSectionTest, SizeCountsHeadersAndLiveRecordsOnly) {
    const uint32_t starter = GetMapSectionSize();
    // Five starter buildings of 12 + 8 bytes, each with a 4-byte record prefix.
    EXPECT_EQ(64u + 5 * 24u, starter);
    ASSERT_TRUE(AddFloor());
    ASSERT_TRUE(AddFloor());
    EXPECT_EQ(starter + 2 * 48u, GetMapSectionSize()) << "an empty upper floor still has its header";
    Place(1, 8, 2, 2)->SetRemoved(true);
    AddGuest(2, 1, 1, 0)->SetRemoved(true);
    EXPECT_EQ(starter + 2 * 48u, GetMapSectionSize());
    AddGuest(2, 1, 1, 0);
    EXPECT_EQ(starter + 2 * 48u + 4 + 24u, GetMapSectionSize());
    const std::vector<uint8_t> bytes = SaveSection();
    EXPECT_EQ(bytes.size(), GetMapSectionSize());
    std::vector<uint8_t> tooSmall(bytes.size() - 1);
    EXPECT_FALSE(SaveMapSection(tooSmall.data(), tooSmall.size()));
}

// Every floor lists its guests, then its buildings, each in the floor's list order, however
// the two are mixed in the list; what is read back here is the section's own layout.
class MapSectionLayoutTest : public MapSectionTest {
protected:
    // `misplaced` has one guest of the ground floor name floor 1 as its own, so that the
    // world's list of guests expects less room for the ground floor's guests than they take
    // and more for floor 1's.
    void CheckGuestsBeforeBuildings(bool misplaced) {
        ASSERT_TRUE(AddFloor());
        std::vector<uint32_t> guestSteps[2];
        std::vector<uint32_t> coins[2];
        for (const uint32_t f : {0u, 1u}) {
            for (CMapObject* o : GetFloorObjects(f)) {
                if (auto* b = dynamic_cast<CSaveTestBuilding*>(o); b && b->IsSavable()) coins[f].push_back(b->coins);
            }
            for (uint32_t i = 0; i < 3; ++i) {
                Place(f, 7, 6 + static_cast<int32_t>(i), 6)->coins = 100 * (f + 1) + i;
                coins[f].push_back(100 * (f + 1) + i);
                CSaveTestGuest* guest = AddGuest(f, 2, 2 + static_cast<int32_t>(i), 10 * (f + 1) + i);
                if (misplaced && f == 0 && i == 0) guest->SetFloor(1);
                guestSteps[f].push_back(10 * (f + 1) + i);
            }
        }
        Place(1, 8, 9, 9)->padding = 300;  // a record longer than the guests' records together
        coins[1].push_back(0);
        const std::vector<uint8_t> bytes = SaveSection();
        CByteReader r(bytes.data(), bytes.size());
        r.Skip(12);
        uint32_t guests = r.U32(), buildings = r.U32();
        r.Skip(kMapSectionHeaderSize - 20);
        for (const uint32_t f : {0u, 1u}) {
            if (f == 1) {
                r.Skip(4);
                guests = r.U32();
                buildings = r.U32();
                r.Skip(kFloorSectionHeaderSize - 12);
            }
            ASSERT_EQ(guestSteps[f].size(), guests) << "floor " << f;
            ASSERT_EQ(coins[f].size(), buildings) << "floor " << f;
            for (uint32_t step : guestSteps[f]) {
                ASSERT_EQ(kMapObjectPositionSize + 12, r.U32());
                r.Skip(kMapObjectPositionSize + 8);
                EXPECT_EQ(step, r.U32()) << "floor " << f;
            }
            for (uint32_t c : coins[f]) {
                r.U16();  // type
                const uint16_t size = r.U16();
                r.Skip(kMapObjectPositionSize);
                EXPECT_EQ(c, r.U32()) << "floor " << f;
                r.Skip(size - kMapObjectPositionSize - 4);
            }
        }
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(0u, r.Remaining());
    }
};

TEST_F(MapSectionLayoutTest, EachFloorHoldsItsGuestsBeforeItsBuildingsInListOrder) {
    CheckGuestsBeforeBuildings(false);
}

TEST_F(MapSectionLayoutTest, GuestsComeFirstEvenWhenAGuestNamesAnotherFloorAsItsOwn) {
    CheckGuestsBeforeBuildings(true);
}

TEST_F(MapSectionTest, GroundFloorWithoutBuildingsDoesNotSave) {
    ClearWorld();
    ResetWorld();
    std::vector<uint8_t> bytes(GetMapSectionSize());
    EXPECT_FALSE(SaveMapSection(bytes.data(), bytes.size()));
}

TEST_F(MapSectionTest, EmptyGroundFloorLoadsAsTheStarterHotel) {
    std::vector<uint8_t> empty(64, 0);
    empty[0] = 1;   // version
    empty[25] = 1;  // one floor
    ASSERT_TRUE(LoadMapSection(empty.data(), empty.size(), false));
    const std::string world = DescribeWorld();
    for (const char* b : {"B0 1,1 f0", "B0 1,2 f0", "B1 4,1 f0", "B5 3,1 f1", "B3 -1,3 f0"}) {
        EXPECT_NE(world.find(b), std::string::npos) << b;
    }
    for (CMapObject* o : GetFloorObjects(0)) {
        auto* b = dynamic_cast<CSaveTestBuilding*>(o);
        if (b && b->IsSavable()) {
            EXPECT_EQ(b->type == kReceptionType ? 0u : 1u, b->incomeClocks);
        }
    }
}

TEST_F(MapSectionTest, LinksToMissingGuestsAreDropped) {
    CSaveTestBuilding* room = Place(0, kRoomType, 6, 6);
    CSaveTestGuest* gone = AddGuest(0, 6, 7, 2);
    CSaveTestGuest* follower = AddGuest(0, 5, 5, 1, gone);
    room->occupantId = gone->GetId();
    gone->SetRemoved(true);
    (void)follower;
    const std::vector<uint8_t> bytes = SaveSection();
    ASSERT_TRUE(LoadMapSection(bytes.data(), bytes.size(), false));
    EXPECT_NE(DescribeWorld().find("B50 6,6 f0 c0 occ none"), std::string::npos);
    EXPECT_EQ(DescribeWorld().find(" G "), std::string::npos) << "a companion without its leader goes";
}

TEST_F(MapSectionTest, MissingReceptionIsPutBack) {
    for (CMapObject* o : GetFloorObjects(0)) {
        if (auto* b = dynamic_cast<CSaveTestBuilding*>(o); b && b->type == kReceptionType) b->SetSavable(false);
    }
    const std::vector<uint8_t> bytes = SaveSection();
    ASSERT_TRUE(LoadMapSection(bytes.data(), bytes.size(), false));
    CMapObject* reception = FindBuildingAt(0, kReceptionCellX, kReceptionCellY);
    ASSERT_NE(nullptr, reception);
    EXPECT_EQ(kReceptionType, static_cast<CSaveTestBuilding*>(reception)->type);
    EXPECT_TRUE(reception->IsSavable());
}

TEST_F(MapSectionTest, VisitDropsWhatTheOwnHotelWouldRefuse) {
    AddGuest(0, 2, 2, 500);  // a script step the guest refuses to load
    Place(0, kUnknownBuildingType, 7, 7);
    const std::vector<uint8_t> bytes = SaveSection();
    const std::string before = DescribeWorld();
    EXPECT_FALSE(LoadMapSection(bytes.data(), bytes.size(), false));
    EXPECT_EQ(DescribeWorld(), before) << "a refused section never reaches the world";
    ASSERT_TRUE(LoadMapSection(bytes.data(), bytes.size(), true));
    EXPECT_EQ(DescribeWorld().find("B999"), std::string::npos);
    EXPECT_EQ(DescribeWorld().find(" G "), std::string::npos);
}

TEST_F(MapSectionTest, FailedLoadRefusesSavingUntilAMapLoads) {
    const std::vector<uint8_t> good = SaveSection();
    std::vector<uint8_t> bad = good;
    bad[0] = 2;
    EXPECT_FALSE(LoadMapSection(bad.data(), bad.size(), false));
    EXPECT_TRUE(HasMapLoadFailed());
    std::vector<uint8_t> out(GetMapSectionSize());
    EXPECT_FALSE(SaveMapSection(out.data(), out.size()));
    EXPECT_FALSE(SaveGame(false));
    WaitForSave();
    ASSERT_TRUE(LoadMapSection(good.data(), good.size(), false));
    EXPECT_TRUE(SaveGame(false));
    WaitForSave();
}

// Only a count above 1 names upper floors: 0 is the ground floor alone, as 1 is.
TEST_F(MapSectionTest, FloorCountZeroLoadsAsOneFloor) {
    Place(0, 7, 5, 5)->coins = 42;
    std::vector<uint8_t> bytes = SaveSection();
    const std::string before = DescribeWorld();
    bytes[25] = 0;
    NewGame();
    ASSERT_TRUE(LoadMapSection(bytes.data(), bytes.size(), false));
    EXPECT_EQ(1u, GetFloorCount());
    EXPECT_EQ(before, DescribeWorld());
}

TEST_F(MapSectionTest, LoadedHeaderValuesAreBroughtIntoRange) {
    std::vector<uint8_t> bytes = SaveSection();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(&bytes[8], &nan, 4);  // item-find cooldown
    bytes[4] = 200;                   // floor 0 level
    bytes[24] = 9;                    // day phase
    bytes[26] = 7;                    // fast service
    bytes[27] = 250;                  // inventory slot upgrades
    const float huge = 1e30f;
    std::memcpy(&bytes[28], &huge, 4);  // phase timer
    ASSERT_TRUE(LoadMapSection(bytes.data(), bytes.size(), false));
    const SWorldState& s = GetWorldState();
    EXPECT_EQ(kFloorLevelCount - 1, GetFloor(0)->level);
    EXPECT_LE(s.dayPhase, 3);
    EXPECT_EQ(1, s.fastService);
    EXPECT_LE(s.inventorySlotUpgrades, kInventoryMaxExpansions);
    EXPECT_GE(s.itemFindCooldown, 0.0f);
    EXPECT_LE(s.phaseTimer, kDayPhaseSeconds);
}

}  // namespace
