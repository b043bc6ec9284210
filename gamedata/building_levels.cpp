// Placeholder until this module is built: every call succeeds and does nothing.
#include "gamedata/building_levels.h"

int BuildBuildingLevelIndex() { return 1; }
void ClearBuildingLevelIndex() {}
