// CPU time of one frame of sprite quads through the 2D front end and the renderer, on the
// recording device (which also copies the frame's vertices, as a GPU upload would).
#include <benchmark/benchmark.h>
#include <png.h>

#include <vector>

#include "platform/null/null_gpu.h"
#include "render/draw2d.h"
#include "render/renderer.h"
#include "render/sprite_resource.h"
#include "render/sprite_textures.h"

namespace {

// Encodes a 256 by 256 RGBA image, with every byte set to 200, into an in-memory PNG that stands
// in for the sprite atlas.
std::vector<uint8_t> AtlasPng() {
    std::vector<uint8_t> rgba(256 * 256 * 4, 200);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 256;
    image.height = 256;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size it needs, so the first call sizes the vector
    // and the second fills it. The resize afterwards trims the vector to the bytes really written.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

void BM_SpriteQuadsPerFrame(benchmark::State& state) {
    const int quads = static_cast<int>(state.range(0));
    auto device = CreateNullGpuDevice(2048, 1536);
    device->frameLimit = 1;
    // The raw pointer must be taken before the move, which leaves device empty. It stays usable
    // only while the device is installed, so nothing may read it after SetGpuDevice(nullptr)
    // below.
    CNullGpuDevice* recorder = device.get();
    SetGpuDevice(std::move(device));
    static SSpriteFrame frames[4] = {{0, 0, 0, 0, 30, 30, 0, nullptr},
                                     {0, 0, 32, 0, 30, 30, 0, nullptr},
                                     {0, 0, 0, 32, 30, 30, 0, nullptr},
                                     {0, 0, 32, 32, 30, 30, 0, nullptr}};
    SetSpriteTablesForTest(frames, 4, nullptr, 0, nullptr, 0);
    const std::vector<uint8_t> atlas = AtlasPng();
    // The reader holds atlas by reference and returns a copy of it for every request, whatever the
    // arguments. It therefore has to be replaced before atlas goes out of scope, which the
    // teardown does.
    SetSpriteResourceReaderForTest([&](int, uint32_t, uint32_t) { return atlas; });
    ResetSpriteTextures();
    IsRendererAvailable();
    InitProjection();

    size_t drawn = 0;
    for (auto _ : state) {
        BeginDrawFrame();
        ApplyMatrices();
        SetBlendMode(1);
        SetBlendEnabled(1);
        SetDepthMode(2);
        // The quads cycle through the four table entries and fill rows of 1000, 8 units apart:
        // quad 2500 is drawn at x 500, y 16.
        for (int i = 0; i < quads; ++i)
            DrawFrame(i & 3, kColorWhite, static_cast<float>(i % 1000), static_cast<float>(i / 1000 * 8));
        // Each quad takes four vertices. The count is read before EndDrawFrame closes the frame.
        drawn = GetRenderer()->GetVertexCount() / 4;
        EndDrawFrame();
        benchmark::DoNotOptimize(recorder->frames.back().draws.size());
    }
    // Vertex numbers stop below the 16-bit restart index: at most 16,383 quads a frame.
    state.counters["quads_drawn"] = static_cast<double>(drawn);

    FreeSpriteTextures();
    SetSpriteTablesForTest(nullptr, 0, nullptr, 0, nullptr, 0);
    SetSpriteResourceReaderForTest({});
    SetGpuDevice(nullptr);
}
// 16,383 quads use 65,532 vertices, numbered up to 65,531; one more quad would reach 65,535, the
// restart index. The 20,000 case asks for more than fits, so quads_drawn shows how many were kept.
BENCHMARK(BM_SpriteQuadsPerFrame)->Arg(5000)->Arg(16383)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
