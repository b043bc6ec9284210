/*
 * Gives each frame the later of now and its reserved slot, and moves the slots to start from now
 * once a caller is a full period late.
 */
#include "app/frame_limiter.h"

CFrameLimiter::CFrameLimiter(uint32_t framesPerSecond)
    : mPeriodNs(framesPerSecond ? 1'000'000'000ull / framesPerSecond : 0) {}

uint64_t CFrameLimiter::WaitBeforeFrame(uint64_t nowNs) {
    if (!mStarted || nowNs >= mNextNs + mPeriodNs) {
        mStarted = true;
        mNextNs = nowNs + mPeriodNs;
        return 0;
    }
    const uint64_t start = nowNs < mNextNs ? mNextNs : nowNs;
    const uint64_t wait = start - nowNs;
    mNextNs = start + mPeriodNs;
    return wait;
}
