// A three-floor hotel drawn by the map view on OpenGL and compared with a committed
// reference. Every sprite gets a frame of a size made from its id and an image of flat
// pattern made here, so that the picture shows where and in which order the map draws,
// not the current state of the art.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <map>

#include <memory>

#include "engine/event_manager.h"
#include "platform/gl/gl_gpu.h"
#include "platform/gl/gl_test_support.h"
#include "render/draw2d.h"
#include "render/matrix_stack.h"
#include "render/renderer.h"
#include "render/screen_size.h"
#include "render/sprite_resource.h"
#include "render/sprite_tables.h"
#include "render/sprite_textures.h"
#include "support/png_writer.h"
#include "world/floor_rebuild.h"
#include "world/map_view.h"
#include "world/world_manager.h"

// The leak checker reads the dynamic TLS blocks of every thread at exit; the blocks it
// tracks for the GL driver's worker threads can be stale by then and crash the checker
// itself (the layout of this binary decides when). Not tracking them keeps the leak check.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {
constexpr uint32_t kWidth = 480, kHeight = 270;  // device pixels; the logical screen is twice that

// One context for the whole process, as the other GL tests keep theirs; an existing
// current context is used as it is.
bool MapGlContextReady() {
    if (SDL_GL_GetCurrentContext() != nullptr) return true;
    static const CGlTestContext* context = new CGlTestContext;
    return context->IsReady();
}

// An image as large as the frames that use it, in a colour of its own with a faint
// 8-texel check so that mirrored and stretched sprites show.
std::vector<uint8_t> PatternPng(uint32_t key, uint32_t width, uint32_t height) {
    const uint8_t r = static_cast<uint8_t>(60 + (key * 97) % 180), g = static_cast<uint8_t>(60 + (key * 57) % 180),
                  b = static_cast<uint8_t>(60 + (key * 31) % 180);
    std::vector<uint8_t> rgba(size_t{width} * height * 4);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(size_t{y} * width + x) * 4];
            const uint8_t shade = ((x / 8 + y / 8) & 1) ? 24 : 0;
            p[0] = static_cast<uint8_t>(r - shade);
            p[1] = static_cast<uint8_t>(g - shade);
            p[2] = static_cast<uint8_t>(b - shade);
            p[3] = 255;
        }
    return EncodeTestPng(width, height, PNG_COLOR_TYPE_RGBA, rgba);
}

// Frame rows replaced for the test: each sprite alone at the top left of its image.
class CTestFrames {
public:
    CTestFrames() {
        std::copy(std::begin(gAtlasFrames), std::end(gAtlasFrames), mAtlas);
        std::copy(std::begin(gPackedFrames), std::end(gPackedFrames), mPacked);
        for (int i = 0; i < kAtlasFrameCount; ++i) Shape(&gAtlasFrames[i], i, static_cast<uint16_t>(i % kAtlasCount));
        for (int i = 0; i < kPackedFrameCount; ++i) {
            // An image the bundle holds (a zero length is never loaded).
            uint16_t image = static_cast<uint16_t>(i % kPackedImageCount);
            while (kPackedImageEntries[image].length == 0 && image + 1 < kPackedImageCount) ++image;
            Shape(&gPackedFrames[i], kPackedSpriteBase + i, image);
        }
    }
    ~CTestFrames() {
        std::copy(std::begin(mAtlas), std::end(mAtlas), gAtlasFrames);
        std::copy(std::begin(mPacked), std::end(mPacked), gPackedFrames);
    }

private:
    static void Shape(SSpriteFrame* f, int id, uint16_t texture) {
        f->textureIndex = texture;
        f->x = 0;
        f->y = 0;
        f->width = static_cast<uint16_t>(60 + (id * 37) % 160);
        f->height = static_cast<uint16_t>(50 + (id * 53) % 150);
    }
    SSpriteFrame mAtlas[kAtlasFrameCount];
    SSpriteFrame mPacked[kPackedFrameCount];
};

