// Whole-hotel runs with a fixed clock and seed: guests come from the street, check in,
// stay, visit and pay, check out and leave; booking and the spawner's admission rule.
#include "tests/world/npc_test_support.h"

#include <set>

namespace {
class NPCHotelTest : public NPCTest {
protected:
    // A reception, two rooms on the ground floor, one upstairs and two shops.
    void BuildHotel() {
        reception = AddReception();
        rooms.push_back(Place(new CTestRoom(), 0, 2, 3));
        rooms.push_back(Place(new CTestRoom(), 0, 3, 3));
        // The upper floor has to exist before the third room can be placed on it.
        ASSERT_TRUE(AddFloor());
        rooms.push_back(Place(new CTestRoom(), 1, 2, 2));
        shops.push_back(Place(new CTestShop(), 0, 3, 1));
        shops.push_back(Place(new CTestShop(8), 0, 1, 4));
        // Reachability is worked out per floor, so it is refreshed for both once all the buildings
        // stand.
        RefreshFloorReachability(0);
        RefreshFloorReachability(1);
    }
    // These pointers are for looking only; the floors hold the objects.
    CTestReception* reception = nullptr;
    std::vector<CTestRoom*> rooms;
    std::vector<CTestShop*> shops;
};

TEST_F(NPCHotelTest, GuestsCheckInStayVisitPayAndLeave) {
    BuildHotel();
    AddMoney(-4000);  // room under the money cap
    const uint32_t moneyBefore = GetMoney();
    std::set<uint32_t> seen, checkedIn, upstairs;
    int left = 0;
    // 7200 frames of 1/30 s, four simulated minutes, enough for a guest to go through a whole
    // stay.
    for (int frame = 0; frame < 30 * 240; ++frame) {
        const uint32_t before = CountGuests();
        UpdateWorld(1.0f / 30.0f);
        for (const auto& floor : GetFloors())
            for (CMapObject* o : floor->objects) {
                auto* g = dynamic_cast<CNPCObject*>(o);
                // The floor lists hold buildings too, which the cast filters out. Companions are
                // skipped so that a pair counts as one guest.
                if (g == nullptr || g->IsFollower()) continue;
                seen.insert(g->GetId());
                if (g->IsCheckedIn()) checkedIn.insert(g->GetId());
                if (g->GetFloor() == 1) upstairs.insert(g->GetId());
            }
        // A lower bound: several guests leaving in one frame count once, and a departure is missed
        // when an arrival in the same frame makes up for it. The test only needs more than 0.
        if (CountGuests() < before) ++left;
    }
    int visits = 0;
    for (CTestShop* s : shops) visits += s->visits;
    uint32_t coins = 0;
    for (auto* b : std::vector<CBaseBuildingObject*>{rooms[0], rooms[1], rooms[2], shops[0], shops[1]}) {
        // The coins are added up before they are collected, as collecting moves them into the
        // money compared below.
        coins += b->GetStoredCoins();
        b->CollectCoins(false);
    }
    EXPECT_GE(seen.size(), 4u);
    EXPECT_GE(checkedIn.size(), 3u);
    EXPECT_GE(upstairs.size(), 1u);
    EXPECT_GT(visits, 0);
    EXPECT_GT(left, 0);
    EXPECT_GT(coins, 0u);
    EXPECT_GT(GetMoney(), moneyBefore);
    EXPECT_LE(CountGuests(), static_cast<uint32_t>(GetVisitorCapacity()));
}

// Checks the quick room search against the plain one on random hotels. Buildings stay from trial
// to trial, so the floors fill up and later trials compare more crowded layouts.
TEST_F(NPCHotelTest, FastBookingAgreesWithOneSearchPerRoom) {
    reception = AddReception();
    while (GetFloorCount() < 3) AddFloor();
    for (SFloor* f : {GetFloor(0), GetFloor(1), GetFloor(2)}) f->level = 12;
    srand(3);
    for (int trial = 0; trial < 20; ++trial) {
        for (uint32_t f = 0; f < 3; ++f)
            for (int i = 0; i < 6; ++i) {
                const int32_t x = 1 + rand() % 9, y = 1 + rand() % 9;
                // Two buildings cannot share a cell, so a taken one is skipped and a trial may add
                // fewer than six to a floor.
                if (FindBuildingAt(f, x, y) != nullptr) continue;
                // Two out of three are rooms. The shops take up cells but must never be offered as
                // a room.
                CBaseBuildingObject* b = rand() % 3 ? static_cast<CBaseBuildingObject*>(new CTestRoom())
                                                    : static_cast<CBaseBuildingObject*>(new CTestShop());
                b->SetGridPosition(x, y);
                b->LoadGraphics();
                b->SetSavable(true);
                // A building the floor refuses still belongs to the test and has to be deleted
                // here.
                if (!AddObjectToFloor(f, b)) delete b;
            }
        const int32_t sx = rand() % 3, sy = rand() % 3;
        EXPECT_EQ(FindBestFreeRoom(sx, sy), FindBestFreeRoomBySearch(sx, sy)) << trial;
    }
}

TEST_F(NPCHotelTest, AdmissionRule) {
    struct SCase {
        uint32_t free, queue, guests;
        int32_t capacity;
        bool admitted;
    };
    // Neighbouring rows differ by as little as possible to pin down each limit: one more guest in
    // the queue turns 18 spare rooms into 17 and the answer into no, and 51 guests against a
    // capacity of 50 are refused where 50 are not.
    const SCase cases[] = {
        {20, 2, 0, 50, true},    // 18 left over the queue, short queue
        {20, 3, 0, 50, false},   // 17 <= 19 with 3 waiting
        {0, 0, 0, 50, false},    // no free room
        {40, 21, 0, 50, false},  // queue too long
        {40, 5, 0, 50, true},    // plenty of rooms
        {5, 0, 51, 50, false},   // over capacity
        {5, 0, 50, 50, true},    // at capacity still admits
    };
    for (const SCase& c : cases)
        EXPECT_EQ(IsGuestAdmitted(c.free, c.queue, c.guests, c.capacity), c.admitted)
            << c.free << " " << c.queue << " " << c.guests;
}

TEST_F(NPCHotelTest, CapacityCountsTypesFloorsAndStage) {
    int types[kGuestTypeCount];
    const int n = ListGuestTypes(types, kGuestTypeCount);
    // Each listed guest type is worth 15 places and each floor 5.
    const int32_t base = 15 * n + 5 * static_cast<int32_t>(GetFloorCount());
    EXPECT_EQ(GetVisitorCapacity(), base);
    // Each stage adds one more than the stage before: 5, 6, 7 and so on up to 11 at stage 7, which
    // makes 56. Stage 8 adds nothing.
    const int32_t bonus[] = {0, 5, 11, 18, 26, 35, 45, 56, 56};
    for (uint32_t s = 0; s <= 8; ++s) {
        GetWorldState().chainQuestStage = s;
        EXPECT_EQ(GetVisitorCapacity(), base + bonus[s]) << s;
    }
    // Stages a damaged save may hold count as the last one.
    for (const uint32_t s : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        // Read as signed 32-bit numbers the last two values are negative, so a limit applied after
        // such a conversion would let them through.
        GetWorldState().chainQuestStage = s;
        EXPECT_EQ(GetVisitorCapacity(), base + 56) << s;
    }
}

TEST_F(NPCHotelTest, WithoutFreeRoomsOnlyPassersByAreMade) {
    AddReception();
    GetWorldState().fastService = 1;
    int spawned = 0;
    for (int i = 0; i < 400; ++i) {
        // 400 rounds of 1.5 s give the spawner ten minutes, while the world itself moves only 0.01
        // s a round.
        UpdateVisitorSpawner(1.5f);
        for (CMapObject* o : GetFloorObjects(0)) {
            auto* g = dynamic_cast<CNPCObject*>(o);
            if (g == nullptr || g->IsRemoved() || g->IsFollower()) continue;
            ++spawned;
            ASSERT_GT(g->GetCommandCount(), 0u);
            EXPECT_EQ(g->GetCommands().back().kind, kCmdWalkAndLeave);
            // Marks the guest so that the next world update takes it away and it is counted only
            // once.
            g->SetRemoved(true);
        }
        Run(0.01f, 0.01f);
    }
    // Over 600 s these limits mean one passer-by every 7.5 to 40 s on average.
    EXPECT_GT(spawned, 15);
    EXPECT_LT(spawned, 80);
}
}  // namespace
