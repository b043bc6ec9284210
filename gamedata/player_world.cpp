// The installed world of the player's records.
#include "gamedata/player_world.h"

#include "engine/notifications.h"
#include "gamedata/building_levels.h"

bool IPlayerWorld::IsNotificationAuthorized() { return ::IsNotificationAuthorized() != 0; }

bool IPlayerWorld::FindLevelRow(int type, int level, int* requiredHotelLevel) {
    const SBuildingLevelRow* row = GetBuildingLevelRow(type, level);
    if (!row) return false;
    if (requiredHotelLevel) *requiredHotelLevel = row->hotelLevel;
    return true;
}

namespace {
IPlayerWorld gNeutralWorld;
IPlayerWorld* gWorld = &gNeutralWorld;
}  // namespace

IPlayerWorld& GetPlayerWorld() { return *gWorld; }
void SetPlayerWorld(IPlayerWorld* world) { gWorld = world ? world : &gNeutralWorld; }
