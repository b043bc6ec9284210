// Hotels built with the game's own world and building code and returned as save images:
// the sample hotel every player can visit, and a large hotel of the kind a player grows
// (eight floors at their last expansion) that the benchmarks and the draw-call test use.
// Each call sets up and tears down the world modules it needs, so call it before the game
// is started (or without one), then load the image.
#pragma once

#include <cstdint>
#include <vector>

bool BuildSampleHotelImage(std::vector<uint8_t>* image, int* placed);
bool BuildLargeHotelImage(std::vector<uint8_t>* image, int* placed);

// With the game started and a hotel loaded as the player's own: runs game frames of 0.25 s
// until the hotel holds as many guests as it admits or maxFrames have passed; returns the
// guests then. A large hotel is held below its admission limit by how fast its one
// reception checks guests in: about 1,200 frames (five minutes of play) bring it to the
// number it keeps from then on.
uint32_t FillHotelWithGuests(int32_t maxFrames);
