// A small hotel for guest tests: a reception with two desks, rooms and shops built on the
// building base, a fake clock and a fixed random seed, on a fresh world.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "gamedata/building_levels.h"
#include "gamedata/guest_types.h"
#include "gamedata/player_profile.h"
#include "world/base_building.h"
#include "world/guest_spawner.h"
#include "world/map_view.h"
#include "world/npc_object.h"
#include "world/npc_parts.h"
#include "world/npc_reception.h"
#include "world/npc_world.h"
#include "world/world_manager.h"

// Stands in for the real desk by recording what guests do to it: the busy and clerk flags are
// plain fields that a guest sets and reads back through the interface.
class CTestReception : public CBaseBuildingObject, public IReceptionDesk {
public:
    CTestReception() : CBaseBuildingObject(kReceptionType) {}
    bool LoadGraphics() override { return LoadGraphicsCommon(); }
    void UnloadGraphics() override { UnloadGraphicsCommon(); }
    void Update(float) override {}
    bool OccupiesGrid() override { return false; }
    // Masking with 1 keeps any desk number inside the array of two.
    void ShowDeskText(int32_t textId, int32_t desk) override { lastText[desk & 1] = textId; }
    void SetClerk0Present(bool p) override { clerk[0] = p; }
    void SetClerk1Present(bool p) override { clerk[1] = p; }
    void SetDesk0Busy(bool b) override { desk[0] = b; }
    void SetDesk1Busy(bool b) override { desk[1] = b; }
    bool IsDesk0Busy() const override { return desk[0]; }
    bool IsDesk1Busy() const override { return desk[1]; }
    bool desk[2] = {false, false}, clerk[2] = {false, false};
    int32_t lastText[2] = {0, 0};
};

// A room whose state is the id of its occupant, with 0 for free. Its scripts are short so that a
// visit is over within seconds.
class CTestRoom : public CBaseBuildingObject {
public:
    CTestRoom() : CBaseBuildingObject(0) {}
    bool LoadGraphics() override { return LoadGraphicsCommon(); }
    void UnloadGraphics() override { UnloadGraphicsCommon(); }
    void Update(float dt) override { UpdateCommon(dt); }
    bool IsGuestRoom() override { return true; }
    bool IsOccupied() override { return mOccupant != 0; }
    bool IsOccupiedBy(CNPCObject* g) override { return g != nullptr && mOccupant == g->GetId(); }
    void SetOccupantId(uint32_t id) override { mOccupant = id; }
    void CheckIn(CNPCObject* g) override {
        // A second guest is turned away silently: neither the room nor that guest changes, so
        // callers have to check who lives there.
        if (mOccupant != 0) return;
        mOccupant = g->GetId();
        g->SetRoom(GetFloor(), GetCellX(), GetCellY());
    }
    void CheckOut(CNPCObject* g) override {
        mOccupant = 0;
        // Undoes CheckIn on the guest's side as well, by giving it a room cell with an x of -1.
        g->SetRoom(0, -1, 0);
    }
    void MarkRoomUsed() override { ++used; }
    void BuildVisitScript(CNPCObject* g) override {
        g->AddWalkToSide(GetCellX(), GetCellY(), 4, false);
        g->AddUseRoom();
        g->AddWait(0.5f);
        g->AddVisitValue(GetVisitValue());
    }
    void BuildLeaveScript(CNPCObject* g) override {
        g->AddBuildingEvent(1, GetCellX(), GetCellY());
        g->AddWait(0.25f);
    }
    // Adds up the event numbers and does not count the calls: two events of 1 and one event of 2
    // both give 2.
    void OnVisitEvent(CNPCObject*, int32_t event) override { events += event; }
    int used = 0, events = 0;
};

class CTestShop : public CBaseBuildingObject {
public:
    explicit CTestShop(int32_t type = 5) : CBaseBuildingObject(type) {}
    bool LoadGraphics() override { return LoadGraphicsCommon(); }
    void UnloadGraphics() override { UnloadGraphicsCommon(); }
    void Update(float dt) override { UpdateCommon(dt); }
    bool IsVisitable() override { return true; }
    void BuildVisitScript(CNPCObject* g) override {
        // Counts scripts built, so a visit is counted when it begins, even if the guest never gets
        // to pay.
        ++visits;
        g->AddWalkToSide(GetCellX(), GetCellY(), 4, false);
        // The fourth argument tells the guest to play the animation mirrored, matching a flipped
        // building.
        g->AddPlayAnimation(1, 2, true, IsFlipped() ? 1 : 0, 0.5f, 0, 0);
        g->AddVisitValue(GetVisitValue());
    }
    int visits = 0;
};

class NPCTest : public ::testing::Test {
protected:
    // Brings all global state to a known start, since the world, the profile and the tables are
    // shared by every test in the process. The lookup tables are built before the world is reset
    // and filled.
    void SetUp() override {
        UseFakeClock(1'700'000'000ull * 1000);
        GetTimeSeconds(1);
        InitEventManager();
        ResetProfile();
        ResetGuestTypes();
        BuildBuildingLevelIndex();
        BuildNPCPartTables();
        ClearWorld();
        // Replaces the whole state, so a fastService or quest stage set by one test cannot reach
        // the next.
        GetWorldState() = SWorldState{};
        GetWorldState().version = 1;
        GetWorldState().phaseTimer = kDayPhaseSeconds;
        // Far longer than any test runs, so no item find comes up by chance.
        GetWorldState().itemFindCooldown = 1e9f;
        SetWorldPaused(false);
        ResetWorld();
        ResetVisitorSpawner();
        // Seeded last, so each test draws the same random numbers from its first line on.
        srand(7);
    }
    // The world goes first, while the tables and the event manager its objects may use still
    // exist.
    void TearDown() override {
        ClearWorld();
        FreeNPCPartTables();
        ClearBuildingLevelIndex();
        ShutdownEventManager();
        UseWallClock();
    }
    template <typename T>
    T* Place(T* b, uint32_t floor, int32_t x, int32_t y) {
        // The cell is set before the building joins the floor. The check below is EXPECT and not
        // ASSERT because ASSERT can only be used in functions that return void; the object is
        // returned even if the floor refused it.
        b->SetGridPosition(x, y);
        b->LoadGraphics();
        b->SetSavable(true);
        b->StartIncomeClock();
        EXPECT_TRUE(AddObjectToFloor(floor, b));
        return b;
    }
    CTestReception* AddReception() { return Place(new CTestReception(), 0, -1, 3); }
    // The guest is put on the floor without any commands; the test queues and starts them itself.
    CNPCObject* AddGuest(uint32_t type, uint32_t floor, int32_t x, int32_t y) {
        auto* g = new CNPCObject(type);
        g->LoadGraphics();
        g->SetGridPosition(x, y);
        EXPECT_TRUE(AddObjectToFloor(floor, g));
        return g;
    }
    static void Run(float seconds, float dt = 1.0f / 30.0f) {
        // Updates everything in the world, and may delete removed guests on the way, so pointers
        // to them can go stale. The time is a sum of frames and can overshoot by up to one.
        for (float t = 0; t < seconds; t += dt) UpdateWorld(dt);
    }
    static void Step(CNPCObject* g, float seconds, float dt = 1.0f / 30.0f) {
        // Updates one guest and nothing else, so buildings and other guests stand still. It stops
        // once the guest is removed, and the pointer stays usable because no world update runs to
        // delete it.
        for (float t = 0; t < seconds && !g->IsRemoved(); t += dt) g->Update(dt);
    }
};
