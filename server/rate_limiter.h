// Token buckets by caller: each caller may make `rate` requests a second on average,
// with bursts of up to `burst`. The table of callers is bounded: the longest idle
// ones are forgotten first (a forgotten caller starts with a full bucket).
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

class CRateLimiter {
public:
    CRateLimiter(double rate, double burst, size_t maxCallers = 100000);
    // true when the caller may make one more request now (and counts it).
    bool Allow(const std::string& caller);

private:
    struct SBucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    void ForgetIdle(std::chrono::steady_clock::time_point now);

    double mRate;
    double mBurst;
    size_t mMaxCallers;
    std::mutex mMutex;
    std::unordered_map<std::string, SBucket> mBuckets;
};
