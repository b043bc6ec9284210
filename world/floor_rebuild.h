// The fixed pieces of every floor (back walls, stairs; on the ground floor the street,
// fence, outer walls with lamps, item shop, tour agency, ad boards and the game studio),
// recreated whenever a floor is created or changes size. They are never saved.
#pragma once

#include <cstdint>

class CMapObject;

void RebuildFloor(uint32_t floor);
void RebuildAllFloors();
// The object class of a fixed piece's type, loaded and placed at the cell; null for a type
// that is not a fixed piece.
CMapObject* CreateFixedPiece(int32_t type, int32_t x, int32_t y, bool flipped);
