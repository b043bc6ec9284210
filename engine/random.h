// The game's one random generator is the C library's (rand), seeded once per start.
// A fixed seed (--seed) replaces the clock so that a run repeats exactly.
#pragma once

#include <cstdint>

void SetFixedRandomSeed(uint32_t seed);
void ClearFixedRandomSeed();
// Seeds from the fixed seed when one is set, else from the wall clock's seconds.
void SeedRandomGenerator();
// Draws rand() once, then r % 100 more times; returns how many draws were made.
int StirRandomGenerator();
