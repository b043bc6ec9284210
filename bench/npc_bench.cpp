// Guests per frame (500 live guests with full queues, updating and deciding) and check-in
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

// A room that belongs to one guest, so that the guest decides from it.
class CBenchOwnedRoom : public CBaseBuildingObject {
public:
    CBenchOwnedRoom() : CBaseBuildingObject(0) {}
    bool LoadGraphics() override { return LoadGraphicsCommon(); }
    void UnloadGraphics() override { UnloadGraphicsCommon(); }
    void Update(float dt) override { UpdateCommon(dt); }
    bool IsGuestRoom() override { return true; }
    bool IsOccupied() override { return mOccupant != 0; }
    bool IsOccupiedBy(CNPCObject* g) override { return g != nullptr && g->GetId() == mOccupant; }
    void SetOccupantId(uint32_t id) override { mOccupant = id; }
};

// 500 live guests on two full-size floors of rooms and shops, every one updated each
// frame. Half walk and play animations through queues of 30 commands; the other half
// start each frame with an empty queue and decide: with argument 0 all of them in front
// of a shop (pay, then a path back to the room); with argument 1 half of them in their own
// room instead (visit candidates over both floors, then a path to one).
void BM_FiveHundredGuestsFrame(benchmark::State& state) {
    SetUpWorld(2);
    GetWorldState().itemFindCooldown = 1e9f;
    const bool inRooms = state.range(0) != 0;
    srand(1);
    std::vector<CBenchOwnedRoom*> rooms;
    std::vector<CBaseBuildingObject*> shops;
    for (uint32_t f = 0; f < 2; ++f) {
        const int32_t w = GetFloorWidth(static_cast<int32_t>(f)), h = GetFloorHeight(static_cast<int32_t>(f));
        int k = 0;
        // Buildings on even columns, with a free row every five cells and free odd columns.
        for (int32_t x = 2; x + 1 < w; x += 2)
            for (int32_t y = 1; y + 1 < h; ++y, ++k) {
                if (y % 5 == 0) continue;
                if (k % 5 == 0) {
                    auto* shop = new CBenchShop(5 + k % 4);
                    Put(shop, f, x, y);
                    shops.push_back(shop);
                } else if (rooms.size() < 125 * (f + 1)) {
                    auto* room = new CBenchOwnedRoom();
                    Put(room, f, x, y);
                    rooms.push_back(room);
                }
            }
        RefreshFloorReachability(f);
    }
    std::vector<CNPCObject*> walkers, deciders;
    for (int i = 0; i < 500; ++i) {
        auto* g = new CNPCObject(static_cast<uint32_t>(i % 12));
        g->LoadGraphics();
        const bool decides = i < 250 && static_cast<size_t>(i) < rooms.size();
        const uint32_t floor = decides ? rooms[static_cast<size_t>(i)]->GetFloor() : static_cast<uint32_t>(i % 2);
        g->SetGridPosition(1 + (i % 13) * 2, 1 + (i / 13) % 20);
        if (!AddObjectToFloor(floor, g)) {
            delete g;
            continue;
        }
        if (decides) {
            CBenchOwnedRoom* room = rooms[static_cast<size_t>(i)];
            room->SetOccupantId(g->GetId());
            g->SetRoom(static_cast<int32_t>(room->GetFloor()), room->GetCellX(), room->GetCellY());
            deciders.push_back(g);
        } else {
            walkers.push_back(g);
        }
    }
    auto refill = [&] {
        for (CNPCObject* g : walkers) {
            g->SetRemoved(false);
            if (g->GetCommandCount() >= 10) continue;
            for (int k = 0; k < 10; ++k) {
                g->AddWalkTo(g->GetCellX() + (k & 1), g->GetCellY(), false, true, 0, 0);
                g->AddPlayAnimation(1, 2, true, k & 3, 0.2f, 0, 0);
                g->AddSetFacing(k & 3);
            }
        }
        // Every decider starts the frame with an empty queue in its room or at a shop.
        for (size_t i = 0; i < deciders.size(); ++i) {
            CNPCObject* g = deciders[i];
            g->SetRemoved(false);
            g->ClearCommands();
            g->SetVisitsLeft(3);
            g->SetBudget(500);
            if (inRooms && i % 2 == 0) {
                g->SetGridPosition(g->GetRoomX(), g->GetRoomY());
            } else {
                CBaseBuildingObject* shop = shops[i % shops.size()];
                if (shop->GetFloor() != g->GetFloor()) shop = shops[(i + 1) % shops.size()];
                g->SetGridPosition(shop->GetCellX(), shop->GetCellY());
            }
        }
    };
    refill();
    int64_t decided = 0, removed = 0;
    for (auto _ : state) {
        for (CNPCObject* g : walkers) g->Update(1.0f / 60.0f);
        for (CNPCObject* g : deciders) {
            g->Update(1.0f / 60.0f);
            decided += g->GetCommandCount() > 0;
        }
        state.PauseTiming();
        for (CNPCObject* g : walkers) removed += g->IsRemoved();
        for (CNPCObject* g : deciders) removed += g->IsRemoved();
        refill();
        state.ResumeTiming();
    }
    // Decisions that ended in a route, and guests flagged removed, per frame: a run that
    // measured guests dropping out would show it here.
    const double frames = static_cast<double>(state.iterations());
    state.counters["live"] = static_cast<double>(walkers.size() + deciders.size());
    state.counters["routed"] = static_cast<double>(decided) / frames;
    state.counters["removed"] = static_cast<double>(removed) / frames;
    TearDownWorld();
}
BENCHMARK(BM_FiveHundredGuestsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
