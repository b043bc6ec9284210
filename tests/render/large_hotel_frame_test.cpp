// A frame of the large hotel (eight full floors of rooms, bathrooms, shops, attractions and
// decorations, with guests) through the game's own start-up on the recording GPU device:
// sprites that follow each other in the draw order share their texture, so the whole
// screen takes few draw calls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "game/game_core.h"
#include "gamedata/save_file.h"
#include "hotel_builder.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "ui/window_stack.h"
#include "world/world_manager.h"

namespace {

TEST(LargeHotelFrame, GroundFloorIsDrawnInFewDrawCalls) {
    std::vector<uint8_t> image;
    int placed = 0;
    ASSERT_TRUE(BuildLargeHotelImage(&image, &placed));
    EXPECT_GT(placed, 4000);

    auto owned = CreateNullGpuDevice(1280, 720);
    CNullGpuDevice* device = owned.get();
    device->frameLimit = 2;
    SetGpuDevice(std::move(owned));
    SetFixedRandomSeed(1);
    UseFakeClock(1767225600000ull);
    ResetGameCoreState();
    InitGame();
    ASSERT_TRUE(LoadSaveImage(image.data(), static_cast<uint32_t>(image.size())));
    CloseAllWindows();
    EnterMainGame();
    EXPECT_GT(FillHotelWithGuests(240), 20u);  // a minute of play brings guests in
    for (int frame = 0; frame < 5; ++frame) {
        AdvanceFakeClock(17);
        UpdateFrame();
    }
    EXPECT_EQ(GetCurrentFloorIndex(), 0u);
    ASSERT_FALSE(device->frames.empty());
    const size_t drawCalls = device->frames.back().draws.size();
    EXPECT_GT(drawCalls, 0u);
    EXPECT_LE(drawCalls, 150u);

    ReleaseGame();
    SetGpuDevice(nullptr);
    UseWallClock();
    ClearFixedRandomSeed();
}

}  // namespace
