// Path queries on the largest floor, and a frame of world update plus map drawing for a
// full eight-floor hotel.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "../tests/world/reference_fill.h"
#include "buildings/fixed_pieces.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "render/draw2d.h"
#include "render/renderer.h"
#include "render/screen_size.h"
#include "render/sprite_textures.h"
#include "world/floor_grid.h"
#include "world/floor_rebuild.h"
#include "world/map_view.h"
#include "world/world_manager.h"

namespace {
constexpr int32_t kLargestWidth = 30, kLargestHeight = 29;

// Open floor (blocked 0) or roughly half of the cells blocked (blocked 1), same layout for both fills.
void FillLayout(CFloorGrid* grid, reference::SGrid* ref, bool halfBlocked) {
    grid->Clear();
    grid->SetFixedSize(kLargestWidth, kLargestHeight);
    std::mt19937 rng(42);
    for (int32_t i = 0; i < kGridCells; ++i) {
        const int32_t x = i % kGridSide, y = i / kGridSide;
        // Keep a walkable corridor along x = 0 and y = 28 so that the query has a path.
        const bool corridor = x == 0 || y == kLargestHeight - 1;
        const uint8_t s = halfBlocked && !corridor && rng() % 2 == 0 ? kCellBlocked : kCellFree;
        grid->SetCell(x, y, s);
        ref->cells[i] = s;
    }
    ref->width = kLargestWidth;
    ref->height = kLargestHeight;
}

void BM_FindPathLargestFloor(benchmark::State& state) {
    auto grid = std::make_unique<CFloorGrid>();
    auto ref = std::make_unique<reference::SGrid>();
    FillLayout(grid.get(), ref.get(), state.range(0) != 0);
    std::vector<SPathCell> path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid->FindPath(29, 28, 0, 0, &path, true));
    }
    state.SetLabel(state.range(0) ? "half blocked" : "open");
}
BENCHMARK(BM_FindPathLargestFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The recursive fill the breadth-first search replaces, on the same layouts.
void BM_FindPathLargestFloorRecursive(benchmark::State& state) {
    auto grid = std::make_unique<CFloorGrid>();
    auto ref = std::make_unique<reference::SGrid>();
    FillLayout(grid.get(), ref.get(), state.range(0) != 0);
    std::vector<reference::SCell> path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference::FindPath(*ref, 29, 28, 0, 0, &path, true));
    }
    state.SetLabel(state.range(0) ? "half blocked" : "open");
}
BENCHMARK(BM_FindPathLargestFloorRecursive)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Eight floors at the largest size, every floor rebuilt with its fixed pieces.
void BuildFullHotel() {
    ClearWorld();
    ResetWorld();
    SelectFloor(kMaxFloors - 1, true);
    for (uint32_t i = 0; i < GetFloorCount(); ++i) GetFloor(i)->level = kFloorLevelCount - 1;
    RebuildAllFloors();
    // A decoration on every free cell of every floor.
    for (uint32_t f = 0; f < GetFloorCount(); ++f) {
        for (int32_t y = 1; y < kLargestHeight; ++y) {
            for (int32_t x = 1; x < kLargestWidth; ++x) {
                auto* deco = new CFloor01(18);
                deco->SetGridPosition(x, y);
                deco->SetSavable(true);
                if (!AddObjectToFloor(f, deco)) delete deco;
            }
        }
    }
}

// Runs on the recording GPU device; with LUMBREVALE_BUNDLE pointing at a built bundle the
// sprites have their textures and every draw call reaches the renderer.
void BM_WorldFrameFullHotel(benchmark::State& state) {
    auto device = CreateNullGpuDevice(1280, 720);
    device->frameLimit = 2;
    SetGpuDevice(std::move(device));
    IsRendererAvailable();
    InitProjection();
    ResetSpriteTextures();
    SetRenderScreenSize(1280, 720, 1280, 720);
    BuildFullHotel();
    SelectFloor(static_cast<uint32_t>(state.range(0)), false);
    SetCameraZoom(0.3f);
    SetCameraPosition(640, 600);
    size_t objects = 0;
    for (const auto& f : GetFloors()) objects += f->objects.size();
    for (auto _ : state) {
        UpdateWorld(1.0f / 60.0f);
        BeginDrawFrame();
        ApplyMatrices();
        DrawMap(true);
        EndDrawFrame();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.SetLabel(state.range(0) ? "upper floor on screen" : "ground floor on screen");
    ClearWorld();
    ClearRenderScreenSize();
    FreeSpriteTextures();
    ReleaseRenderer();
    SetGpuDevice(nullptr);
}
BENCHMARK(BM_WorldFrameFullHotel)->Arg(0)->Arg(7)->Unit(benchmark::kMicrosecond);
}  // namespace
