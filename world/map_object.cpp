// Placeholder until the map objects are built.
#include "world/map_object.h"

int CMapObject::ResetIdCounter() { return 1; }
void CMapObject::ClearRegistry() {}
