// The hotel's answers to what a building asks of the world around it.
#pragma once

class IBuildingWorld;

// The adapter over the world manager, its floors and the map view; installed by the
// game scene. Guest questions are answered from the guests on the floors, by id.
IBuildingWorld* GetHotelBuildingWorld();
