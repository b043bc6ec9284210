/*
 * Feeds events into SDL's queue, runs PumpShellEvents() and checks what comes out on the other
 * side: the life cycle methods in order, the touches the game receives, window closing and text
 * entry. The fixture installs two recorders, one for life cycle names and one for touch calls, and
 * the tests compare them with the expected lists. A pushed event has no effect until it is pumped,
 * so a test pumps before it checks a result or changes the view.
 */
#include "app/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_view_controller.h"
#include "app/main_app_delegate.h"
#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "engine/text_field.h"
#include "game/touch_dispatch.h"
#include "ui/ui_window.h"
#include "ui/window_stack.h"

namespace {

// Writes each call as text, so one list comparison checks kind, position and order together. Pinch
// factors are kept apart because they need a tolerance.
class CTouchLog : public ITouchDispatchObserver {
public:
    void TouchBegan(int x, int y) override { Add("began", x, y); }
    void TouchMoved(int x, int y) override { Add("moved", x, y); }
    void TouchEnded(int x, int y) override { Add("ended", x, y); }
    void Pinch(float factor, int x, int y) override {
        factors.push_back(factor);
        Add("pinch", x, y);
    }
    void TouchReleased(float x, float y) override { Add("marker", static_cast<int>(x), static_cast<int>(y)); }
    std::vector<std::string> calls;
    std::vector<float> factors;

private:
    void Add(const char* what, int x, int y) {
        calls.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
    }
};

using Calls = std::vector<std::string>;

// Events go through SDL's own queue, as the window system delivers them.
class EventPumpTest : public ::testing::Test {
protected:
    // Shell and touch state is global, so leftovers of an earlier test are cleared before the
    // recorders are attached and do not show up in them.
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ResetShellEvents();
        CancelTouches();
        SetScreenSize(960, 640);  // one drawable pixel a logical unit
        SetView(960, 640);
        SetLifeCycleObserver([this](const char* method) { hooks.emplace_back(method); });
        SetTouchDispatchObserver(&touches);
    }
    void TearDown() override {
        // The recorders are detached before the cleanup, so nothing it triggers is recorded and
        // neither observer keeps pointing at this test object.
        SetTouchDispatchObserver(nullptr);
        SetLifeCycleObserver(nullptr);
        CancelTouches();
        ResetShellEvents();
        SDL_Quit();
    }
    // A window of the given points showing the 960 x 640 drawable.
    void SetView(uint32_t w, uint32_t h, uint32_t pixelDensity = 1) {
        // The last pair is the window in pixels: 480 x 320 points at density 2 give 960 x 640, the
        // size of the drawable.
        GameViewController::applicationInstance()->setGeometry({960, 640, w, h, w * pixelDensity, h * pixelDensity});
    }
    // SDL_PushEvent() copies the event, so a local one is enough, and a test may change and push
    // the same event again.
    static void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        SDL_PushEvent(&e);
    }
    static void PushButton(uint32_t type, int x, int y, uint32_t which = 0, uint8_t clicks = 1) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        e.button.clicks = clicks;
        SDL_PushEvent(&e);
    }
    static void PushMotion(int x, int y, uint32_t which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    std::vector<std::string> hooks;
    CTouchLog touches;
};

// Minimising gives two calls, restoring two and closing three; the repeated minimise and the focus
// gain add none.
TEST_F(EventPumpTest, WindowEventsGiveTheLifeCycleInOrder) {
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);  // switching windows is no resign
    PushWindow(SDL_WINDOWEVENT_RESTORED);    // not minimised: nothing to restore
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(PumpShellEvents());
    EXPECT_TRUE(IsShellMinimised());
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);  // already in the background
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(PumpShellEvents());
    EXPECT_EQ(hooks, (std::vector<std::string>{"applicationWillResignActive:", "applicationDidEnterBackground:",
                                               "applicationWillEnterForeground:", "applicationDidBecomeActive:",
                                               "applicationWillResignActive:", "applicationDidEnterBackground:",
                                               "applicationWillTerminate:"}));
}

