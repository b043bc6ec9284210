// The one place that turns a building type id into a map object, and the search for a
// neighbour to combine a building with.
#pragma once

#include <cstdint>

class CMapObject;
class CBaseBuildingObject;

// A new object of the type's class, graphics loaded, at cell (x, y). With addToFloor it is
// filed on the floor (which then owns it); otherwise only its floor is set and the caller
// owns it (previews). nullptr for type > 432.
CMapObject* CreateMapObject(uint32_t type, int32_t x, int32_t y, uint8_t flipped, bool addToFloor, int32_t floor);

// The combined type (91 or 130) with the partner written to partner, or kBuildingTypeCount
// with partner set to nullptr.
uint32_t FindCombinePartner(CBaseBuildingObject* building, CBaseBuildingObject** partner);
