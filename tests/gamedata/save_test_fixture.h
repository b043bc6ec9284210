// A small hotel for the save tests: buildings with a type, coins, an occupant and optional
// padding, guests with a script step and a leader, the map-section operations that make
// them, and a Documents folder of its own for every test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/event_manager.h"
#include "engine/files.h"
#include "gamedata/building_inventory.h"
#include "gamedata/byte_io.h"
#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "gamedata/tour_record.h"
#include "test_world.h"
#include "world/map_object.h"
#include "world/map_section.h"
#include "world/map_view.h"
#include "world/world_manager.h"

// createBuilding returns null for this type, which makes an own-hotel load fail and a visit go on
// without the building.
constexpr int32_t kUnknownBuildingType = 999;
constexpr int32_t kRoomType = 50;  // the test building type that behaves as a guest room

// A building whose record is its position, then coins, occupant id and zero padding. With a
// 12-byte position, a building without padding takes 20 bytes and one with padding 300 takes 320.
class CSaveTestBuilding : public CMapObject {
public:
    explicit CSaveTestBuilding(int32_t type) : CMapObject(kMapObjectBuilding), type(type) {}
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    // A negative column means off the grid: the starter building at -1,3 claims no cells.
    bool OccupiesGrid() override { return mCellX >= 0; }
    void Update(float) override {}
    void Draw(int32_t, float, float) override {}
    void DrawSecondPass() override {}
    void SetSavable(bool on) override { savable = on; }
    bool IsSavable() override { return savable; }
    uint32_t GetSaveSize() override { return kMapObjectPositionSize + 8 + padding; }
    // The size must match GetSaveSize exactly, so a caller asks for it first and passes the same
    // number on.
    bool Save(uint8_t* out, uint32_t size) override {
        if (size != GetSaveSize() || !SavePosition(out, kMapObjectPositionSize)) return false;
        CByteWriter w(out + kMapObjectPositionSize, size - kMapObjectPositionSize);
        w.U32(coins);
        w.U32(occupantId);
        w.Zeros(padding);
        return w.Ok();
    }
    // Accepts a record longer than the fixed fields and keeps the surplus as padding, so saving
    // again gives the same length: 320 bytes load as padding 300. The padding bytes themselves are
    // not looked at.
    bool Load(const uint8_t* record, uint32_t size) override {
        if (size < kMapObjectPositionSize + 8 || !LoadPosition(record, size)) return false;
        CByteReader r(record + kMapObjectPositionSize, size - kMapObjectPositionSize);
        coins = r.U32();
        occupantId = r.U32();
        padding = static_cast<uint32_t>(r.Remaining());
        return r.Ok();
    }
    SMapRect GetScreenBounds() override { return {}; }

    int32_t type;
    // Off until SetSavable(true). Place turns it on itself; createBuilding leaves it off for its
    // caller to decide.
    bool savable = false;
    uint32_t coins = 0;
    uint32_t occupantId = 0;  // id of the guest staying in the room
    uint32_t padding = 0;
    // Counts startIncomeClock calls and is not part of the record, so a test can tell which
    // buildings had their clock started.
    uint32_t incomeClocks = 0;
};

// A guest with a fixed record: position, own id, leader's id and script step, 24 bytes with a
// 12-byte position.
class CSaveTestGuest : public CMapObject {
public:
    CSaveTestGuest() : CMapObject(kMapObjectNPC) {}
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    void Update(float) override {}
    void Draw(int32_t, float, float) override {}
    void DrawSecondPass() override {}
    uint32_t GetSaveSize() override { return kMapObjectPositionSize + 12; }
    bool Save(uint8_t* out, uint32_t size) override {
        if (size != GetSaveSize() || !SavePosition(out, kMapObjectPositionSize)) return false;
        CByteWriter w(out + kMapObjectPositionSize, 12);
        w.U32(GetId());
        w.U32(leaderId);
        w.U32(scriptStep);
        return w.Ok();
    }
    // Step 99 loads and step 100 is refused. The fields are already overwritten by then, so a
    // guest that fails here should be discarded.
    bool Load(const uint8_t* record, uint32_t size) override {
        if (size != GetSaveSize() || !LoadPosition(record, size)) return false;
        CByteReader r(record + kMapObjectPositionSize, 12);
        // The id from the file goes into savedId, as the new object has a live id of its own.
        // Links in the section still use the old ids and are matched against this value.
        savedId = r.U32();
        leaderId = r.U32();
        scriptStep = r.U32();
        return r.Ok() && scriptStep < 100;  // a step past the script is a broken record
    }
    SMapRect GetScreenBounds() override { return {}; }