TEST_F(EventPumpTest, QuittingWhileMinimisedDoesNotEnterTheBackgroundTwice) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(PumpShellEvents());
    EXPECT_EQ(hooks, (std::vector<std::string>{"applicationWillResignActive:", "applicationDidEnterBackground:",
                                               "applicationWillTerminate:"}));
}

// The close event behind the quit must add no second round of calls.
TEST_F(EventPumpTest, QuitTerminatesOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(PumpShellEvents());
    // Quitting schedules the reminders as going to the background does.
    EXPECT_EQ(hooks, (std::vector<std::string>{"applicationWillResignActive:", "applicationDidEnterBackground:",
                                               "applicationWillTerminate:"}));
}

TEST_F(EventPumpTest, LeftButtonIsOneFinger) {
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushMotion(120, 210);
    PushButton(SDL_MOUSEBUTTONUP, 130, 220);
    PushMotion(500, 500);  // no button: no touch
    PumpShellEvents();
    EXPECT_EQ(touches.calls, (Calls{"began 100 200", "moved 120 210", "marker 130 220", "ended 130 220"}));
}

TEST_F(EventPumpTest, MouseCopiesOfTouchesAreDropped) {
    // SDL marks the mouse events it makes up from touches with SDL_TOUCH_MOUSEID; counting them
    // would report each finger twice.
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID);
    PushMotion(120, 210, SDL_TOUCH_MOUSEID);
    PushButton(SDL_MOUSEBUTTONUP, 130, 220, SDL_TOUCH_MOUSEID);
    PumpShellEvents();
    EXPECT_TRUE(touches.calls.empty());
}

TEST_F(EventPumpTest, FingersAreRealTouchesAndPinch) {
    auto finger = [](uint32_t type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;  // 0..1 of the window
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    // The second finger cancels the single touch, reported as -1 -1, and the pair becomes a pinch.
    // Their distance grows from 50 (30, 40) to 100 (60, 80), a factor of 2, about the midpoint
    // (30, 40).
    finger(SDL_FINGERDOWN, 1, 0.0f, 0.0f);
    finger(SDL_FINGERDOWN, 2, 30.0f / 960, 40.0f / 640);
    finger(SDL_FINGERMOTION, 2, 60.0f / 960, 80.0f / 640);
    // Lifting the fingers one after the other adds no call; the one left must not turn into a new
    // drag.
    finger(SDL_FINGERUP, 1, 0.0f, 0.0f);
    finger(SDL_FINGERUP, 2, 60.0f / 960, 80.0f / 640);
    PumpShellEvents();
    EXPECT_EQ(touches.calls, (Calls{"began 0 0", "ended -1 -1", "pinch 30 40"}));
    ASSERT_EQ(touches.factors.size(), 1u);
    EXPECT_NEAR(touches.factors[0], 2.0f, 0.05f);
    EXPECT_EQ(GetTouchCount(), 0u);
}

// Leaving the window mid-drag cancels the touch; the next drag gets its moves.
TEST_F(EventPumpTest, LeavingTheWindowCancelsTheDrag) {
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    PushMotion(20, 20);
    // The position -1 -1 marks a cancelled touch. The motion and release at 30 30 that follow
    // belong to no touch and report nothing.
    PushWindow(SDL_WINDOWEVENT_LEAVE);
    PushMotion(30, 30);
    PushButton(SDL_MOUSEBUTTONUP, 30, 30);
    PushButton(SDL_MOUSEBUTTONDOWN, 50, 50);
    PushMotion(60, 60);
    PumpShellEvents();
    EXPECT_EQ(touches.calls, (Calls{"began 10 10", "moved 20 20", "ended -1 -1", "began 50 50", "moved 60 60"}));
    EXPECT_TRUE(hooks.empty());
}

TEST_F(EventPumpTest, LetterboxedWindowMapsBackToTheDrawable) {
    // The 960 wide picture is centred, so 580 - 480 = 100, while 10 - 480 = -470 is clamped to 0.
    SetView(1920, 640);  // twice as wide: bars of 480 points each side
    PushButton(SDL_MOUSEBUTTONDOWN, 480 + 100, 200);
    PushButton(SDL_MOUSEBUTTONUP, 10, 200);  // in the bar: clamped to the picture's edge
    // Pumped before the view changes, because positions are mapped when the events are handled.
    PumpShellEvents();
    SetView(480, 320, 2);  // HiDPI: two pixels a point, the picture fills the window
    PushButton(SDL_MOUSEBUTTONDOWN, 50, 100);
    PumpShellEvents();
    EXPECT_EQ(touches.calls, (Calls{"began 100 200", "marker 0 200", "ended 0 200", "began 100 200"}));
}

TEST_F(EventPumpTest, WheelZoomsAboutTheCursor) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 2.0f;
    e.wheel.y = 2;
    e.wheel.mouseX = 300;
    e.wheel.mouseY = 200;
    SDL_PushEvent(&e);
    PumpShellEvents();
    ASSERT_FALSE(touches.factors.empty());
    // The zoom may arrive as several pinch steps, so only their product is checked: two notches of
    // 1.1 give 1.21.
    float product = 1.0f;
    for (float f : touches.factors) product *= f;
    EXPECT_NEAR(product, 1.21f, 0.02f);
    EXPECT_EQ(touches.calls.back(), "pinch 300 200");
    EXPECT_EQ(GetTouchCount(), 0u);
    EXPECT_FALSE(IsPinching());
}

