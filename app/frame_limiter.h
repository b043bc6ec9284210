// Holds the frame rate at most at its target when vsync runs faster (high-refresh
// monitors) or is off: each frame is given its slot on a fixed grid of times.
#pragma once

#include <cstdint>

class CFrameLimiter {
public:
    explicit CFrameLimiter(uint32_t framesPerSecond);
    // Nanoseconds to wait at now (a monotonic clock in nanoseconds) before the next
    // frame starts; the frame then takes its slot. After a stall the grid restarts
    // rather than running frames back to back to catch up.
    uint64_t WaitBeforeFrame(uint64_t nowNs);

private:
    uint64_t mPeriodNs;
    uint64_t mNextNs = 0;
    bool mStarted = false;
};
