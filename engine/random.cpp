/*
 * Seeds rand from the fixed seed, else from the seconds of the fake or real clock.
 */
#include "engine/random.h"

#include <cstdlib>
#include <ctime>

#include "engine/clock.h"

namespace {
// A separate flag, because 0 is a valid seed too.
bool gHasFixedSeed = false;
uint32_t gFixedSeed = 0;
}  // namespace

void SetFixedRandomSeed(uint32_t seed) {
    gHasFixedSeed = true;
    gFixedSeed = seed;
}

void ClearFixedRandomSeed() { gHasFixedSeed = false; }

void SeedRandomGenerator() {
    if (gHasFixedSeed) {
        srand(gFixedSeed);
        return;
    }
    // A fake clock stands in for time(NULL) so that a scripted run repeats.
    const uint32_t seconds =
        IsFakeClock() ? static_cast<uint32_t>(GetTimeMilliseconds() / 1000u) : static_cast<uint32_t>(time(nullptr));
    srand(seconds);
}

int StirRandomGenerator() {
    const int r = rand();
    // With r = 250, 50 more draws follow and 51 is returned; the result lies between 1 and 100.
    const int extra = r % 100;
    for (int i = 0; i < extra; ++i) (void)rand();
    return 1 + extra;
}
