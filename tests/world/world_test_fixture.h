// A fresh, empty world with one ground floor for every test.
#pragma once

#include <gtest/gtest.h>

#include "engine/event_manager.h"
#include "gamedata/player_profile.h"
#include "world/map_view.h"
#include "world/world_manager.h"

// Clears the shared global world, profile and event manager around each test, so that no test sees
// another's objects or money.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitEventManager();
        ResetProfile();
        ClearWorld();
        GetWorldState() = SWorldState{};
        GetWorldState().version = 1;
        // The timer counts down, so a full one starts each test at the beginning of a phase.
        GetWorldState().phaseTimer = kDayPhaseSeconds;
        SetWorldPaused(false);
        ResetWorld();
        SetCameraZoom(1.0f);
        SetCameraPosition(640, 595);
    }
    void TearDown() override {
        ClearWorld();
        ClearFloatingTexts();
        ShutdownEventManager();
    }
};
