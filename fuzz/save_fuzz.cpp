// A stored save from anywhere (the own file, a download) through both loaders: as the own
// hotel and as a visited one. Every size, offset and count comes from the input.
#include <vector>

#include "fuzz_target.h"
#include "gamedata/building_inventory.h"
#include "gamedata/save_file.h"
#include "world/guest_spawner.h"
#include "world/world_manager.h"

LUMBREVALE_FUZZ_TARGET(save) {
    if (size > kSaveFileLimit + 1) return 0;
    const bool hadInventory = CBuildingInventory::GetInstance() != nullptr;
    std::vector<uint8_t> own(data, data + size);
    if (LoadSaveImage(own.data(), static_cast<uint32_t>(own.size()))) {
        volatile int32_t capacity = GetVisitorCapacity();  // reads the stored chain-quest stage
        (void)capacity;
    }
    std::vector<uint8_t> visited(data, data + size);
    LoadVisitImage(visited.data(), static_cast<uint32_t>(visited.size()));
    ResetSaveFileState();
    ClearWorld();
    if (!hadInventory) CBuildingInventory::Destroy();
    return 0;
}
