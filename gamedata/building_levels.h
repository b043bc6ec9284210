// Index of the building level rows by type and level.
#pragma once

int BuildBuildingLevelIndex();
void ClearBuildingLevelIndex();
