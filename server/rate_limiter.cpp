/*
 * Each caller's bucket is refilled on demand from the time since its last request, so no timer
 * runs. Allow holds the mutex from lookup to spending the token, and ForgetIdle relies on that
 * lock.
 */
#include "server/rate_limiter.h"

#include <algorithm>

// A burst below 1 would refuse every request, because a bucket could never hold a whole token.
CRateLimiter::CRateLimiter(double rate, double burst, size_t maxCallers)
    : mRate(rate), mBurst(burst), mMaxCallers(maxCallers) {}

bool CRateLimiter::Allow(const std::string& caller) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(mMutex);
    auto found = mBuckets.find(caller);
    if (found == mBuckets.end()) {
        if (mBuckets.size() >= mMaxCallers) ForgetIdle(now);
        found = mBuckets.emplace(caller, SBucket{mBurst, now}).first;
    }
    SBucket& bucket = found->second;
    const double seconds = std::chrono::duration<double>(now - bucket.last).count();
    // With rate 2 and burst 10, an empty bucket holds 6 tokens after 3 seconds and stops at 10
    // after 5.
    bucket.tokens = std::min(mBurst, bucket.tokens + seconds * mRate);
    bucket.last = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

// A bucket that has refilled completely holds nothing worth keeping.
void CRateLimiter::ForgetIdle(std::chrono::steady_clock::time_point now) {
    // After this long even an empty bucket is full again, so dropping it changes nothing for its
    // caller.
    const double full = mBurst / mRate;
    for (auto it = mBuckets.begin(); it != mBuckets.end();) {
        if (std::chrono::duration<double>(now - it->second.last).count() >= full) {
            it = mBuckets.erase(it);
        } else {
            ++it;
        }
    }
    if (mBuckets.size() >= mMaxCallers) mBuckets.erase(mBuckets.begin());
}
