// A three-floor hotel drawn by the map view on OpenGL with the bundle's art, compared with
// a committed reference.
#include <gtest/gtest.h>

#include "engine/event_manager.h"
#include "platform/gl/gl_gpu.h"
#include "platform/gl/gl_test_support.h"
#include "render/draw2d.h"
#include "render/matrix_stack.h"
#include "render/renderer.h"
#include "render/screen_size.h"
#include "render/sprite_textures.h"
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
    ReleaseRenderer();
    SetGpuDevice(nullptr);
    ClearRenderScreenSize();
    ResetMatrixStacks();
    EXPECT_EQ(mismatch, "");
}