    uint32_t savedId = 0;
    uint32_t leaderId = 0;  // id of the guest this one follows
    uint32_t scriptStep = 0;
    // Set by linkFollower during a load; AddGuest fills in leaderId and leaves this null.
    CMapObject* leader = nullptr;
    int syncs = 0;
};

// The operations through which the map section makes and links the test objects. They cast without
// checking, so they may be installed only while the world holds test buildings and test guests.
inline SMapSectionOps SaveTestOps() {
    SMapSectionOps ops;
    ops.createBuilding = [](int32_t type, int32_t x, int32_t y, bool flipped, uint8_t floor) -> CMapObject* {
        if (type == kUnknownBuildingType) return nullptr;
        auto* b = new CSaveTestBuilding(type);
        b->SetGridPosition(x, y);
        b->SetFlipped(flipped);
        b->SetFloor(floor);
        return b;
    };
    ops.getBuildingType = [](CMapObject* o) { return static_cast<CSaveTestBuilding*>(o)->type; };
    ops.startIncomeClock = [](CMapObject* o) { ++static_cast<CSaveTestBuilding*>(o)->incomeClocks; };
    ops.getOccupantId = [](CMapObject* o) {
        auto* b = static_cast<CSaveTestBuilding*>(o);
        // Types other than the room report no occupant, whatever their field holds: a type 7
        // building with occupantId 5 gives 0.
        return b->type == kRoomType ? b->occupantId : 0u;
    };
    ops.setOccupant = [](CMapObject* room, CMapObject* guest) {
        // A null guest clears the saved id, so a room whose guest is gone does not keep a stale
        // number.
        static_cast<CSaveTestBuilding*>(room)->occupantId = guest ? guest->GetId() : 0;
    };
    ops.createGuest = []() -> CMapObject* { return new CSaveTestGuest(); };
    ops.getSavedGuestId = [](CMapObject* g) { return static_cast<CSaveTestGuest*>(g)->savedId; };
    ops.getCompanionId = [](CMapObject* g) { return static_cast<CSaveTestGuest*>(g)->leaderId; };
    // Swaps the saved id in leaderId for the leader's live id, so DescribeWorld and the next save
    // point at the loaded guest. The leader must not be null.
    ops.linkFollower = [](CMapObject* g, CMapObject* leader) {
        auto* guest = static_cast<CSaveTestGuest*>(g);
        guest->leader = leader;
        guest->leaderId = leader->GetId();
    };
    ops.syncGuest = [](CMapObject* g) { ++static_cast<CSaveTestGuest*>(g)->syncs; };
    return ops;
}

