// Fixed scenes drawn by the renderer on OpenGL and compared with committed references.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>

#include "platform/gl/gl_gpu.h"
#include "platform/gl/gl_test_support.h"
#include "render/draw2d.h"
#include "render/matrix_stack.h"
#include "render/renderer.h"
#include "render/screen_size.h"
#include "render/sprite_resource.h"
#include "render/sprite_textures.h"
#include "render/texture.h"
#include "support/png_writer.h"

// Mesa's software driver keeps allocations of its own to process exit; they are not the
// game's. The context stays for the whole process so the driver is never unloaded and
// its frames keep their library names for these suppressions.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:swrast_dri\nleak:libgallium\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n";
}

namespace {

const CGlTestContext& SharedGlContext() {
    static const CGlTestContext* context = new CGlTestContext;
    return *context;
}

constexpr uint32_t kWidth = 256, kHeight = 160;  // device pixels; the logical screen is half that

// A 64 x 64 atlas: sprite 0 is the opaque colour ramp in the left half, sprite 1 the
// white alpha ramp in the right half.
std::vector<uint8_t> AtlasPng() {
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &rgba[(y * 64 + x) * 4];
            if (x < 32) {
                p[0] = static_cast<uint8_t>(x * 8);
                p[1] = static_cast<uint8_t>(y * 4);
                p[2] = 128;
                p[3] = 255;
            } else {
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(y * 4);
            }
        }
    }
    return EncodeTestPng(64, 64, PNG_COLOR_TYPE_RGBA, rgba);
}

class GlRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SharedGlContext().IsReady()) << "no GL 3.3 core context: " << SharedGlContext().GetError();
        std::unique_ptr<CGlGpuDevice> device = CreateGlGpuDevice(kWidth, kHeight);
        ASSERT_NE(device, nullptr);
        SetGpuDevice(std::move(device));
        SetRenderScreenSize(kWidth / 2, kHeight / 2, kWidth, kHeight);
        ResetMatrixStacks();
        ASSERT_TRUE(IsRendererAvailable());
        InitProjection();
        mFrames[0] = {0, 0, 0, 0, 32, 32, 0, nullptr};
        mFrames[1] = {0, 0, 32, 0, 32, 64, 0, nullptr};
        SetSpriteTablesForTest(mFrames, 2, nullptr, 0, nullptr, 0);
        SetSpriteResourceReaderForTest(
            [](int index, uint32_t, uint32_t) { return index == 0 ? AtlasPng() : std::vector<uint8_t>{}; });
        ResetSpriteTextures();
    }
    void TearDown() override {
        FreeSpriteTextures();
        SetSpriteTablesForTest(nullptr, 0, nullptr, 0, nullptr, 0);
        SetSpriteResourceReaderForTest({});
        ReleaseRenderer();
        SetGpuDevice(nullptr);
        ClearRenderScreenSize();
        ResetMatrixStacks();
    }
    template <typename Draw>
    void DrawGameFrame(Draw draw) {
        ASSERT_TRUE(BeginDrawFrame());
        ApplyMatrices();
        SetBlendMode(1);
        SetBlendEnabled(1);
        SetDepthMode(2);
        draw();
        EndDrawFrame();
        ASSERT_TRUE(GetGpuDevice()->ReadLastFrame(&mPixels, &mReadWidth, &mReadHeight));
        ASSERT_EQ(mReadWidth, kWidth);
        ASSERT_EQ(mReadHeight, kHeight);
    }
    // The pixel at device (x, y), origin top left.
    std::vector<int> Pixel(uint32_t x, uint32_t y) const {
        const uint8_t* p = &mPixels[(size_t{y} * kWidth + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void ExpectPixel(uint32_t x, uint32_t y, std::vector<int> rgb, int tolerance = 3) const {
        const std::vector<int> got = Pixel(x, y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], rgb[c], tolerance) << "channel " << c << " of pixel (" << x << ", " << y << ")";
    }

    SSpriteFrame mFrames[2] = {};
    std::vector<uint8_t> mPixels;
    uint32_t mReadWidth = 0, mReadHeight = 0;
};

TEST_F(GlRenderTest, SceneOfSpritesFillsRotatedQuadsAndScissorMatchesReference) {
    STexture* glyphs = CreateBlankAlphaTexture(32, 32);
    ASSERT_NE(glyphs, nullptr);
    std::vector<uint8_t> disc(20 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            disc[y * 20 + x] = (x - 9.5f) * (x - 9.5f) + (y - 9.5f) * (y - 9.5f) < 81 ? 255 : 0;
    UpdateTextureRegion(glyphs, 6, 6, disc.data(), 20, 20);

    DrawGameFrame([&] {
        FillRect(0xFF402010u, 0, 0, 128, 80);
        DrawFrame(0, kColorWhite, 4, 4);
        DrawFrameScaled(0, 0x80FFFFFFu, 30, 4, 0.5f);
        DrawFrameRotated(1, 0xFF00FFFFu, 70, 20, 30, 16, 24);
        const float diamond[8] = {100, 2, 112, 14, 88, 14, 100, 26};
        const float red[4] = {1, 0, 0, 1};
        FillQuad(diamond, red);
        const float uv[4] = {0, 0, 1, 1};
        DrawUvRect(uv, glyphs, 0xFFFFFF00u, kTextureModeAlpha, 6, 44, 32, 32);
        // Only the part inside the scissor (device pixels) may show.
        SetScissorRect(180, 90, 60, 50);
        FillRect(0xFF00C000u, 80, 30, 60, 60);
        DrawFrameRotated(0, kColorWhite, 105, 57, -20, 20, 20);
        ClearScissorRect();
        PushMatrix();
        TranslateMatrix(50, 50, 0);
        for (int i = 0; i < 4; ++i) FillRect(0xFFFFFFFFu, static_cast<float>(i * 5), 0, 3, 3);
        ScaleMatrix(2, 2, 1);
        FillRect(0xC00000FFu, 0, 5, 8, 6);
        PopMatrix();
        SetBlendMode(6);
        FillRect(0xFF303030u, 40, 60, 20, 10);
        SetBlendMode(1);
    });
    DeleteTexture(glyphs);

    // Probes that do not depend on the reference: orientation, scissor and colours.
    ExpectPixel(2, 2, {0x10, 0x20, 0x40});      // background, top left
    ExpectPixel(9, 9, {0, 0, 128}, 8);          // the ramp's first texels at logical (4, 4)
    ExpectPixel(200, 24, {255, 0, 0});          // inside the diamond
    ExpectPixel(170, 70, {0x10, 0x20, 0x40});   // green fill, but left of the scissor
    ExpectPixel(235, 135, {0, 0xC0, 0});        // green fill inside the scissor
    ExpectPixel(244, 120, {0x10, 0x20, 0x40});  // right of the scissor
    ExpectPixel(44, 120, {0, 255, 255});        // centre of the alpha-only disc, cyan
    ExpectPixel(14, 92, {0x10, 0x20, 0x40});    // outside the disc
    ExpectPixel(101, 101, {255, 255, 255});     // translated square
    ExpectPixel(84, 136, {0x40, 0x50, 0x70});   // additive blend on the background

    const std::string mismatch = CompareWithReference("scene", mPixels, kWidth, kHeight);
    EXPECT_TRUE(mismatch.empty()) << mismatch;
}

// More than 65,535 indices in one frame: the batch that starts past them must still
// draw its own quad.
TEST_F(GlRenderTest, BatchesPastSixtyFiveThousandIndicesDrawTheirOwnGeometry) {
    DrawGameFrame([&] {
        for (int i = 0; i < 16000; ++i) {
            const float shade[4] = {0.1f, 0.1f, 0.1f, (i / 100) % 2 ? 1.0f : 0.99f};
            SetBlendMode((i / 100) % 2 ? 1 : 2);  // splits the run into batches
            FillRect(PackColor(shade), -50, -50, 10, 10);
        }
        SetBlendMode(1);
        FillRect(0xFF0000FFu, 100, 60, 10, 10);
    });
    ExpectPixel(210, 130, {255, 0, 0});
    ExpectPixel(20, 20, {0, 0, 0});
}

// The read-back waits for the frames still being drawn: right after a frame whose
// blended layers keep the driver's rasteriser threads busy, every pixel is that frame's
// last opaque layer and none is left from the frames before it.
TEST_F(GlRenderTest, ReadBackRightAfterAHeavyFrameSeesOnlyThatFrame) {
    // Presenting binds the window's framebuffer, as the game does each frame.
    std::unique_ptr<CGlGpuDevice> device = CreateGlGpuDevice(kWidth, kHeight, [] {});
    ASSERT_NE(device, nullptr);
    device->SetPresentRect(0, 0, 64, 64, 64);
    FreeSpriteTextures();
    SetGpuDevice(std::move(device));
    ASSERT_TRUE(IsRendererAvailable());
    for (int round = 0; round < 4; ++round) {
        const uint32_t last = round % 2 ? 0xFF00FF00u : 0xFFFF0000u;  // ABGR: green, blue
        DrawGameFrame([&] {
            for (int layer = 0; layer < 400; ++layer) FillRect(0x10FFFFFFu, 0, 0, kWidth / 2, kHeight / 2);
            SetBlendEnabled(0);
            FillRect(last, 0, 0, kWidth / 2, kHeight / 2);
        });
        size_t stale = 0;
        for (size_t p = 0; p < size_t{kWidth} * kHeight; ++p) {
            const uint8_t* px = &mPixels[p * 4];
            const uint32_t got = uint32_t{px[0]} | uint32_t{px[1]} << 8 | uint32_t{px[2]} << 16 | 0xFF000000u;
            stale += got != last ? 1 : 0;
        }
        EXPECT_EQ(stale, 0u) << "round " << round;
    }
}

// With a window, each presented frame is copied to its framebuffer and swapped once;
// the drawable itself still reads back.
TEST_F(GlRenderTest, PresentedFramesReachTheWindow) {
    int swaps = 0;
    std::unique_ptr<CGlGpuDevice> device = CreateGlGpuDevice(kWidth, kHeight, [&swaps] { ++swaps; });
    ASSERT_NE(device, nullptr);
    device->SetPresentRect(0, 8, 64, 40, 64);
    FreeSpriteTextures();
    SetGpuDevice(std::move(device));
    ASSERT_TRUE(IsRendererAvailable());
    for (int i = 0; i < 5; ++i) DrawGameFrame([] { FillRect(0xFF00FF00u, 0, 0, 10, 10); });
    EXPECT_EQ(swaps, 5);
    ExpectPixel(5, 5, {0, 255, 0});
}

}  // namespace
