// Compressing and uncompressing 1 MiB through our stream helpers, timed side by side
// with zlib's own compress2 (level 1) and uncompress in the same run; the "ratio"
// counter is our time over zlib's.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <vector>

#include "engine/zlib_helpers.h"

namespace {

using Clock = std::chrono::steady_clock;
// Report also uses this size for throughput, so both benchmarks must process exactly this many
// uncompressed bytes per pass.
constexpr size_t kInputBytes = 1 << 20;

// Save-like data: repeated records with slowly changing fields.
std::vector<uint8_t> SampleInput() {
    std::vector<uint8_t> data(kInputBytes);
    uint32_t state = 1;
    for (size_t i = 0; i < data.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // Of each 64 bytes, the first 40 hold their offset plus a number that grows by one every
        // 4096 bytes: byte 4100 is 1 + 4 = 5. The other 24 take the generator's top five bits, so
        // they range from 0 to 31 and compress less well. The fixed seed gives both benchmarks the
        // same input.
        data[i] = static_cast<uint8_t>((i % 64 < 40) ? (i / 4096 + i % 64) : (state >> 27));
    }
    return data;
}

// Takes total seconds over all passes and turns them into mean milliseconds per pass. Throughput
// counts uncompressed bytes in both directions, so the two benchmarks can be compared.
void Report(benchmark::State& state, double ours, double reference) {
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kInputBytes));
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["zlib_ms"] = reference / n * 1e3;
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
}

void BM_CompressVersusCompress2(benchmark::State& state) {
    const std::vector<uint8_t> input = SampleInput();
    // compressBound gives zlib's worst-case output size, so compress2 cannot run out of room. Both
    // compressors write to this one buffer in turn.
    std::vector<uint8_t> out(compressBound(kInputBytes));
    double ours = 0, reference = 0;
    uint32_t written = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        written =
            CompressBuffer(input.data(), static_cast<int>(input.size()), out.data(), static_cast<int>(out.size()));
        const auto t1 = Clock::now();
        // The length is both capacity and result, so it is set again before each call.
        uLongf length = out.size();
        compress2(out.data(), &length, input.data(), input.size(), 1);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(out.data());
        const double a = std::chrono::duration<double>(t1 - t0).count();
        ours += a;
        reference += std::chrono::duration<double>(t2 - t1).count();
        // Only our helper's time becomes the iteration time; zlib's reaches the output through
        // Report.
        state.SetIterationTime(a);
    }
    // A count of zero is taken as failure. Only the last pass is checked, outside the timed part.
    if (written == 0) state.SkipWithError("compression failed");
    state.counters["packed_bytes"] = written;
    Report(state, ours, reference);
}
BENCHMARK(BM_CompressVersusCompress2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UncompressVersusUncompress(benchmark::State& state) {
    const std::vector<uint8_t> input = SampleInput();
    std::vector<uint8_t> packed(compressBound(kInputBytes));
    uLongf packedLength = packed.size();
    // The input is packed by zlib itself, so both sides unpack the same stream and the result does
    // not depend on CompressBuffer.
    compress2(packed.data(), &packedLength, input.data(), input.size(), 1);
    std::vector<uint8_t> out(kInputBytes);
    double ours = 0, reference = 0;
    int written = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        written =
            UncompressBuffer(packed.data(), static_cast<int>(packedLength), out.data(), static_cast<int>(out.size()));
        const auto t1 = Clock::now();
        uLongf length = out.size();
        uncompress(out.data(), &length, packed.data(), packedLength);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(out.data());
        const double a = std::chrono::duration<double>(t1 - t0).count();
        ours += a;
        reference += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(a);
    }
    // The last pass must have restored the full 1 MiB; a shorter count is reported as an error as
    // well.
    if (written != static_cast<int>(kInputBytes)) state.SkipWithError("uncompression failed");
    Report(state, ours, reference);
}
BENCHMARK(BM_UncompressVersusUncompress)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
