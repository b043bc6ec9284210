// Frames of hotels a player builds, through the game's own start-up, update and draw
// submission on the recording GPU device: the large hotel (eight full floors, guests at
// capacity) against the sample hotel, the draw calls of one frame of each, and what an
// autosave frame costs the main thread over a normal frame of the same hotel.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <vector>

#include "engine/clock.h"
#include "engine/game_core.h"
#include "engine/random.h"
#include "gamedata/save_file.h"
#include "hotel_builder.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "ui/window_stack.h"
#include "world/world_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t kStartMs = 1767225600000ull;
constexpr uint64_t kFrameMs = 17;           // about 60 frames a second
constexpr int32_t kGuestFillFrames = 1600;  // at 0.25 s a frame: the steady number of guests
constexpr int32_t kMeasuredFrames = 1200;   // 20 s of play: four autosaves

struct SHotelFrames {
    double normalMs = 0;    // mean of the frames without an autosave
    double autosaveMs = 0;  // mean of the frames that saved
    size_t drawCalls = 0;   // of the last frame
    uint32_t guests = 0;
    uint32_t objects = 0;
};

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

SHotelFrames RunHotel(std::vector<uint8_t> image) {
    SHotelFrames result;
    auto owned = CreateNullGpuDevice(1280, 720);
    CNullGpuDevice* device = owned.get();
    device->frameLimit = 2;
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
        for (int32_t frame = 0; frame < kMeasuredFrames; ++frame) {
            AdvanceFakeClock(kFrameMs);
            const float before = GetAutosaveTimer();
            const auto t0 = Clock::now();
            UpdateFrame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            // The timer starts again from the top on the frame that saved.
            (GetAutosaveTimer() > before ? saving : normal).push_back(ms);
        }
        result.normalMs = Mean(normal);
        result.autosaveMs = Mean(saving);
        if (!device->frames.empty()) result.drawCalls = device->frames.back().draws.size();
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
    state.counters["autosave_ms"] = big.autosaveMs;
    state.counters["autosave_ratio"] = big.normalMs > 0 ? big.autosaveMs / big.normalMs : 0;
}
BENCHMARK(BM_LargeHotelAgainstSampleHotel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
