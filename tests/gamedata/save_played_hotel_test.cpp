// The sample hotel played for a while by the game itself (its own start-up, buildings, guests
// and frame), then saved and loaded again: everything that only links to other state (queues,
// room occupants, companions, stored buildings, coin markers) comes back, and saving the
// loaded hotel writes the same payload.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/random.h"
#include "game/game_core.h"
#include "gamedata/building_inventory.h"
#include "gamedata/guest_types.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"
#include "gamedata/save_file.h"
#include "ui/window_stack.h"
#include "world/base_building.h"
#include "world/npc_command.h"
#include "world/npc_object.h"
#include "world/npc_world.h"
#include "world/world_manager.h"

namespace {

constexpr uint64_t kFrameMs = 16;
constexpr int kPlayedFrames = 3000;  // 48 s of play
constexpr int kStoredBuildings = 12;
constexpr uint8_t kBoughtExpansions = 4;

// What a load must keep, counted over the live world.
struct SHotelView {
    uint32_t guests = 0;
    uint32_t queued = 0;          // guests in building queues, as the buildings list them
    uint32_t queueingGuests = 0;  // guests that know the queue they stand in
    uint32_t receptionQueue = 0;
    uint32_t upperBookings = 0;  // guests checking in on an upper floor (map_section_guests_test)
    uint32_t followers = 0;
    uint32_t occupiedRooms = 0;
    uint32_t coinsReady = 0;
    int stored = 0;
    int capacity = 0;
    bool operator==(const SHotelView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SHotelView& v) {
    return out << "guests " << v.guests << " queued " << v.queued << "/" << v.queueingGuests << " reception "
               << v.receptionQueue << " upper " << v.upperBookings << " followers " << v.followers << " rooms "
               << v.occupiedRooms << " coins " << v.coinsReady << " stored " << v.stored << "/" << v.capacity;
}

SHotelView Describe() {
    SHotelView v;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            if (o->IsRemoved()) continue;
            if (auto* g = dynamic_cast<CNPCObject*>(o)) {
                ++v.guests;
                v.followers += g->IsFollower();
                v.queueingGuests += g->GetQueueBuildingId() != 0;
                bool upper = false;
                for (const SNPCCommand& c : g->GetCommands()) upper = upper || (c.kind == kCmdCheckIn && c.fy >= 1.0f);
                v.upperBookings += upper;
            } else if (auto* b = dynamic_cast<CBaseBuildingObject*>(o); b && b->IsSavable()) {
                v.queued += b->CountQueuedVisitors();
                v.occupiedRooms += b->IsGuestRoom() && b->GetOccupantId() != 0;
                v.coinsReady += b->IsCoinsReady();
            }
        }
    }
    v.receptionQueue = GetReceptionQueueLength();
    v.stored = CBuildingInventory::GetInstance()->GetCount();
    v.capacity = CBuildingInventory::GetInstance()->GetCapacity();
    return v;
}

std::vector<uint8_t> ReadBundleSample() {
    const std::string path = std::string(LUMBREVALE_BUNDLE_BUILD_DIR) + "/Data/m10.bin";
    uint32_t length = 0;
    uint8_t* bytes = ReadFile(path.c_str(), &length);
    std::vector<uint8_t> out(bytes, bytes + length);
    delete[] bytes;
    return out;
}

// The payload of a stored save (header and mask key dropped).
std::vector<uint8_t> Payload(std::vector<uint8_t> stored) {
    SSaveImage image;
    EXPECT_TRUE(DecodeSaveImage(&image, stored.data(), static_cast<uint32_t>(stored.size())));
    if (image.bytes.size() < kSaveHeaderSize) return {};
    return std::vector<uint8_t>(image.bytes.begin() + kSaveHeaderSize, image.bytes.end());
}

class PlayedHotelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("lumbrevale-played-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        SetDocumentsDirectoryOverride(dir.string());
        UseFakeClock(1'767'225'600'000ull);
        SetFixedRandomSeed(1);
        ResetGameCoreState();
        ASSERT_EQ(1, InitGame());
        std::vector<uint8_t> sample = ReadBundleSample();
        ASSERT_TRUE(LoadSaveImage(sample.data(), static_cast<uint32_t>(sample.size())));
        while (GetTutorialStep() < kTutorialFinishedStep) AdvanceTutorialStep();
        CloseAllWindows();
        EnterMainGame();
    }
    void TearDown() override {
        ReleaseGame();
        ClearFixedRandomSeed();
        UseWallClock();
        SetDocumentsDirectoryOverride("");
        std::filesystem::remove_all(dir);
    }

    static void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            AdvanceFakeClock(kFrameMs);
            UpdateFrame();
        }
    }

    // Stores buildings nobody is queueing for or staying in, as the building window does.
    static void StoreBuildings(int count) {
        CBuildingInventory* inventory = CBuildingInventory::GetInstance();
        for (uint32_t f = 0; f < GetFloorCount() && count > 0; ++f) {
            std::vector<CBaseBuildingObject*> candidates;
            for (CMapObject* o : GetFloorObjects(f)) {
                auto* b = dynamic_cast<CBaseBuildingObject*>(o);
                if (b && !b->IsGuestRoom() && b->CountQueuedVisitors() == 0 && b->GetStandingGuests().empty() &&
                    inventory->CanStore(b)) {
                    candidates.push_back(b);
                }
            }
            for (CBaseBuildingObject* b : candidates) {
                if (count == 0) break;
                ASSERT_TRUE(RemoveObjectFromFloor(f, b));
                b->SetGridPosition(0, 0);
                ASSERT_TRUE(inventory->Add(b));
                --count;
            }
        }
        ASSERT_EQ(0, count);
    }

    std::filesystem::path dir;
};

TEST_F(PlayedHotelTest, ReloadKeepsEveryLinkAndSavesTheSamePayload) {
    // Guests of these types arrive with a companion.
    for (int type = 12; type <= 17; ++type) AddGuestType(type);
    GetPlayerWorld().SetInventoryUpgrades(kBoughtExpansions);
    StoreBuildings(kStoredBuildings);
    Play(kPlayedFrames);

    const SHotelView before = Describe();
    // The fixture has every kind of state the load must keep.
    EXPECT_GT(before.queued, 0u);
    EXPECT_GT(before.receptionQueue, 0u);
    EXPECT_GT(before.followers, 0u);
    EXPECT_GT(before.occupiedRooms, 0u);
    EXPECT_GT(before.coinsReady, 0u);
    EXPECT_EQ(before.queued, before.queueingGuests);
    EXPECT_GT(before.stored, kInventoryBaseCapacity);

    std::vector<uint8_t> first;
    ASSERT_TRUE(BuildSaveImage(&first));
    // Loaded over a new game, as at start-up: one floor, no expansions, the tutorial not begun.
    NewGame();
    std::vector<uint8_t> loading = first;
    ASSERT_TRUE(LoadSaveImage(loading.data(), static_cast<uint32_t>(loading.size())));
    EXPECT_EQ(before, Describe());

    std::vector<uint8_t> second;
    ASSERT_TRUE(BuildSaveImage(&second));
    EXPECT_EQ(Payload(first), Payload(second));

    // A second of play loses nobody but a guest who leaves on their own.
    Play(60);
    EXPECT_GE(Describe().guests + 1, before.guests);
}

// A guest whose record claims 2^29 commands: 40 bytes times that count is 0 in 32 bits, so
// the record size looks right for a guest with none.
class CWrappingCountGuest : public CNPCObject {
public:
    CWrappingCountGuest() : CNPCObject(3) {}
    bool Save(uint8_t* out, uint32_t size) override {
        if (!CNPCObject::Save(out, size)) return false;
        const uint32_t count = 0x20000000;
        std::memcpy(out + GetPositionRecordSize() + kNPCSaveFixedSize - 4, &count, 4);
        return true;
    }
};

TEST_F(PlayedHotelTest, WrappingCommandCountNeverLoadsAGuest) {
    auto* guest = new CWrappingCountGuest();
    guest->SetGridPosition(2, 2);
    ASSERT_TRUE(AddObjectToFloor(0, guest));
    std::vector<uint8_t> stored;
    ASSERT_TRUE(BuildSaveImage(&stored));
    const uint32_t guests = Describe().guests;

    // The own hotel refuses the whole save and stays as it was; a visit drops the guest.
    std::vector<uint8_t> own = stored;
    EXPECT_FALSE(LoadSaveImage(own.data(), static_cast<uint32_t>(own.size())));
    EXPECT_EQ(guests, Describe().guests);
    std::vector<uint8_t> visit = stored;
    EXPECT_TRUE(LoadVisitImage(visit.data(), static_cast<uint32_t>(visit.size())));
    EXPECT_EQ(guests - 1, Describe().guests);
}

}  // namespace
