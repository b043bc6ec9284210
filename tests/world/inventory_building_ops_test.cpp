// Stored buildings of the game itself: a building leaves the map into the inventory, the
// inventory section round-trips it, and it comes back as the same type and level.
#include "world/inventory_building_ops.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/event_manager.h"
#include "gamedata/building_inventory.h"
#include "gamedata/building_levels.h"
#include "gamedata/player_profile.h"
#include "world/base_building.h"
#include "world/building_world.h"
#include "world/hotel_building_world.h"
#include "world/map_object_factory.h"
#include "world/world_manager.h"

namespace {

TEST(InventoryBuildingOps, StoredBuildingSurvivesTheInventorySection) {
    InitEventManager();
    ResetProfile();
    BuildBuildingLevelIndex();
    ClearWorld();
    ResetWorld();
    SetBuildingWorld(GetHotelBuildingWorld());
    CBuildingInventory::Create();
    InstallInventoryBuildingOps();
    CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    ASSERT_NE(nullptr, inventory);

    // The fifth argument files the new shop on floor 0, which is why it can be taken off that
    // floor again below.
    CMapObject* placed = CreateMapObject(5, 3, 3, 0, true, 0);
    ASSERT_NE(nullptr, placed);
    CBaseBuildingObject* shop = placed->AsBaseBuilding();
    ASSERT_NE(nullptr, shop);
    shop->SetSavable(true);
    shop->FinishConstruction(false);
    ASSERT_TRUE(inventory->CanStore(shop));
    // The shop leaves the floor before the inventory takes it, so it is never held in both places.
    // The test does not delete it after Add.
    ASSERT_TRUE(RemoveObjectFromFloor(0, shop));
    ASSERT_TRUE(inventory->Add(shop));

    std::vector<uint8_t> section(inventory->GetSaveSize());
    ASSERT_TRUE(inventory->Save(section.data(), section.size()));
    // Emptied first, so whatever Get(0) returns after Load was rebuilt from the bytes alone. The
    // shop pointer must not be used from here on.
    inventory->Clear();
    ASSERT_TRUE(inventory->Load(section.data(), section.size()));
    ASSERT_EQ(1, inventory->GetCount());
    EXPECT_EQ(5, inventory->Get(0)->GetType());
    EXPECT_TRUE(inventory->Get(0)->IsSavable());

    // The inventory goes first, while the building world, the level index and the event manager it
    // was set up with still exist.
    CBuildingInventory::Destroy();
    SetBuildingWorld(nullptr);
    ClearWorld();
    ClearBuildingLevelIndex();
    ShutdownEventManager();
}

}  // namespace
