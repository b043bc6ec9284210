// Builds the sample hotel that every player can visit (user id 0) with the game's own world
// and building code and writes it in the save format: a fully grown ground floor, two upper
// floors, and a spread of the placeable buildings on each, all finished and earning.
//   lumbrevale_sample_hotel OUT
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/files.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_inventory.h"
#include "gamedata/building_levels.h"
#include "gamedata/save_file.h"
#include "world/base_building.h"
#include "world/map_object_factory.h"
#include "world/world_manager.h"

namespace {

constexpr uint64_t kBuiltAtSeconds = 1767225600;  // a fixed clock: the file is the same on every build
constexpr uint32_t kRandomSeed = 10;
constexpr int32_t kGroundLevel = 20;
constexpr int32_t kUpperLevel = 8;
constexpr uint32_t kLastBuildingType = 432;
constexpr uint32_t kAgeSeconds = 86400;  // how long ago everything was built

// Places one building of the type at the first free spot of the floor, scanning cells in a
// fixed order; false when it fits nowhere.
bool PlaceSomewhere(uint32_t floor, uint32_t type, bool flipped) {
    const int32_t w = GetFloorWidth(static_cast<int32_t>(floor));
    const int32_t h = GetFloorHeight(static_cast<int32_t>(floor));
    for (int32_t y = 1; y < h; ++y) {
        for (int32_t x = 1; x < w; ++x) {
            if (FindBuildingAt(floor, x, y) != nullptr) continue;
            CMapObject* o = CreateMapObject(type, x, y, flipped ? 1 : 0, false, static_cast<int32_t>(floor));
            if (o == nullptr) return false;
            auto* b = dynamic_cast<CBaseBuildingObject*>(o);
            // Leave a walkway: every third row stays free.
            const bool walkway = y % 3 == 0 || (o->GetFootprintDepth() > 1 && (y + 1) % 3 == 0);
            if (b == nullptr || walkway || x + o->GetFootprintWidth() > w || y + o->GetFootprintDepth() > h ||
                !AddObjectToFloor(floor, o)) {
                o->UnloadGraphics();
                delete o;
                if (b == nullptr) return false;
                continue;
            }
            b->SetSavable(true);
            b->StartConstruction();
            b->FinishConstruction(false);
            b->StartIncomeClock();
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumbrevale_sample_hotel OUT\n");
        return 2;
    }
    std::srand(kRandomSeed);
    UseFakeClock((kBuiltAtSeconds - kAgeSeconds) * 1000u);
    SetTimeCache(static_cast<uint32_t>(kBuiltAtSeconds - kAgeSeconds));
    InitEventManager();
    BuildBuildingLevelIndex();
    CBuildingInventory::Create();
    NewGame();

    GetFloor(0)->level = kGroundLevel;
    for (int i = 0; i < 2; ++i) {
        if (!AddFloor()) break;
        GetFloor(GetFloorCount() - 1)->level = kUpperLevel;
    }
    int placed = 0;
    for (uint32_t type = 0; type <= kLastBuildingType; ++type) {
        const SBuildingDef* def = GetBuildingDef(type);
        if (def == nullptr || def->placeable == 0 || type == 3) continue;
        const uint32_t floor = static_cast<uint32_t>(placed % 3);
        if (PlaceSomewhere(floor, type, placed % 2 == 1)) ++placed;
    }
    GetWorldState().dayPhase = 1;
    SetTimeCache(static_cast<uint32_t>(kBuiltAtSeconds));

    std::vector<uint8_t> stored;
    int status = 0;
    if (!BuildSaveImage(&stored)) {
        std::fprintf(stderr, "lumbrevale_sample_hotel: the hotel does not save\n");
        status = 1;
    } else if (!WriteFile(argv[1], stored.data(), static_cast<uint32_t>(stored.size()))) {
        std::fprintf(stderr, "lumbrevale_sample_hotel: cannot write %s\n", argv[1]);
        status = 1;
    } else {
        std::printf("sample hotel: %d buildings, %zu bytes\n", placed, stored.size());
    }
    ClearWorld();
    CBuildingInventory::Destroy();
    ClearBuildingLevelIndex();
    ShutdownEventManager();
    return status;
}