class CPlainWindow : public CUIWindow {
public:
    CPlainWindow() : CUIWindow(0) {}
    void Initialize() override {}
    void Release() override {}
    void HandleEvent(SEventMessage*) override {}
};

TEST_F(EventPumpTest, EscapeClosesTheWindowOnTopOnly) {
    InitEventManager();
    (new CPlainWindow)->Show();
    (new CPlainWindow)->Show();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // The first Escape takes the count from 2 to 1; the second leaves the last window open, so the
    // count is 1 both times.
    for (int i = 0; i < 2; ++i) {
        SDL_PushEvent(&key);
        ASSERT_TRUE(PumpShellEvents());
        ProcessWindowCloseRequests();
        UpdateWindows(1.0f / 60);
        EXPECT_EQ(1, GetWindowCount());
    }
    CloseAllWindows();
    ShutdownEventManager();
}

// The window system's keys and touches reach the text field: typed text, Ctrl+Shift+Left
// selecting a word that the next typing replaces, and a finger outside ending the entry.
TEST_F(EventPumpTest, KeysAndTouchesEditTheTextField) {
    InitEventManager();
    ShowTextField({0, 0xFFFFFFFF, 0, 0}, nullptr, 64, kKeyboardDefault, 100, 100, 300, 40);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "hello world");
    SDL_PushEvent(&text);
    // The caret is at the end after typing, so this key selects "world" and the next text replaces
    // it. All three events are handled in one pump, in the order pushed.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    key.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
    SDL_PushEvent(&key);
    std::snprintf(text.text.text, sizeof(text.text.text), "you");
    SDL_PushEvent(&text);
    ASSERT_TRUE(PumpShellEvents());
    EXPECT_STREQ("hello you", GetTextFieldText());

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // On the 960 x 640 screen this is the point 48, 32, outside the field that starts at 100, 100.
    finger.tfinger.x = 0.05f;  // far left of the field
    finger.tfinger.y = 0.05f;
    SDL_PushEvent(&finger);
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    ASSERT_TRUE(PumpShellEvents());
    EXPECT_FALSE(IsTextFieldEditing());
    HideTextField();
    ShutdownEventManager();
}

}  // namespace
