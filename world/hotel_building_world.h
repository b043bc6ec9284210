// The hotel's answers to what a building asks of the world around it.
#pragma once

class IBuildingWorld;

// The adapter over the world manager, its floors and the map view; installed by the
// game scene. Guest questions keep the neutral answers until the guests answer them.
IBuildingWorld* GetHotelBuildingWorld();
