/*
 * Drives the game's frame loop on a fake clock and checks what depends on time: the frame step,
 * the autosave and play timers, the tap marker and the pulse. A test first runs one frame to set
 * the reference time, then moves the clock and updates again, so each step is known exactly.
 * Start-up and shutdown order, the deferred rebuild, and the random and clock helpers are checked
 * alongside.
 */
#include "game/game_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "game/subsystems.h"
#include "gamedata/autosave.h"
#include "ui/ui_image.h"
#include "windows/main_screen/main_window.h"

namespace {

class GameCoreTest : public ::testing::Test {
protected:
    // The clock and the seed are fixed before InitGame, so whatever it reads from them is the same
    // in every run. TearDown releases the game while both are still in force.
    void SetUp() override {
        UseFakeClock(1'700'000'000'000ull);
        SetFixedRandomSeed(1);
        ResetGameCoreState();
        InitGame();
    }
    void TearDown() override {
        ReleaseGame();
        ClearFixedRandomSeed();
        UseWallClock();
    }
    // One frame whose clock has moved by the given milliseconds since the last one.
    float FrameAfter(uint64_t ms) {
        AdvanceFakeClock(ms);
        UpdateFrame();
        return GetLastFrameDt();
    }
};

TEST(Subsystems, InitOrderAndItsExactReverse) {
    std::vector<std::string> log;
    // The observer holds a reference to the local log, so it has to be removed before the test
    // returns.
    SetSubsystemObserver([&](std::string_view name) { log.emplace_back(name); });
    InitSubsystems();
    const std::vector<std::string> inits = {"InitFileSystem",
                                            "InitScreenshot",
                                            "ResetWidgetIds",
                                            "CreateSharedButtonImages",
                                            "QueryNotificationSettings",
                                            "InitCloudCredentials",
                                            "IsRendererAvailable",
                                            "InitProjection",
                                            "InitEventManager",
                                            "CIAPManager::Create",
                                            "CGameServer::Create",
                                            "CMapObject::ResetIdCounter",
                                            "CAccountManager::Create",
                                            "InitCloudBackup",
                                            "CBuildingInventory::Create",
                                            "ResetSpriteTextures",
                                            "InitGlyphCache",
                                            "InitFonts",
                                            "LoadCountdownBarImages"};
    EXPECT_EQ(inits, log);
    log.clear();
    ShutdownSubsystems();
    SetSubsystemObserver(nullptr);
    // Shutdown walks back through the start-up list. QueryNotificationSettings and InitProjection
    // have no release step, and PurgeResourceCache comes last, after everything else has been
    // released.
    const std::vector<std::string> releases = {"FreeCountdownBarImages",
                                               "FreeFonts",
                                               "ShutdownGlyphCache",
                                               "FreeSpriteTextures",
                                               "CBuildingInventory::Destroy",
                                               "ReleaseCloudBackup",
                                               "CAccountManager::Destroy",
                                               "CMapObject::ClearRegistry",
                                               "CGameServer::Destroy",
                                               "CIAPManager::Destroy",
                                               "ShutdownEventManager",
                                               "ReleaseRenderer",
                                               "ReleaseCloudCredentials",
                                               "FreeSharedButtonImages",
                                               "ResetWidgetIds",
                                               "ReleaseScreenshot",
                                               "PurgeResourceCache"};
    EXPECT_EQ(releases, log);
}

TEST_F(GameCoreTest, TimeStepTable) {
    struct Case {
        const char* what;
        int64_t stepMs;
        float dt;
    };
    // A step is capped at a quarter of a second, so a 3 s stall does not make the game leap ahead,
    // and a clock set back counts as no time.
    const Case cases[] = {
        {"same millisecond", 0, 0.0f},
        {"one 60 Hz frame", 16, 0.016f},
        {"a 3 s stall", 3000, 0.25f},
        {"clock stepped back", -5000, 0.0f},
    };
    UpdateFrame();  // the first frame sets the reference time
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stepMs >= 0) {
            AdvanceFakeClock(static_cast<uint64_t>(c.stepMs));
        } else {
            // The fake clock only advances by unsigned amounts, so going back means setting an
            // earlier absolute time.
            SetFakeClock(GetTimeMilliseconds() - static_cast<uint64_t>(-c.stepMs));
        }
        UpdateFrame();
        EXPECT_FLOAT_EQ(c.dt, GetLastFrameDt());
        // EXPECT_FLOAT_EQ would accept a tiny negative value as 0; this does not.
        EXPECT_GE(GetLastFrameDt(), 0.0f);
    }
}

