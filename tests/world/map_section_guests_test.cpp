// Guests of the game itself through the map section: records, scripts in progress and
// companions come back after a save and a load, twice over (the second round trip
// works from ids the first load gave out).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/event_manager.h"
#include "gamedata/player_profile.h"
#include "world/base_building.h"
#include "world/guest_spawner.h"
#include "world/map_section.h"
#include "world/npc_command.h"
#include "world/npc_object.h"
#include "world/npc_world.h"
#include "world/world_manager.h"

namespace {

// Plain values only: the guests themselves are deleted between save and load and come back under
// new ids, so neither pointers nor ids could be compared.
struct SGuestView {
    uint32_t type;
    int32_t x, y;
    uint32_t commands;
    bool follower;
    bool hasCompanion;
};

// Goes through the floors and their lists in order. The tests compare by index, so a load that
// changed the order of the guests would fail too.
std::vector<SGuestView> Guests() {
    std::vector<SGuestView> out;
    for (const auto& floor : GetFloors())
        for (CMapObject* o : floor->objects)
            if (auto* g = dynamic_cast<CNPCObject*>(o); g && !g->IsRemoved())
                out.push_back({g->GetType(), g->GetCellX(), g->GetCellY(), g->GetCommandCount(), g->IsFollower(),
                               g->GetCompanion() != nullptr});
    return out;
}

bool RoundTrip() {
    std::vector<uint8_t> bytes(GetMapSectionSize());
    if (!SaveMapSection(bytes.data(), bytes.size())) return false;
    // The world is emptied in between, so the loaded state can come from the bytes only.
    ClearWorld();
    return LoadMapSection(bytes.data(), bytes.size(), false);
}

TEST(MapSectionGuests, ScriptsAndCompanionsSurviveTwoRoundTrips) {
    InitEventManager();
    ResetProfile();
    SetMapSectionOps(GameMapSectionOps());
    ClearWorld();
    ResetWorld();
    CreateNewMap();

    auto* walker = new CNPCObject(3);
    walker->SetGridPosition(1, 2);
    // Two commands for the walker, one for the leader and none for the follower, so a script that
    // is lost or handed to the wrong guest shows in the counts.
    walker->AddWalkTo(4, 4, false, true, 0, 0);
    walker->AddWait(2.5f);
    ASSERT_TRUE(AddObjectToFloor(0, walker));
    auto* leader = new CNPCObject(12);
    leader->SetGridPosition(2, 3);
    leader->AddWait(1.0f);
    ASSERT_TRUE(AddObjectToFloor(0, leader));
    auto* follower = new CNPCObject(12);
    follower->SetGridPosition(2, 3);
    ASSERT_TRUE(AddObjectToFloor(0, follower));
    leader->LinkFollower(follower);

    const std::vector<SGuestView> before = Guests();
    // Exactly the three guests made above; the new map brings none of its own.
    ASSERT_EQ(3u, before.size());
    // Both rounds are compared with the state before the first save, so small losses cannot add up
    // unnoticed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(RoundTrip());
        const std::vector<SGuestView> after = Guests();
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i].type, after[i].type);
            EXPECT_EQ(before[i].x, after[i].x);
            EXPECT_EQ(before[i].y, after[i].y);
            EXPECT_EQ(before[i].commands, after[i].commands);
            EXPECT_EQ(before[i].follower, after[i].follower);
            EXPECT_EQ(before[i].hasCompanion, after[i].hasCompanion);
        }
    }
    ClearWorld();
    ShutdownEventManager();
}

