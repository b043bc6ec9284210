// The game's economy as formulas: every level row is computed from the parameters of the
// family its type belongs to, so the balance can be read and tuned in one place.
#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/building_levels.h"

// The design band of the time a facility level takes to earn back its price, counting its
// income per second plus one paying guest every kSecondsPerGuestVisit.
constexpr double kSecondsPerGuestVisit = 60.0;
constexpr double kPaybackMinHours = 0.5;
constexpr double kPaybackMaxHours = 360.0;
constexpr int32_t kHighestHotelLevel = 50;  // rows of the floor expansion table

// Values at level 0 and level 9; levels between follow a geometric curve for prices and
// times and a straight line for the rest.
struct SLevelFamily {
    double price0, price9;
    double minutes0, minutes9;
    double guestPrice0, guestPrice9;
    double appeal0, appeal9;
    double capacity0, capacity9;
    double income0, income9;
    int32_t hotelLevel;  // required to buy level 0; upgrades need none
    uint8_t levels;      // rows the family gives (1 or 10)
};

// Seconds a guest-paying facility row needs to earn back its price.
double PaybackSeconds(const SBuildingLevelRow& row);

// All rows of the game, in table order.
std::vector<SBuildingLevelRow> MakeBuildingLevelRows();
