// What the world asks of a building beyond the map-object operations: its type, whether it
// spreads appeal, and its open flag. Kept in one place so that the building base can take
// these over without touching the world's callers.
#pragma once

#include <cstdint>

class CMapObject;

// The building type of a building, -1 for any other map object.
int32_t GetBuildingType(CMapObject* object);
bool IsAppealDecorationObject(CMapObject* object);
void SetBuildingOpen(CMapObject* object, bool open);
bool IsBuildingOpen(CMapObject* object);
// Collects one building's coins or tip when it has any; false when there was nothing.
bool AutoCollectFromBuilding(CMapObject* object, bool playSound);
