/*
 * Supplies the time from the system clock or, once a fake clock is switched on, from a counter
 * that moves only when told to. Whole seconds are derived from the milliseconds and cached, while
 * the pulse keeps a phase of its own and reads no clock.
 */
#include "engine/clock.h"

#include <sys/time.h>

#include <cmath>

namespace {
uint32_t gTimeCache = 0;
bool gFake = false;
uint64_t gFakeMilliseconds = 0;

constexpr float kPulsePeriodSeconds = 1.5f;
constexpr float kPulsePhaseScale = 6.285714f;  // 44/7, the game's own "2 pi"
float gPulseTime = 0.0f;
float gPulseValue = 0.0f;
}  // namespace

uint64_t GetTimeMilliseconds() {
    if (gFake) return gFakeMilliseconds;
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_usec) / 1000u;
}

void SetTimeCache(uint32_t seconds) { gTimeCache = seconds; }

uint32_t GetTimeSeconds(int refresh) {
    // A cached 0 means nothing is cached, so SetTimeCache(0) makes the next call read the clock.
    if (refresh == 0 && gTimeCache != 0) return gTimeCache;
    gTimeCache = static_cast<uint32_t>(GetTimeMilliseconds() / 1000u);
    return gTimeCache;
}

uint32_t GetCurrentTimeSec(int refresh) { return GetTimeSeconds(refresh); }

void UseFakeClock(uint64_t startMilliseconds) {
    gFake = true;
    gFakeMilliseconds = startMilliseconds;
    // Drops the second taken from the previous source.
    gTimeCache = 0;
}

void AdvanceFakeClock(uint64_t milliseconds) { gFakeMilliseconds += milliseconds; }

void SetFakeClock(uint64_t milliseconds) { gFakeMilliseconds = milliseconds; }

void UseWallClock() {
    gFake = false;
    gTimeCache = 0;
}

bool IsFakeClock() { return gFake; }

void AdvancePulse(float dt) {
    gPulseTime += dt;
    // Keeps the remainder so the beat does not drift: 1.49 + 0.02 wraps to 0.01.
    if (gPulseTime > kPulsePeriodSeconds) gPulseTime -= kPulsePeriodSeconds;
    gPulseValue = sinf(gPulseTime / kPulsePeriodSeconds * kPulsePhaseScale);
}

float GetPulse() { return gPulseValue; }

void ResetPulse() {
    gPulseTime = 0.0f;
    gPulseValue = 0.0f;
}