TEST_F(GameCoreTest, AutosaveFiresOnFrame21NotFrame20AtQuarterSecondSteps) {
    EnterMainGame();
    UpdateFrame();  // reference frame, dt 0
    ResetAutosaveTimer();
    // Twenty steps of 0.25 s take the 5 s timer to 0 with no rounding error, since 0.25 is exact
    // in binary. The timer fires only below 0, so that takes one more frame, and it restarts at 5
    // rather than 4.75.
    for (int frame = 1; frame <= 20; ++frame) FrameAfter(250);
    EXPECT_FLOAT_EQ(0.0f, GetAutosaveTimer());  // exactly 0 is not below 0
    FrameAfter(250);
    EXPECT_FLOAT_EQ(5.0f, GetAutosaveTimer());  // fired and reset
}

TEST_F(GameCoreTest, TimersHoldOnTheTitleScreen) {
    UpdateFrame();
    // Two seconds pass, enough to run out the one-second play timer if it were counting outside
    // the main game.
    for (int i = 0; i < 8; ++i) FrameAfter(250);
    EXPECT_FLOAT_EQ(5.0f, GetAutosaveTimer());
    EXPECT_FLOAT_EQ(1.0f, GetPlayTimeTimer());
}

TEST_F(GameCoreTest, TapMarkerGrowsWhileItFades) {
    UpdateFrame();
    SetTapMarker(100, 200);
    FrameAfter(100);
    CUIImage* marker = GetTapMarkerImage();
    ASSERT_NE(nullptr, marker);
    // In 0.1 s the alpha falls by 0.3. The width is the faded share of 48, so 14.4, and x moves
    // left by half of that, to 92.8, which keeps the marker centred on the tap.
    EXPECT_NEAR(0.7f, GetTapMarkerAlpha(), 1e-5);
    EXPECT_NEAR(0.3f * 48.0f, marker->GetWidth(), 1e-4);
    EXPECT_NEAR(100.0f - 0.15f * 48.0f, marker->GetX(), 1e-4);
    OnTouchReleased(10.9f, 20.2f);  // truncated toward zero; restarts at alpha 1
    EXPECT_FLOAT_EQ(1.0f, GetTapMarkerAlpha());
    // Three frames of 200 ms, because a single 600 ms step would be cut to 250 ms and leave the
    // marker visible. The fade then stops at 0 with the marker at its full width of 48.
    for (int i = 0; i < 3; ++i) FrameAfter(200);
    EXPECT_FLOAT_EQ(0.0f, GetTapMarkerAlpha());
    EXPECT_EQ(10.0f - 24.0f, marker->GetX());
}

TEST_F(GameCoreTest, ReinitRebuildsTheGameOnTheNextFrame) {
    EnterMainGame();
    ASSERT_NE(nullptr, GetMainWindow());
    RequestReinit();
    // The request is only noted when made; the rebuild happens inside the next frame.
    UpdateFrame();
    EXPECT_FALSE(IsReinitRequested());
    EXPECT_EQ(nullptr, GetMainWindow());  // back on the title screen
    EXPECT_FALSE(IsInMainGame());
}

TEST_F(GameCoreTest, PulseFollowsItsPeriod) {
    UpdateFrame();
    FrameAfter(250);
    // The angle is 0.25 / 1.5 * 6.285714 = 1.04762, whose sine is about 0.86624. An exact two pi
    // would give 0.86603, outside the tolerance, so the constant must match the game's own.
    EXPECT_NEAR(sinf(0.25f / 1.5f * 6.285714f), GetPulse(), 1e-5);
}

TEST(Random, StirAdvancesByOnePlusRemainder) {
    srand(42);
    const int r = rand();
    // Seeding again replays the same first rand() value, so the expected result, between 1 and
    // 100, is known.
    srand(42);
    EXPECT_EQ(1 + r % 100, StirRandomGenerator());
}

TEST(Clock, SecondsAreCachedUntilRefreshed) {
    UseFakeClock(5'000'500);
    // Milliseconds are cut to whole seconds. An argument of 1 reads the clock again, while 0
    // returns the stored second even after the clock has moved.
    EXPECT_EQ(5000u, GetTimeSeconds(1));
    AdvanceFakeClock(2000);
    EXPECT_EQ(5000u, GetTimeSeconds(0));
    EXPECT_EQ(5002u, GetCurrentTimeSec(1));
    UseWallClock();
}

}  // namespace
