// The fixed buildings that a floor rebuild places: reception, back-wall floor pieces,
// item shop, tour agency and game studio.
#pragma once

#include "buildings/game_studio.h"
#include "buildings/reception.h"
#include "buildings/street_pieces.h"
