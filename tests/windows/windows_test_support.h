// The world, the event manager, a recording widget backend, the English texts and an
// empty window stack around each test of the game's screens.
#pragma once

#include <gtest/gtest.h>

#include "engine/event_manager.h"
#include "game/touch_dispatch.h"
#include "gamedata/player_profile.h"
#include "tests/ui/fake_ui_backend.h"
#include "text/localization.h"
#include "ui/shared_button_images.h"
#include "ui/ui_button.h"
#include "ui/window_stack.h"
#include "world/map_view.h"
#include "world/world_manager.h"

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitEventManager();
        CancelTouches();
        LoadTextTable(0);
        ui.AddSprite(20, 0, 0, 48, 49);
        ui.AddSprite(22, 0, 100, 203, 97);
        ui.AddSprite(26, 0, 200, 203, 97);
        CreateSharedButtonImages();
        ResetProfile();
        ClearWorld();
        GetWorldState() = SWorldState{};
        GetWorldState().version = 1;
        GetWorldState().phaseTimer = kDayPhaseSeconds;
        SetWorldPaused(false);
        ResetWorld();
        SetCameraZoom(1.0f);
        SetCameraPosition(640, 595);
    }
    void TearDown() override {
        CancelTouches();
        CloseAllWindows();
        ClearWorld();
        ClearFloatingTexts();
        ShutdownEventManager();
        FreeSharedButtonImages();
        FreeTextTable();
    }
    static void Touch(int phase, float x, float y) {
        const STouchParam touch{1, static_cast<int>(x), static_cast<int>(y), 1};
        DispatchTouches(phase, &touch, 1);
    }
    static void Tap(float x, float y) {
        Touch(kTouchBegan, x, y);
        Touch(kTouchEnded, x, y);
    }
    static void Frame(float dt = 1.0f / 60) {
        DispatchMessages(dt);
        ProcessWindowCloseRequests();
        UpdateWindows(dt);
    }
    // Enough frames for every slide to finish and every posted message to arrive.
    static void Settle() {
        for (int i = 0; i < 40; ++i) Frame(1.0f / 30);
    }
    // The button of a command among a window's direct children, or null.
    static CUIButton* FindButton(CUIWidget* parent, int32_t command) {
        for (CUIWidget* w = parent->GetFirstChild(); w; w = w->GetNextSibling()) {
            if (auto* b = dynamic_cast<CUIButton*>(w); b && b->GetCommandId() == command) return b;
        }
        return nullptr;
    }
    // A tap on the middle of a button of the top window.
    static void PressButton(CUIButton* button) {
        ASSERT_NE(nullptr, button);
        float x = button->GetX() + button->GetWidth() / 2, y = button->GetY() + button->GetHeight() / 2;
        for (CUIWidget* p = button->GetParent(); p; p = p->GetParent()) {
            x += p->GetX();
            y += p->GetY();
        }
        Tap(x, y);
    }

    CFakeUiBackend ui;
};

// Records the ids of the messages it receives.
class CMessageSink : public CEventHandler {
public:
    void OnEvent(SEventMessage* message) override { ids.push_back(message->GetId()); }
    std::vector<uint32_t> ids;
};
