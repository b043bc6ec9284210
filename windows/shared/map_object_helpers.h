// What the windows ask of the map objects they show: which building or guest an object is,
// and the neighbour bonus an appeal decoration gives.
#pragma once

#include <cstdint>

class CBaseBuildingObject;
class CMapObject;

// An appeal decoration with appeal shows its neighbour bonus around a cell, as lost or
// as gained; anything else shows nothing.
void ShowNeighbourBonus(CBaseBuildingObject* building, int32_t x, int32_t y, bool gained);
// The guest type of a guest, -1 for anything else.
int GetGuestTypeOf(CMapObject* npc);
// The building type of any building, fixed pieces included; -1 for other objects.
int32_t BuildingTypeOf(CMapObject* object);
