// Calls of the screens into parts of the game that are still being built, each behind
// one function so that the screens need no change when they arrive.
#pragma once

#include <cstdint>

class CBaseBuildingObject;
class CMapObject;

// Sends a tip for the visited hotel's building at the cell; false when it cannot be
// sent (then no reply comes).
bool SendTip(uint32_t ownerId, int32_t cellX, int32_t cellY);
// Collects the coins of the tapped building.
void CollectCoinsAt(CBaseBuildingObject* building);
// An appeal decoration moved from one cell to another shows its neighbour bonus as
// lost around the old cell and gained around the new one.
void ShowNeighbourBonusChange(CBaseBuildingObject* building, int32_t oldX, int32_t oldY, int32_t newX, int32_t newY);
// Buildings under construction or being upgraded on every floor: each keeps a builder.
uint32_t CountPendingBuildings(int32_t flags);
// The guest type of a guest, -1 when unknown.
int GetGuestTypeOf(CMapObject* npc);
// A guest's portrait (and its companion's) at half size centred on the point, clipped
// to the notice's 100 x 75 corner.
void DrawGuestPortrait(CMapObject* npc, float x, float y);
// Reads the own hotel's sections again from the save file after a visit; false when
// they cannot be read.
bool ReturnHome();
// Every building's label shows the current label mode.
void RefreshBuildingLabels();
// Buildings whose coins wait to be collected, on every floor.
uint32_t CountBuildingsWithCoinsReady();
// The building base part of a map object, null for guests, scenery and the fixed
// pieces (reception, street buildings), which are not built on the base yet.
CBaseBuildingObject* AsBuilding(CMapObject* object);
// The building type of any building, fixed pieces included; -1 for other objects.
int32_t BuildingTypeOf(CMapObject* object);
// Builders not kept by a building at work (at least 0).
uint32_t GetFreeBuilderCount();
// The building at work whose construction or upgrade ends first, or null.
CBaseBuildingObject* FindSoonestFinishingBuilding();