// The loaded guest's check-in names floor 2 while the hotel it replaces has one floor: the
// booking is judged against the loaded hotel, not the replaced one.
TEST(MapSectionGuests, BookingOnAnUpperFloorSurvivesALoadOverASmallerHotel) {
    InitEventManager();
    ResetProfile();
    SetMapSectionOps(GameMapSectionOps());
    ClearWorld();
    ResetWorld();
    CreateNewMap();
    ASSERT_TRUE(AddFloor());
    ASSERT_TRUE(AddFloor());
    // Never put on a floor: this guest only supplies a valid record to edit, and is not part of
    // the saved map.
    CNPCObject made(3);
    made.AddCheckIn(kReceptionCellX, kReceptionCellY, 2);
    std::vector<uint8_t> record(made.GetSaveSize());
    ASSERT_TRUE(made.Save(record.data(), static_cast<uint32_t>(record.size())));
    const float floor = 2.0f;
    // Four fields of 4 bytes come before fy, hence 16. The offset counts from the first command,
    // which follows the position record and the fixed part of the guest's record.
    constexpr size_t kCommandFyAt = 16;  // kind, x, y, fx, then fy
    std::memcpy(record.data() + CMapObject::GetPositionRecordSize() + kNPCSaveFixedSize + kCommandFyAt, &floor, 4);
    auto* booked = new CNPCObject(0);
    // Loaded while the hotel still has three floors, so floor 2 is valid at this point.
    ASSERT_TRUE(booked->Load(record.data(), static_cast<uint32_t>(record.size())));
    ASSERT_TRUE(AddObjectToFloor(0, booked));
    std::vector<uint8_t> bytes(GetMapSectionSize());
    ASSERT_TRUE(SaveMapSection(bytes.data(), bytes.size()));

    ClearWorld();
    ResetWorld();
    CreateNewMap();
    ASSERT_TRUE(LoadMapSection(bytes.data(), bytes.size(), false));
    ASSERT_EQ(3u, GetFloorCount());
    // Stays at -1 if no guest with a check-in as its first command is found, so a dropped booking
    // fails the test just as a changed floor does.
    float loadedFloor = -1;
    for (CMapObject* o : GetFloorObjects(0)) {
        auto* g = dynamic_cast<CNPCObject*>(o);
        if (g && !g->GetCommands().empty() && g->GetCommands().front().kind == kCmdCheckIn) {
            loadedFloor = g->GetCommands().front().fy;
        }
    }
    EXPECT_EQ(2.0f, loadedFloor);
    ClearWorld();
    ShutdownEventManager();
}

// Removed desks are left out. A count of 2 would mean that a load had added a desk next to the
// saved one.
int CountReceptions() {
    int n = 0;
    for (CMapObject* o : GetFloorObjects(0)) {
        auto* b = dynamic_cast<CBaseBuildingObject*>(o);
        if (b && !b->IsRemoved() && b->GetType() == kReceptionType) ++n;
    }
    return n;
}

// Arriving guests are only sent in while there is a desk to check in at: without one the
// reception queue reads as full and the hotel never fills.
TEST(MapSectionGuests, NewHotelKeepsItsReceptionThroughASave) {
    InitEventManager();
    ResetProfile();
    SetMapSectionOps(GameMapSectionOps());
    ClearWorld();
    ResetWorld();
    CreateNewMap();
    // The checks come before the round trip: the first pass looks at the new hotel, the second at
    // what the first load brought back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CBaseBuildingObject* reception = FindReceptionBuilding();
        ASSERT_NE(reception, nullptr);
        EXPECT_EQ(reception->GetCellX(), kReceptionCellX);
        EXPECT_EQ(reception->GetCellY(), kReceptionCellY);
        EXPECT_EQ(CountReceptions(), 1);
        EXPECT_EQ(GetReceptionQueueLength(), 0u);
        // Uses the live counts for free rooms, queue and guests, so a hotel without a desk would
        // fail here even if the checks above were loosened.
        EXPECT_TRUE(IsGuestAdmitted(CountFreeRooms(), GetReceptionQueueLength(), CountGuests(), 65));
        ASSERT_TRUE(RoundTrip());
    }
    ClearWorld();
    ShutdownEventManager();
}

}  // namespace
