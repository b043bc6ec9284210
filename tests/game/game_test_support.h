// The whole game on the null backends, started the way the binary starts it (title screen,
// fresh data folder, fixed clock and seed), driven by touches at points found on screen.
// Every touch is also kept as the harness's input line ("frame began|ended x y",
// "frame text STRING" and "frame key NAME"), so that a play can be replayed by the binary.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/screen_metrics.h"
#include "engine/text_field.h"
#include "game/game_core.h"
#include "game/touch_dispatch.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "render/renderer.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_button.h"
#include "ui/ui_scroller.h"
#include "ui/ui_window.h"
#include "ui/window_stack.h"
#include "windows/building/shop_item_widget.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/mascot_window.h"
#include "world/map_object.h"
#include "world/map_view.h"

class GameTest : public ::testing::Test {
protected:
    static constexpr uint64_t kFrameMs = 16;       // --fixed-dt 0.016
    static constexpr float kTapGapSeconds = 1.0f;  // after a tap: a window slides in 0.5 s
    static constexpr float kSettleSeconds = 1.0f;

    void SetUp() override {
        mDir = ::testing::TempDir() + "game_test_" + std::to_string(getpid());
        ASSERT_EQ(std::system(("rm -rf '" + mDir + "' && mkdir -p '" + mDir + "'").c_str()), 0);
        SetDocumentsDirectoryOverride(mDir);
        mDeviceW = GetDeviceWidth();
        mDeviceH = GetDeviceHeight();
        SetScreenSize(1280, 720);  // --size 1280x720
        UseFakeClock(1'700'000'000'000ull);
        SetFixedRandomSeed(1);
        ResetGameCoreState();
        InitGame();
        UpdateFrame();  // frame 0
        mFrame = 1;
    }
    void TearDown() override {
        ReleaseGame();
        ClearFixedRandomSeed();
        UseWallClock();
        SetDocumentsDirectoryOverride("");
        SetScreenSize(mDeviceW, mDeviceH);
        std::system(("rm -rf '" + mDir + "'").c_str());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i, ++mFrame) {
            AdvanceFakeClock(kFrameMs);
            UpdateFrame();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 1000.0f / static_cast<float>(kFrameMs))); }

    // Waits, as a player does, until no window is sliding in or out.
    void Settle() {
        for (int i = 0; i < 600 && GetWindowCount() > 0 && GetWindowTransition(GetWindowCount() - 1).kind != 0; ++i)
            Frames(1);
    }

    static float ScreenW() { return static_cast<float>(GetScreenWidth()); }
    static float ScreenH() { return static_cast<float>(GetScreenHeight()); }

    // A tap of one finger at a logical point, then time for what it opens.
    void Tap(float x, float y) {
        Settle();
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        Touch(kTouchBegan, ix, iy);
        Frames(2);
        Touch(kTouchEnded, ix, iy);
        Seconds(kTapGapSeconds);
    }
    // An editing key in the focused field, by the name a "frame key" line gives it.
    void PressKey(ETextFieldKey key, const char* name) {
        mRecorded.push_back(std::to_string(mFrame) + " key " + name);
        TextFieldKey(key, 0);
        Seconds(kTapGapSeconds);
    }
    void TypeText(const std::string& text) {
        mRecorded.push_back(std::to_string(mFrame) + " text " + text);
        TextFieldInsert(text);
        Seconds(kTapGapSeconds);
    }

    // The centre of the top window's button with that command (on the main window: in
    // its info bar); false when there is none to tap.
    bool TapButton(int32_t command) {
        Settle();
        CUIWindow* top = GetTopWindow();
        CMainWindow* main = dynamic_cast<CMainWindow*>(top);
        return TapWidget(main ? static_cast<CUIWidget*>(&main->GetInfoBar()) : top, command);
    }
    bool TapStatusButton(int32_t command) {
        CMainWindow* main = GetMainWindow();
        return main && TapWidget(&main->GetStatusPanel(), command);
    }
    // The middle of a cell's diamond on the floor on screen.
    void TapCell(int32_t x, int32_t y) {
        const SWorldPoint w = GridToScreen(x, y);
        const SWorldPoint p = WorldToScreen({w.x, w.y - 55.0f});
        Tap(p.x, p.y);
    }
    void TapObject(const CMapObject* o) {
        ASSERT_NE(o, nullptr);
        const SWorldPoint p = WorldToScreen({o->GetWorldX(), o->GetWorldY() - 55.0f});
        Tap(p.x, p.y);
    }

    template <typename T>
    static bool TopIs() {
        return dynamic_cast<T*>(GetTopWindow()) != nullptr;
    }
    // A pointing hand shown anywhere in the widget's tree.
    static bool HasPointer(const CUIWidget* root) {
        if (!root) return false;
        for (const CUIWidget* c = root->GetFirstChild(); c; c = c->GetNextSibling()) {
            if (!c->IsVisible()) continue;
            if (dynamic_cast<const CTutorialWidget*>(c) || HasPointer(c)) return true;
        }
        return false;
    }

    const std::vector<std::string>& Recorded() const { return mRecorded; }
    int64_t CurrentFrame() const { return mFrame; }

