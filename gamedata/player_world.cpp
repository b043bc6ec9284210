// The installed world of the player's records.
#include "gamedata/player_world.h"

#include "engine/notifications.h"
#include "gamedata/building_levels.h"

// Holds the pointer to the installed world and the neutral world that stands in for it, which
// forwards notification permission and level rows to the real sources.
bool CNeutralPlayerWorld::IsNotificationAuthorized() { return ::IsNotificationAuthorized() != 0; }

bool CNeutralPlayerWorld::FindLevelRow(int type, int level, int* requiredHotelLevel) {
    return FindBuildingLevelRow(type, level, requiredHotelLevel);
}

bool FindBuildingLevelRow(int type, int level, int* requiredHotelLevel) {
    const SBuildingLevelRow* row = GetBuildingLevelRow(type, level);
    if (!row) return false;
    if (requiredHotelLevel) *requiredHotelLevel = row->hotelLevel;
    return true;
}

namespace {
CNeutralPlayerWorld gNeutralWorld;
// Starting at the neutral world lets GetPlayerWorld return a valid reference before anything is
// installed.
IPlayerWorld* gWorld = &gNeutralWorld;
}  // namespace

IPlayerWorld& GetPlayerWorld() { return *gWorld; }
void SetPlayerWorld(IPlayerWorld* world) { gWorld = world ? world : &gNeutralWorld; }
bool IsPlayerWorldInstalled() { return gWorld != &gNeutralWorld; }
