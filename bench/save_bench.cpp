// Saving and loading the largest hotel the rules allow (eight floors at the top expansion
// level, every cell built) and the sample hotel, each next to zlib's own compress2 (level 1)
// and uncompress of the same payload in the same run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/files.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_inventory.h"
#include "gamedata/building_levels.h"
#include "gamedata/save_file.h"
#include "world/map_object.h"
#include "world/map_object_factory.h"
#include "world/world_manager.h"

namespace {

// Both hotel builders call this, so the static flag makes the clock, event manager, level index
// and inventory come up once per process. Nothing here tears them down, and later benchmarks rely
// on them staying up.
void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    UseFakeClock(1767225600000ull);
    InitEventManager();
    BuildBuildingLevelIndex();
    CBuildingInventory::Create();
}

// The smallest placeable building, so that the most records fit.
uint32_t SmallestPlaceableType() {
    // Takes the lowest type number that is placeable and covers one cell, passing over type 3. If
    // none qualifies, the result is 0.
    for (uint32_t type = 0; type <= 432; ++type) {
        const SBuildingDef* d = GetBuildingDef(type);
        if (d && d->placeable && d->footprintWidth == 1 && d->footprintDepth == 1 && type != 3) return type;
    }
    return 0;
}

// Adds floors until AddFloor refuses, raises each to the top level and tries to put a one-cell
// building on every cell from row 1 and column 1 onwards. The result is the stored save image, not
// the live world.
std::vector<uint8_t> LargestHotel() {
    Setup();
    NewGame();
    while (AddFloor()) {
    }
    const uint32_t type = SmallestPlaceableType();
    for (uint32_t f = 0; f < GetFloorCount(); ++f) {
        // The level is set before the loops because they take their bounds from the floor's width
        // and height.
        GetFloor(f)->level = kFloorLevelCount - 1;
        for (int32_t y = 1; y < GetFloorHeight(static_cast<int32_t>(f)); ++y) {
            for (int32_t x = 1; x < GetFloorWidth(static_cast<int32_t>(f)); ++x) {
                // Cells that already hold a building, such as any that a new game starts with, are
                // left as they are.
                if (FindBuildingAt(f, x, y)) continue;
                CMapObject* o = CreateMapObject(type, x, y, 0, false, static_cast<int32_t>(f));
                if (o == nullptr) continue;
                if (AddObjectToFloor(f, o)) {
                    o->SetSavable(true);
                } else {
                    // An object the floor refuses still belongs to this function, so it has to be
                    // unloaded and deleted here.
                    o->UnloadGraphics();
                    delete o;
                }
            }
        }
    }
    std::vector<uint8_t> stored;
    BuildSaveImage(&stored);
    return stored;
}

std::vector<uint8_t> SampleHotel() {
    Setup();
    uint32_t length = 0;
    // ReadFile hands over an array that the caller must release with delete[], so the bytes are
    // copied into a vector first.
    uint8_t* bytes = ReadFile(GetBundleFilePath("Data/m10.bin").c_str(), &length);
    std::vector<uint8_t> out(bytes, bytes + length);
    delete[] bytes;
    return out;
}

// Returns the decoded save without its header, which is the input given to plain zlib. The
// argument is taken by value because DecodeSaveImage wants a writable buffer, and the cached hotel
// must not change. A failed decode gives an empty vector.
std::vector<uint8_t> Payload(std::vector<uint8_t> stored) {
    SSaveImage image;
    if (!DecodeSaveImage(&image, stored.data(), static_cast<uint32_t>(stored.size()))) return {};
    return std::vector<uint8_t>(image.bytes.begin() + kSaveHeaderSize, image.bytes.end());
}

// Builds each hotel on first use and keeps it for the whole process, so the benchmarks share the
// same bytes. The index must be 0 or 1. An empty result is not remembered as done: the next call
// tries again.
const std::vector<uint8_t>& Hotel(int which) {
    static std::vector<uint8_t> hotels[2];
    if (hotels[which].empty()) hotels[which] = which == 0 ? LargestHotel() : SampleHotel();
    return hotels[which];
}

void BM_LoadSave(benchmark::State& state) {
    const std::vector<uint8_t>& stored = Hotel(static_cast<int>(state.range(0)));
    if (stored.empty()) {
        state.SkipWithError("no hotel");
        return;
    }
    for (auto _ : state) {
        // LoadSaveImage takes a writable buffer, so each pass works on a fresh copy and the cached
        // hotel stays intact. The copy is made inside the timed loop and counts towards the
        // result.
        std::vector<uint8_t> copy = stored;
        benchmark::DoNotOptimize(LoadSaveImage(copy.data(), static_cast<uint32_t>(copy.size())));
    }
    state.counters["file_bytes"] = static_cast<double>(stored.size());
}

void BM_BuildSave(benchmark::State& state) {
    std::vector<uint8_t> stored = Hotel(static_cast<int>(state.range(0)));
    // BuildSaveImage saves the current game state, and Hotel may return cached bytes while another
    // hotel is loaded. Loading the chosen one first makes sure the right hotel is measured.
    if (!LoadSaveImage(stored.data(), static_cast<uint32_t>(stored.size()))) {
        state.SkipWithError("hotel does not load");
        return;
    }
    std::vector<uint8_t> out;
    for (auto _ : state) benchmark::DoNotOptimize(BuildSaveImage(&out));
    // This is the size after decoding and without the header, whereas file_bytes in the load
    // benchmark is the size as stored.
    state.counters["payload_bytes"] = static_cast<double>(Payload(out).size());
}

void BM_ZlibCompress2(benchmark::State& state) {
    const std::vector<uint8_t> payload = Payload(Hotel(static_cast<int>(state.range(0))));
    std::vector<uint8_t> out(compressBound(payload.size()));
    for (auto _ : state) {
        // compress2 reads n as the room available and overwrites it with the compressed size, so
        // it must be reset on every pass.
        uLongf n = out.size();
        benchmark::DoNotOptimize(compress2(out.data(), &n, payload.data(), payload.size(), 1));
    }
}

void BM_ZlibUncompress(benchmark::State& state) {
    const std::vector<uint8_t> payload = Payload(Hotel(static_cast<int>(state.range(0))));
    std::vector<uint8_t> packed(compressBound(payload.size()));
    uLongf packedSize = packed.size();
    // The payload is packed once, outside the loop, so that only unpacking is timed.
    compress2(packed.data(), &packedSize, payload.data(), payload.size(), 1);
    std::vector<uint8_t> out(payload.size());
    for (auto _ : state) {
        uLongf n = out.size();
        benchmark::DoNotOptimize(uncompress(out.data(), &n, packed.data(), packedSize));
    }
}

// Argument 0: the largest hotel; 1: the sample hotel.
BENCHMARK(BM_BuildSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZlibCompress2)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZlibUncompress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
