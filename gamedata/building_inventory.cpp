// Placeholder until this module is built: no instance exists.
#include "gamedata/building_inventory.h"

int CBuildingInventory::Create() { return 1; }
void CBuildingInventory::Destroy() {}
CBuildingInventory* CBuildingInventory::GetInstance() { return nullptr; }
