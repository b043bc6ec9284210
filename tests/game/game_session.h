// A game started as the binary starts it (InitGame, the null backends, every link the
// game installs itself, no stand-in hooks), played by touches and frames of a fake clock.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/screen_metrics.h"
#include "engine/screenshot.h"
#include "game/game_core.h"
#include "game/touch_dispatch.h"
#include "gamedata/autosave.h"
#include "gamedata/player_profile.h"
#include "ui/ui_button.h"
#include "ui/ui_window.h"
#include "ui/window_stack.h"

class GameSession : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: no save of another test is loaded, none is left behind.
        char folder[] = "/tmp/lumbrevale-game-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mFolder = folder;
        SetDocumentsDirectoryOverride(mFolder + "/documents");
        setenv("XDG_PICTURES_DIR", (mFolder + "/pictures").c_str(), 1);
        // What the GPU's read-back gives the shell: a picture of the frame.
        SetScreenshotSource([](SRgbaImage* image) {
            image->width = image->height = 2;
            image->pixels.assign(16, 255);
            return true;
        });
        UseFakeClock(1'700'000'000'000ull);
        SetFixedRandomSeed(1);
        SetScreenSize(1280, 720);
        ResetGameCoreState();
        ASSERT_EQ(1, InitGame());
    }
    void TearDown() override {
        ReleaseGame();
        ClearFixedRandomSeed();
        UseWallClock();
        SetScreenshotSource(nullptr);
        unsetenv("XDG_PICTURES_DIR");
        SetDocumentsDirectoryOverride("");
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            AdvanceFakeClock(16);
            ProcessScreenshotRequest();  // as the renderer does before each frame
            UpdateFrame();
        }
    }
    // Lets running slides finish, so that the top window takes touches.
    void Settle() { Frames(40); }

    // The dispatcher truncates pixel x scale; the pixel that lands on the logical unit.
    static int32_t DevicePixel(float logical) {
        return static_cast<int32_t>(std::ceil(std::floor(logical) / GetScreenScale()));
    }

    // One finger down and up at a logical point, as the shell reports it.
    void Tap(float x, float y) {
        const STouchParam touch{1, DevicePixel(x), DevicePixel(y), 1};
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

    // A player past the tutorial with nothing open above the main window.
    void StartPlaying() {
        StartNewGameOffline();
        while (!IsTutorialDone()) AdvanceTutorialStep();
        CloseWindowsAboveMain();
    }
    void CloseWindowsAboveMain() {
        for (int i = 0; i < kMaxWindows && GetTopWindow() && !IsTopWindow(kHandlerIdMainWindow); ++i) {
            GetTopWindow()->Close();
            Settle();
        }
        ASSERT_TRUE(IsTopWindow(kHandlerIdMainWindow));
    }

    std::string mFolder;

    template <class T>
    T* TopWindowAs() {
        return dynamic_cast<T*>(GetTopWindow());
    }

    // The first button of the command under a widget, depth first; null when there is none.
    static CUIButton* FindButton(CUIWidget* parent, int32_t command) {
        for (CUIWidget* w = parent->GetFirstChild(); w; w = w->GetNextSibling()) {
            if (auto* b = dynamic_cast<CUIButton*>(w); b && b->GetCommandId() == command) return b;
            if (CUIButton* inner = FindButton(w, command)) return inner;
        }
        return nullptr;
    }
    // A tap on the middle of a button, then the frames for what it posts and opens.
    void PressButton(const CUIButton* button) {
        ASSERT_NE(nullptr, button);
        // A button is hit where its image is.
        const CUIWidget* face = button->GetNormalImage() ? button->GetNormalImage() : button;
        float x = button->GetX() + face->GetX() + face->GetWidth() / 2;
        float y = button->GetY() + face->GetY() + face->GetHeight() / 2;
        for (const CUIWidget* p = button->GetParent(); p; p = p->GetParent()) {
            x += p->GetX();
            y += p->GetY();
        }
        Tap(x, y);
        Settle();
    }
    // Presses a button of the top window by its command.
    void PressTop(int32_t command) {
        ASSERT_NE(nullptr, GetTopWindow());
        PressButton(FindButton(GetTopWindow(), command));
    }
};
