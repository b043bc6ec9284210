// A game started as the binary starts it (InitGame, the null backends, every link the
// game installs itself, no stand-in hooks), played by touches and frames of a fake clock.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/clock.h"
#include "engine/game_core.h"
#include "engine/random.h"
#include "engine/screen_metrics.h"
#include "engine/touch_dispatch.h"
#include "ui/ui_window.h"
#include "ui/window_stack.h"

class GameSession : public ::testing::Test {
protected:
    void SetUp() override {
        UseFakeClock(1'700'000'000'000ull);
        SetFixedRandomSeed(1);
        ResetGameCoreState();
        ASSERT_EQ(1, InitGame());
    }
    void TearDown() override {
        ReleaseGame();
        ClearFixedRandomSeed();
        UseWallClock();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            AdvanceFakeClock(16);
            UpdateFrame();
        }
    }
    // Lets running slides finish, so that the top window takes touches.
    void Settle() { Frames(40); }

    // One finger down and up at a logical point, as the shell reports it.
    void Tap(float x, float y) {
        const float scale = GetScreenScale();
        const STouchParam touch{1, static_cast<int32_t>(std::lround(x * scale)),
                                static_cast<int32_t>(std::lround(y * scale)), 1};
        DispatchTouches(kTouchBegan, &touch, 1);
        Frames(2);
        DispatchTouches(kTouchEnded, &touch, 1);
        Frames(2);
    }

    // The new player's way in: the title screen's offline start, as the headless script taps it.
    void StartNewGameOffline() {
        Frames(60);
        Tap(450, 525);
        Frames(236);
        Tap(462, 391);
        for (int i = 0; i < 600 && !IsInMainGame(); ++i) Frames(1);
        ASSERT_TRUE(IsInMainGame());
        Settle();
    }

    template <class T>
    T* TopWindowAs() {
        return dynamic_cast<T*>(GetTopWindow());
    }
};
