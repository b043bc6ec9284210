// Frames of hotels a player builds, through the game's own start-up, update and draw
// submission on the recording GPU device: the large hotel (eight full floors, guests at
// capacity) against the sample hotel, the draw calls of one frame of each, and what an
// autosave frame costs the main thread over a normal frame of the same hotel; then how
// many allocations the frames make, on the main thread and on the save writer's worker.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "game/game_core.h"
#include "gamedata/autosave.h"
#include "gamedata/save_file.h"
#include "gamedata/save_writer.h"
#include "hotel_builder.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "ui/window_stack.h"
#include "world/world_manager.h"

// Every allocation through operator new in this process is counted, and each thread's own
// too, so a benchmark can say how many a frame makes on the main thread and how many the
// save writer's worker makes.
namespace {
std::atomic<uint64_t> gAllocations{0};
thread_local uint64_t tAllocations = 0;
}  // namespace

// The replacements pair malloc with free; the compiler cannot see that they are the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    ++tAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t kStartMs = 1767225600000ull;
constexpr uint64_t kFrameMs = 17;           // about 60 frames a second
constexpr int32_t kGuestFillFrames = 1600;  // at 0.25 s a frame: the steady number of guests
// 80 s of play: sixteen autosaves, so that the median autosave frame hangs on no one or two
// saves that met a busy moment of the machine.
constexpr int32_t kMeasuredFrames = 4800;
// The allocations are counted over the next 40 s, autosave frames included: the timed frames
// before them have warmed up every kept list the game reuses.
constexpr int32_t kAllocationFrames = 2400;

struct SHotelFrames {
    double normalMs = 0;             // median of the frames without an autosave
    double autosaveMs = 0;           // median of the frames that saved
    size_t drawCalls = 0;            // of the last frame
    double allocationsPerFrame = 0;  // by operator new on the main thread, every frame
    uint32_t allocatingFrames = 0;   // frames of the window that allocated at all
    uint32_t longestQuietRun = 0;    // most frames in a row of the window without one
    double workerAllocationsPerSave = 0;
    uint32_t saves = 0;  // in the allocation window
    uint32_t guests = 0;
    uint32_t objects = 0;
};

// The median: a frame the machine happened to preempt says nothing about the game.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

SHotelFrames RunHotel(std::vector<uint8_t> image) {
    SHotelFrames result;
    auto owned = CreateNullGpuDevice(1280, 720);
    CNullGpuDevice* device = owned.get();
    device->frameLimit = 2;
    device->countOnly = true;  // what the device records is not the game's cost
    SetGpuDevice(std::move(owned));
    SetFixedRandomSeed(1);
    UseFakeClock(kStartMs);
    ResetGameCoreState();
    InitGame();
    if (LoadSaveImage(image.data(), static_cast<uint32_t>(image.size()))) {
        CloseAllWindows();
        EnterMainGame();
        result.guests = FillHotelWithGuests(kGuestFillFrames);
        std::vector<double> normal, saving;
        normal.reserve(kMeasuredFrames);
        saving.reserve(kMeasuredFrames);
        for (int32_t frame = 0; frame < kMeasuredFrames; ++frame) {
            AdvanceFakeClock(kFrameMs);
            const float before = GetAutosaveTimer();
            const auto t0 = Clock::now();
            UpdateFrame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            // The timer starts again from the top on the frame that saved.
            const bool saved = GetAutosaveTimer() > before;
            (saved ? saving : normal).push_back(ms);
        }
        const uint64_t mainBefore = tAllocations, allBefore = gAllocations.load();
        uint32_t quietRun = 0;
        for (int32_t frame = 0; frame < kAllocationFrames; ++frame) {
            AdvanceFakeClock(kFrameMs);
            const float before = GetAutosaveTimer();
            const uint64_t frameBefore = tAllocations;
            UpdateFrame();
            if (GetAutosaveTimer() > before) ++result.saves;
            if (tAllocations != frameBefore) {
                ++result.allocatingFrames;
                quietRun = 0;
            } else {
                result.longestQuietRun = std::max(result.longestQuietRun, ++quietRun);
            }
        }
        const uint64_t mainAllocations = tAllocations - mainBefore;
        // The last write is waited for, so that the worker's count is whole.
        WaitForSaveWrite();
        const uint64_t workerAllocations = gAllocations.load() - allBefore - (tAllocations - mainBefore);
        result.allocationsPerFrame = static_cast<double>(mainAllocations) / kAllocationFrames;
        result.workerAllocationsPerSave =
            result.saves ? static_cast<double>(workerAllocations) / static_cast<double>(result.saves) : 0;
        result.normalMs = Median(normal);
        result.autosaveMs = Median(saving);
        if (!device->frames.empty()) result.drawCalls = device->frames.back().drawCount;
        for (const auto& floor : GetFloors()) result.objects += static_cast<uint32_t>(floor->objects.size());
    }
    ReleaseGame();
    SetGpuDevice(nullptr);
    UseWallClock();
    ClearFixedRandomSeed();
    return result;
}

void BM_LargeHotelAgainstSampleHotel(benchmark::State& state) {
    // The sprites need the built bundle, or nothing reaches the renderer.
    setenv("LUMBREVALE_BUNDLE", LUMBREVALE_BUNDLE_BUILD_DIR, 0);
    std::vector<uint8_t> large, sample;
    int placed = 0;
    if (!BuildLargeHotelImage(&large, &placed) || !BuildSampleHotelImage(&sample, nullptr)) {
        state.SkipWithError("a hotel does not build");
        return;
    }
    SHotelFrames big, small;
    for (auto _ : state) {
        big = RunHotel(large);
        small = RunHotel(sample);
        state.SetIterationTime(big.normalMs / 1000.0);
    }
    state.counters["buildings"] = placed;
    state.counters["objects"] = big.objects;
    state.counters["guests"] = big.guests;
    state.counters["frame_ms"] = big.normalMs;
    state.counters["sample_frame_ms"] = small.normalMs;
    state.counters["frame_ratio"] = small.normalMs > 0 ? big.normalMs / small.normalMs : 0;
    state.counters["draw_calls"] = static_cast<double>(big.drawCalls);
    state.counters["sample_draw_calls"] = static_cast<double>(small.drawCalls);
    state.counters["allocations_per_frame"] = big.allocationsPerFrame;
    state.counters["allocation_frames"] = kAllocationFrames;
    state.counters["allocating_frames"] = big.allocatingFrames;
    state.counters["longest_quiet_run"] = big.longestQuietRun;
    state.counters["allocation_saves"] = big.saves;
    state.counters["worker_allocations_per_save"] = big.workerAllocationsPerSave;
    state.counters["autosave_ms"] = big.autosaveMs;
    state.counters["autosave_ratio"] = big.normalMs > 0 ? big.autosaveMs / big.normalMs : 0;
}
BENCHMARK(BM_LargeHotelAgainstSampleHotel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
