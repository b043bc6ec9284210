// SHA-256 of 1 MiB, timed side by side with OpenSSL's digest in the same run; the
// "ratio" counter is our time over OpenSSL's.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/sha256.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_Sha256VersusOpenSsl(benchmark::State& state) {
    std::vector<uint8_t> data(1 << 20);
    // The multiplication happens before the shift, so each byte is bits 13 to 20 of the product:
    // byte 0 is 0 and byte 1 is 187. The data is varied but the same on every run.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    uint8_t ours[kSha256DigestBytes];
    uint8_t reference[EVP_MAX_MD_SIZE];
    unsigned int referenceLength = 0;
    double oursSeconds = 0, referenceSeconds = 0;
    // Both digests run in every pass over the same buffer, and t1 ends one interval and starts the
    // next.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Sha256Digest(data.data(), static_cast<int>(data.size()), ours);
        const auto t1 = Clock::now();
        EVP_Digest(data.data(), data.size(), reference, &referenceLength, EVP_sha256(), nullptr);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(ours);
        benchmark::DoNotOptimize(reference);
        const double a = std::chrono::duration<double>(t1 - t0).count();
        oursSeconds += a;
        referenceSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only our time is reported as the iteration time, which UseManualTime below requires.
        // OpenSSL's time appears only in the counters.
        state.SetIterationTime(a);
    }
    // Compares the digests left by the last pass, so the check costs no measured time. The length
    // is tested first.
    if (referenceLength != kSha256DigestBytes || std::memcmp(ours, reference, kSha256DigestBytes) != 0)
        state.SkipWithError("digest differs from OpenSSL's");
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
    state.counters["ours_ms"] = oursSeconds / n * 1e3;
    state.counters["openssl_ms"] = referenceSeconds / n * 1e3;
    // A ratio of 0.5 means our digest took half as long as OpenSSL's.
    state.counters["ratio"] = referenceSeconds > 0 ? oursSeconds / referenceSeconds : 0;
}
BENCHMARK(BM_Sha256VersusOpenSsl)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
