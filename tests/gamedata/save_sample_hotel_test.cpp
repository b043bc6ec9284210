// The bundled sample hotel, read with the game's own buildings: it loads as a visit and as
// an own hotel, and saving it again gives the same state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/event_manager.h"
#include "engine/files.h"
#include "gamedata/building_inventory.h"
#include "gamedata/building_levels.h"
#include "gamedata/save_file.h"
#include "world/map_object.h"
#include "world/map_section.h"
#include "world/world_manager.h"

namespace {

// Returns the bundled file's bytes as a vector. ReadFile hands back a new[] buffer, so it is
// copied out and then released with delete[].
std::vector<uint8_t> ReadSample() {
    const std::string path = std::string(LUMBREVALE_BUNDLE_BUILD_DIR) + "/Data/m10.bin";
    uint32_t length = 0;
    uint8_t* bytes = ReadFile(path.c_str(), &length);
    std::vector<uint8_t> out(bytes, bytes + length);
    delete[] bytes;
    return out;
}

// Adds the bool of each object's test as 0 or 1, so guests and buildings without the savable flag
// add nothing.
uint32_t CountSavedBuildings() {
    uint32_t n = 0;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) n += o->GetKind() == kMapObjectBuilding && o->IsSavable();
    }
    return n;
}

// A plain TEST without a fixture, so the managers, the level index and the inventory are set up by
// hand before any building is loaded.
TEST(SampleHotel, LoadsAndSavesTheSameState) {
    InitEventManager();
    BuildBuildingLevelIndex();
    CBuildingInventory::Create();
    ResetSaveFileState();
    std::vector<uint8_t> sample = ReadSample();
    ASSERT_GT(sample.size(), kSaveHeaderSize);

    // Each load gets its own copy, so sample keeps its bytes whatever a loader does to its buffer.
    std::vector<uint8_t> visit = sample;
    ASSERT_TRUE(LoadVisitImage(visit.data(), static_cast<uint32_t>(visit.size())));
    EXPECT_EQ(3u, GetFloorCount());
    EXPECT_GT(CountSavedBuildings(), 50u);
    // Clears the save-file state between the visit and the own-hotel load.
    ResetSaveFileState();

    std::vector<uint8_t> own = sample;
    ASSERT_TRUE(LoadSaveImage(own.data(), static_cast<uint32_t>(own.size())));
    const uint32_t buildings = CountSavedBuildings();
    uint8_t first[32], second[32];
    // The digest is taken before the rebuild and again after loading the rebuilt image, so both
    // cover live state that came from a load.
    ASSERT_TRUE(ComputeSaveDigest(first));
    std::vector<uint8_t> again;
    ASSERT_TRUE(BuildSaveImage(&again));
    ASSERT_TRUE(LoadSaveImage(again.data(), static_cast<uint32_t>(again.size())));
    ASSERT_TRUE(ComputeSaveDigest(second));
    EXPECT_EQ(0, std::memcmp(first, second, sizeof first));
    EXPECT_EQ(buildings, CountSavedBuildings());

    // Taken down in the reverse order of the set-up, with the world emptied first.
    ClearWorld();
    CBuildingInventory::Destroy();
    ClearBuildingLevelIndex();
    ShutdownEventManager();
}

}  // namespace
