// The windows around the floors of the hotel: buying a new floor, buying the next
// expansion of an upper floor, and the report of a finished hotel expansion.
#pragma once

#include <cstdint>

// Shows the report of a hotel expansion that reached the hotel level.
void OpenExpandMapResult(int32_t hotelLevel);
