#include "engine/clock.h"

#include <sys/time.h>

namespace {
uint32_t gTimeCache = 0;
bool gFake = false;
uint64_t gFakeMilliseconds = 0;
}  // namespace

uint64_t GetTimeMilliseconds() {
    if (gFake) return gFakeMilliseconds;
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_usec) / 1000u;
}

void SetTimeCache(uint32_t seconds) { gTimeCache = seconds; }

uint32_t GetTimeSeconds(int refresh) {
    if (refresh == 0 && gTimeCache != 0) return gTimeCache;
    gTimeCache = static_cast<uint32_t>(GetTimeMilliseconds() / 1000u);
    return gTimeCache;
}

uint32_t GetCurrentTimeSec(int refresh) { return GetTimeSeconds(refresh); }

void UseFakeClock(uint64_t startMilliseconds) {
    gFake = true;
    gFakeMilliseconds = startMilliseconds;
    gTimeCache = 0;
}

void AdvanceFakeClock(uint64_t milliseconds) { gFakeMilliseconds += milliseconds; }

void SetFakeClock(uint64_t milliseconds) { gFakeMilliseconds = milliseconds; }

void UseWallClock() {
    gFake = false;
    gTimeCache = 0;
}

bool IsFakeClock() { return gFake; }