class SaveTest : public ::testing::Test {
protected:
    // NewGame comes last because its starter buildings are made through the operations installed
    // above it, and the world and inventory must exist by then.
    void SetUp() override {
        InitEventManager();
        // Process id and test name together keep tests running in parallel out of each other's
        // folder; remove_all clears leftovers from an earlier run with the same id.
        dir =
            std::filesystem::temp_directory_path() / ("lumbrevale-save-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        SetDocumentsDirectoryOverride(dir.string());
        world.AddRows(0, 0);
        CBuildingInventory::Create();
        ResetSaveFileState();
        SetMapSectionOps(SaveTestOps());
        SetCameraZoom(1.0f);
        NewGame();
    }
    // The world is emptied while the test operations are still installed. The game's own
    // operations are then put back, as they are shared by later tests in the same process.
    void TearDown() override {
        ClearWorld();
        CBuildingInventory::Destroy();
        SetMapSectionOps(GameMapSectionOps());
        ResetSaveFileState();
        SetDocumentsDirectoryOverride("");
        std::filesystem::remove_all(dir);
        ShutdownEventManager();
    }

    // The cell is set before the building joins the floor, since OccupiesGrid depends on it. The
    // returned pointer is for changing fields such as coins or padding; the test does not delete
    // it.
    CSaveTestBuilding* Place(uint32_t floor, int32_t type, int32_t x, int32_t y, bool flipped = false) {
        auto* b = new CSaveTestBuilding(type);
        b->SetGridPosition(x, y);
        b->SetFlipped(flipped);
        b->SetSavable(true);
        EXPECT_TRUE(AddObjectToFloor(floor, b));
        return b;
    }
    // The step is not checked, so a test can pass 500 to produce a record that Load refuses.
    CSaveTestGuest* AddGuest(uint32_t floor, int32_t x, int32_t y, uint32_t step, CSaveTestGuest* leader = nullptr) {
        auto* g = new CSaveTestGuest();
        g->SetGridPosition(x, y);
        g->scriptStep = step;
        if (leader) g->leaderId = leader->GetId();
        EXPECT_TRUE(AddObjectToFloor(floor, g));
        return g;
    }

    // Three floors, buildings of several kinds, a room with its guest, a guest mid-script
    // with a companion, on every section something other than a new game's values.
    void BuildBusyHotel() {
        AddMoney(12345);
        AddDiamonds(7);
        SetPlayerName("Hotel Tester");
        AddItem(3);
        AddGuestType(4);
        UnlockInvestment(2);
        // A new game has one floor, so both calls must succeed before floor index 2 can be used
        // below.
        ASSERT_TRUE(AddFloor());
        ASSERT_TRUE(AddFloor());
        GetFloor(0)->level = 6;
        GetFloor(2)->level = 3;
        GetWorldState().dayPhase = 2;
        GetWorldState().chainQuestStage = 4;
        Place(0, 7, 5, 5)->coins = 99;
        Place(1, 12, 2, 3, true);
        CSaveTestBuilding* room = Place(2, kRoomType, 4, 4);
        CSaveTestGuest* guest = AddGuest(2, 4, 5, 3);
        // The occupant link is a live id, so the guest has to exist before the room can name it;
        // the leader is likewise made before its follower.
        room->occupantId = guest->GetId();
        CSaveTestGuest* leader = AddGuest(0, 2, 2, 7);
        AddGuest(0, 2, 3, 1, leader);
        // A removed guest takes no room in the section and is skipped by DescribeWorld, so the
        // text should match before and after a load.
        AddGuest(0, 3, 3, 0)->SetRemoved(true);
    }

    // The world as text: floors, levels, every saved object in list order, rooms and
    // companions by the cell of the guest they point at.
    static std::string DescribeWorld() {
        std::ostringstream out;
        const SWorldState& s = GetWorldState();
        out << "phase " << int(s.dayPhase) << " stage " << s.chainQuestStage << " money " << GetMoney() << "\n";
        // Object ids differ after a load, so links are written as the cell of the guest they name.
        // Id 0, or an id that finds no object, gives "none".
        auto cellOf = [](uint32_t id) {
            CMapObject* o = id ? CMapObject::FindById(id) : nullptr;
            return o ? std::to_string(o->GetCellX()) + "," + std::to_string(o->GetCellY()) : std::string("none");
        };
        for (uint32_t f = 0; f < GetFloorCount(); ++f) {
            out << "floor " << f << " level " << GetFloor(f)->level << "\n";
            // Buildings first, then guests: the section files guests before buildings.
            for (CMapObject* o : GetFloorObjects(f)) {
                if (o->IsRemoved()) continue;
                if (auto* b = dynamic_cast<CSaveTestBuilding*>(o)) {
                    if (!b->IsSavable()) continue;
                    out << " B" << b->type << " " << b->GetCellX() << "," << b->GetCellY() << " f" << b->IsFlipped()
                        << " c" << b->coins << " occ " << cellOf(b->occupantId) << "\n";
                }
            }
            for (CMapObject* o : GetFloorObjects(f)) {
                if (o->IsRemoved()) continue;
                if (auto* g = dynamic_cast<CSaveTestGuest*>(o)) {
                    out << " G " << g->GetCellX() << "," << g->GetCellY() << " step " << g->scriptStep << " follows "
                        << cellOf(g->leaderId) << "\n";
                }
            }
        }
        return out.str();
    }

    std::string SavePath() const { return (dir / kSaveFileName).string(); }
    std::vector<uint8_t> ReadSave() const {
        uint32_t length = 0;
        uint8_t* bytes = ReadFile(SavePath().c_str(), &length);
        std::vector<uint8_t> out(bytes, bytes + length);
        delete[] bytes;
        return out;
    }
    static std::vector<uint8_t> Build() {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; on failure the test goes on with whatever was stored.
        std::vector<uint8_t> stored;
        EXPECT_TRUE(BuildSaveImage(&stored));
        return stored;
    }

    CTestWorld world;
    std::filesystem::path dir;
};