private:
    void Touch(int phase, int x, int y) {
        static const char* const kPhases[] = {"began", "moved", "ended", "cancelled"};
        mRecorded.push_back(std::to_string(mFrame) + " " + kPhases[phase] + " " + std::to_string(x) + " " +
                            std::to_string(y));
        const STouchParam t{1, DevicePixel(x), DevicePixel(y), 1};
        DispatchTouches(phase, &t, 1);
    }
    // The device pixel the dispatcher turns back into this logical unit, as the harness picks it.
    static int32_t DevicePixel(int unit) {
        const float scale = GetScreenScale();
        int32_t pixel = static_cast<int32_t>(std::ceil(static_cast<float>(unit) / scale));
        for (int i = 0; i < 4 && static_cast<int32_t>(static_cast<float>(pixel) * scale) > unit; ++i) --pixel;
        for (int i = 0; i < 4 && static_cast<int32_t>(static_cast<float>(pixel) * scale) < unit; ++i) ++pixel;
        return pixel;
    }

protected:
    // The screen point of a widget's origin, through its parents and their scrolling.
    static void ScreenOrigin(const CUIWidget* w, float* x, float* y) {
        *x = *y = 0.0f;
        for (const CUIWidget* c = w; c; c = c->GetParent()) {
            *x += c->GetX();
            *y += c->GetY();
            if (auto* s = dynamic_cast<const CUIScroller*>(c->GetParent()))
                (s->IsVertical() ? *y : *x) -= s->GetScrollOffset();
        }
    }
    static const CUIButton* FindButton(const CUIWidget* root, int32_t command) {
        for (const CUIWidget* c = root->GetFirstChild(); c; c = c->GetNextSibling()) {
            auto* b = dynamic_cast<const CUIButton*>(c);
            auto* card = dynamic_cast<const CShopItemWidget*>(c);
            const int32_t id = card ? card->GetCardCommand() : b ? b->GetCommandId() : -1;
            if (b && id == command && b->IsVisible() && b->IsEnabled()) return b;
            if (const CUIButton* inner = FindButton(c, command)) return inner;
        }
        return nullptr;
    }
    // A new offline game, its first guide closed: the player's own hotel on screen.
    void StartNewGame() {
        Seconds(1);
        Tap(450, 525);  // New Game
        Tap(462, 391);  // Play Offline
        Seconds(2);
        while (TopIs<CMascotWindow>()) {
            Seconds(2.5f);
            Tap(ScreenW() / 2, ScreenH() - 105);
        }
        Settle();
        ASSERT_NE(GetMainWindow(), nullptr);
    }
    bool TapWidget(const CUIWidget* root, int32_t command) {
        const CUIButton* b = root ? FindButton(root, command) : nullptr;
        if (!b) return false;
        float x = 0, y = 0;
        ScreenOrigin(b, &x, &y);
        // A button without a size of its own is hit where its image is.
        const CUIWidget* face =
            b->GetWidth() == 0 && b->GetHeight() == 0 && b->GetNormalImage() ? b->GetNormalImage() : b;
        if (face != b) x += face->GetX(), y += face->GetY();
        Tap(x + face->GetWidth() / 2, y + face->GetHeight() / 2);
        return true;
    }

private:
    std::string mDir;
    uint32_t mDeviceW = 0, mDeviceH = 0;
    int64_t mFrame = 0;
    std::vector<std::string> mRecorded;
};

// The same game drawn on the recording GPU device: a test reads what the last frames drew.
class RecordingGameTest : public GameTest {
protected:
    void SetUp() override {
        auto device = CreateNullGpuDevice(1280, 720);
        mDevice = device.get();
        mDevice->frameLimit = 2;
        SetGpuDevice(std::move(device));
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        SetGpuDevice(nullptr);
    }
    std::vector<SDrawVertex> LastVertices() const {
        const SRecordedFrame& frame = mDevice->frames.back();
        std::vector<SDrawVertex> out(frame.vertices.size() / sizeof(SDrawVertex));
        if (!out.empty()) std::memcpy(out.data(), frame.vertices.data(), out.size() * sizeof(SDrawVertex));
        return out;
    }

    CNullGpuDevice* mDevice = nullptr;
};
