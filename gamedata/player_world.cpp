// The installed world of the player's records.
#include "gamedata/player_world.h"

#include "engine/notifications.h"

bool IPlayerWorld::IsNotificationAuthorized() { return ::IsNotificationAuthorized() != 0; }

namespace {
IPlayerWorld gNeutralWorld;
IPlayerWorld* gWorld = &gNeutralWorld;
}  // namespace

IPlayerWorld& GetPlayerWorld() { return *gWorld; }
void SetPlayerWorld(IPlayerWorld* world) { gWorld = world ? world : &gNeutralWorld; }
