// Guests per frame (500 guests with full queues, updating and deciding) and check-in
// booking on a hotel with 50 free rooms: one distance field per floor against one path
// search per room.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "gamedata/building_levels.h"
#include "gamedata/guest_types.h"
#include "gamedata/player_profile.h"
#include "world/base_building.h"
#include "world/npc_object.h"
#include "world/npc_parts.h"
#include "world/npc_world.h"
#include "world/world_manager.h"

namespace {
class CBenchRoom : public CBaseBuildingObject {
public:
    CBenchRoom() : CBaseBuildingObject(0) {}
    bool LoadGraphics() override { return LoadGraphicsCommon(); }
    void UnloadGraphics() override { UnloadGraphicsCommon(); }
    void Update(float dt) override { UpdateCommon(dt); }
    bool IsGuestRoom() override { return true; }
    bool IsOccupied() override { return false; }
};

class CBenchShop : public CBaseBuildingObject {
public:
    explicit CBenchShop(int32_t type) : CBaseBuildingObject(type) {}
    bool LoadGraphics() override { return LoadGraphicsCommon(); }
    void UnloadGraphics() override { UnloadGraphicsCommon(); }
    void Update(float dt) override { UpdateCommon(dt); }
    bool IsVisitable() override { return true; }
};

void SetUpWorld(int floors) {
    UseFakeClock(1'700'000'000ull * 1000);
    GetTimeSeconds(1);
    InitEventManager();
    ResetProfile();
    ResetGuestTypes();
    BuildBuildingLevelIndex();
    BuildNPCPartTables();
    ClearWorld();
    GetWorldState() = SWorldState{};
    ResetWorld();
    while (static_cast<int>(GetFloorCount()) < floors) AddFloor();
    for (int f = 0; f < floors; ++f) GetFloor(static_cast<uint32_t>(f))->level = 49;
}

void TearDownWorld() {
    ClearWorld();
    FreeNPCPartTables();
    ClearBuildingLevelIndex();
    ShutdownEventManager();
    UseWallClock();
}

template <typename T>
void Put(T* b, uint32_t floor, int32_t x, int32_t y) {
    b->SetGridPosition(x, y);
    b->LoadGraphics();
    b->SetSavable(true);
    if (!AddObjectToFloor(floor, b)) delete b;
}

// 50 free rooms on two floors crossed by rows of shops, each room more appealing than the
// last so that every room is a new best.
void BuildRoomHotel() {
    SetUpWorld(2);
    uint16_t appeal = 0;
    for (uint32_t f = 0; f < 2; ++f) {
        for (int32_t x = 2; x < 18; x += 2) {
            for (int32_t y = 2; y < 14; ++y)
                if (y % 5 != 0) Put(new CBenchShop(5), f, x, y);
        }
        for (int i = 0; i < 25; ++i) {
            auto* room = new CBenchRoom();
            room->SetBonuses(0, ++appeal, 0);
            Put(room, f, 19 + (i % 5) * 2, 2 + (i / 5) * 2);
        }
    }
}

void BM_BookingDistanceField(benchmark::State& state) {
    BuildRoomHotel();
    for (auto _ : state) benchmark::DoNotOptimize(FindBestFreeRoom(0, 2));
    TearDownWorld();
}
BENCHMARK(BM_BookingDistanceField)->Unit(benchmark::kMicrosecond);

void BM_BookingSearchPerRoom(benchmark::State& state) {
    BuildRoomHotel();
    for (auto _ : state) benchmark::DoNotOptimize(FindBestFreeRoomBySearch(0, 2));
    TearDownWorld();
}
BENCHMARK(BM_BookingSearchPerRoom)->Unit(benchmark::kMicrosecond);

// 500 guests on two floors, each with a queue of 30 commands, half of them deciding on an
// empty queue in front of a shop every frame.
void BM_FiveHundredGuestsFrame(benchmark::State& state) {
    SetUpWorld(2);
    srand(1);
    for (uint32_t f = 0; f < 2; ++f)
        for (int32_t x = 1; x < 20; x += 3)
            for (int32_t y = 1; y < 15; y += 3) Put(new CBenchShop(5 + (x + y) % 4), f, x, y);
    std::vector<CNPCObject*> guests;
    for (int i = 0; i < 500; ++i) {
        auto* g = new CNPCObject(static_cast<uint32_t>(i % 12));
        g->LoadGraphics();
        g->SetGridPosition(2 + i % 17, 2 + (i / 17) % 13);
        if (!AddObjectToFloor(static_cast<uint32_t>(i % 2), g)) {
            delete g;
            continue;
        }
        guests.push_back(g);
    }
    auto refill = [&] {
        for (CNPCObject* g : guests) {
            if (g->GetCommandCount() >= 10) continue;
            for (int k = 0; k < 10; ++k) {
                g->AddWalkTo(g->GetCellX() + (k & 1), g->GetCellY(), false, true, 0, 0);
                g->AddPlayAnimation(1, 2, true, k & 3, 0.2f, 0, 0);
                g->AddSetFacing(k & 3);
            }
        }
    };
    refill();
    for (auto _ : state) {
        for (CNPCObject* g : guests) {
            g->Update(1.0f / 60.0f);
            if (g->GetCommandCount() == 0) DecideNextGuestAction(g);
        }
        state.PauseTiming();
        for (CNPCObject* g : guests) g->SetRemoved(false);
        refill();
        state.ResumeTiming();
    }
    TearDownWorld();
}
BENCHMARK(BM_FiveHundredGuestsFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
