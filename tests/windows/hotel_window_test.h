// A hotel for window tests: a fake clock, a fresh profile and world with the real
// building adapter, the level index, a recording widget backend, an empty window stack
// and window links that record the message boxes, toasts and deselections asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/building_levels.h"
#include "gamedata/player_profile.h"
#include "tests/ui/fake_ui_backend.h"
#include "ui/ui_window.h"
#include "ui/window_stack.h"
#include "windows/shared/message_box.h"
#include "windows/shared/window_links.h"
#include "world/base_building.h"
#include "world/building_world.h"
#include "world/hotel_building_world.h"
#include "world/map_object_factory.h"
#include "world/world_manager.h"

class HotelWindowTest : public ::testing::Test {
protected:
    static constexpr uint64_t kStartSeconds = 1'700'000'000;

    void SetUp() override {
        UseFakeClock(kStartSeconds * 1000);
        GetTimeSeconds(1);
        InitEventManager();
        ResetProfile();
        BuildBuildingLevelIndex();
        ClearWorld();
        GetWorldState() = SWorldState{};
        GetWorldState().version = 1;
        ResetWorld();
        SetBuildingWorld(GetHotelBuildingWorld());
        SetScreenSize(1136, 640);
        SWindowLinks links;
        links.hasHeldBuilding = [this] { return heldBuilding; };
        links.deselect = [this] { ++deselects; };
        links.addToast = [this](const std::string& t) { toasts.push_back(t); };
        links.refreshFloorButtons = [this] { ++floorButtonRefreshes; };
        SetWindowLinks(links);
        SetMessageBoxObserver([this](const SMessageBox& box) { boxes.push_back(box); });
    }
    void TearDown() override {
        CloseAllWindows();
        ClearWorld();
        SetBuildingWorld(nullptr);
        ClearBuildingLevelIndex();
        SetWindowLinks(SWindowLinks{});
        SetMessageBoxObserver(nullptr);
        ShutdownEventManager();
        UseWallClock();
    }

    static void SetMoney(uint32_t money) { AddMoney(int32_t(money) - int32_t(GetMoney())); }
    static void SetDiamonds(uint32_t diamonds) { AddDiamonds(int32_t(diamonds) - int32_t(GetDiamonds())); }
    static void FinishTutorial() {
        while (!IsTutorialDone()) AdvanceTutorialStep();
    }
    // A finished building filed on floor 0, raised to the level index with money and
    // diamonds that are put back afterwards.
    static CBaseBuildingObject* Place(int32_t type, int32_t x, int32_t y, int level = 0, bool flipped = false) {
        auto* b = static_cast<CBaseBuildingObject*>(CreateMapObject(type, x, y, flipped ? 1 : 0, true, 0));
        if (!b) return nullptr;
        b->SetSavable(true);
        b->StartConstruction();
        b->FinishConstruction(false);
        const uint32_t money = GetMoney(), diamonds = GetDiamonds();
        SetMoney(2'000'000'000);
        SetDiamonds(2'000'000'000);
        for (int i = 0; i < level; ++i) {
            EXPECT_TRUE(b->StartUpgrade());
            EXPECT_TRUE(b->FinishUpgradeNow());
        }
        SetMoney(money);
        SetDiamonds(diamonds);
        return b;
    }
    // A button press: the command reaches the window in the next dispatch.
    static void Press(CUIWindow* window, int32_t command) {
        const SEventMessage message(static_cast<uint32_t>(command), 0, 0, 0, 0, 0);
        PostMessageToHandler(window, &message, 0);
        DispatchMessages(0);
    }
    static void Frame(float dt = 1.0f / 60) {
        DispatchMessages(dt);
        ProcessWindowCloseRequests();
        UpdateWindows(dt);
    }

    // Long enough for every running slide to end and closed windows to be released.
    static void SettleWindows() {
        for (int i = 0; i < 8; ++i) Frame(0.3f);
    }

    CFakeUiBackend ui;
    std::vector<SMessageBox> boxes;
    std::vector<std::string> toasts;
    bool heldBuilding = true;
    int deselects = 0;
    int floorButtonRefreshes = 0;
};
