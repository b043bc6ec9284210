// The building inventory stores and restores buildings of the building base through these.
#pragma once

void InstallInventoryBuildingOps();
