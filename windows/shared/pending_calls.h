// Small helpers of the screens over the world, the buildings and the game server.
#pragma once

#include <cstdint>

class CBaseBuildingObject;
class CMapObject;

// Sends a tip to the visited hotel's owner; false when there is no game server (then
// no reply comes).
bool SendTipTo(uint32_t ownerId);
// An appeal decoration with appeal shows its neighbour bonus around a cell, as lost or
// as gained; anything else shows nothing.
void ShowNeighbourBonus(CBaseBuildingObject* building, int32_t x, int32_t y, bool gained);
// The guest type of a guest, -1 for anything else.
int GetGuestTypeOf(CMapObject* npc);
// The building base part of a map object, null for guests, scenery and the fixed
// pieces (reception, street buildings), which are not built on the base.
CBaseBuildingObject* AsBuilding(CMapObject* object);
// The building type of any building, fixed pieces included; -1 for other objects.
int32_t BuildingTypeOf(CMapObject* object);