SpriteResourceReader PatternReader() {
    // Image sizes from the frames that use each atlas and packed image.
    auto atlasSize = std::make_shared<std::map<int, std::pair<uint32_t, uint32_t>>>();
    auto packedSize = std::make_shared<std::map<uint32_t, std::pair<uint32_t, uint32_t>>>();  // by offset
    auto grow = [](std::pair<uint32_t, uint32_t>& s, const SSpriteFrame& f) {
        s.first = std::max<uint32_t>(s.first, f.x + f.width);
        s.second = std::max<uint32_t>(s.second, f.y + f.height);
    };
    for (const SSpriteFrame& f : gAtlasFrames) grow((*atlasSize)[f.textureIndex], f);
    for (const SSpriteFrame& f : gPackedFrames)
        if (f.textureIndex < kPackedImageCount) grow((*packedSize)[kPackedImageEntries[f.textureIndex].offset], f);
    return [atlasSize, packedSize](int index, uint32_t offset, uint32_t) -> std::vector<uint8_t> {
        if (index == kPackedImageResource) {
            auto it = packedSize->find(offset);
            if (it == packedSize->end()) return {};
            uint32_t image = 0;
            while (image < kPackedImageCount && kPackedImageEntries[image].offset != offset) ++image;
            // Stored at the size the image table gives, as the bundle stores its images, so
            // that building parts (whose coordinates are taken over that size) meet their frames.
            const uint32_t w = image < kPackedImageCount ? kPackedImageEntries[image].textureWidth : 0;
            const uint32_t h = image < kPackedImageCount ? kPackedImageEntries[image].textureHeight : 0;
            return PatternPng(100 + image, std::max({1u, it->second.first, w}), std::max({1u, it->second.second, h}));
        }
        auto it = atlasSize->find(index);
        if (it == atlasSize->end()) return {};
        return PatternPng(static_cast<uint32_t>(index), std::max(1u, it->second.first),
                          std::max(1u, it->second.second));
    };
}
}  // namespace

TEST(MapRender, ThreeFloorHotelWithTheTopFloorOnScreen) {
    ASSERT_TRUE(MapGlContextReady()) << SDL_GetError();
    std::unique_ptr<CGlGpuDevice> device = CreateGlGpuDevice(kWidth, kHeight);
    ASSERT_NE(device, nullptr);
    SetGpuDevice(std::move(device));
    SetRenderScreenSize(kWidth * 2, kHeight * 2, kWidth, kHeight);
    ResetMatrixStacks();
    ASSERT_TRUE(IsRendererAvailable());
    InitProjection();
    auto frames = std::make_unique<CTestFrames>();
    SetSpriteResourceReaderForTest(PatternReader());
    ResetSpriteTextures();
    InitEventManager();

    ClearWorld();
    GetWorldState() = SWorldState{};
    GetWorldState().version = 1;
    GetWorldState().phaseTimer = kDayPhaseSeconds;
    ResetWorld();
    GetFloor(0)->level = 2;
    SelectFloor(2, true);
    RebuildAllFloors();
    UpdateWorld(0.0f);  // ambient colour of the day
    SetCameraZoom(0.5f);
    SetCameraPosition(480, 420);

    ASSERT_TRUE(BeginDrawFrame());
    ApplyMatrices();
    SetBlendMode(1);
    SetBlendEnabled(1);
    SetDepthMode(2);
    DrawMap(true);
    EndDrawFrame();
    std::vector<uint8_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(GetGpuDevice()->ReadLastFrame(&pixels, &w, &h));
    const std::string mismatch = CompareWithReference("map_three_floors", pixels, w, h);

    ClearWorld();
    ShutdownEventManager();
    FreeSpriteTextures();
    SetSpriteResourceReaderForTest({});
    frames.reset();
    ReleaseRenderer();
    SetGpuDevice(nullptr);
    ClearRenderScreenSize();
    ResetMatrixStacks();
    EXPECT_EQ(mismatch, "");
}
