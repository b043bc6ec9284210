// Windows and touches for toolkit tests: a window that records what the stack and the
// event manager do to it, and scripted touches through the touch dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/event_manager.h"
#include "game/touch_dispatch.h"
#include "tests/ui/fake_ui_backend.h"
#include "ui/ui_window.h"
#include "ui/window_stack.h"

class CRecordingWindow : public CUIWindow {
public:
    // log: shared by several windows so that the order of calls across them shows.
    CRecordingWindow(std::vector<std::string>* log, std::string name, int32_t transition = 0, uint32_t handlerId = 0)
        : CUIWindow(handlerId), mLog(log), mName(std::move(name)) {
        SetTransitionKind(transition);
        ++sLive;
    }
    ~CRecordingWindow() override {
        --sLive;
        Note("deleted");
    }
    void Initialize() override { Note("init"); }
    void Release() override { Note("release"); }
    void OnOpened() override { Note("opened"); }
    void OnFocusGained() override { Note("focus+"); }
    void OnFocusLost() override { Note("focus-"); }
    void OnLanguageChanged() override { Note("language"); }
    void HandleEvent(SEventMessage* message) override { received.push_back(message->GetId()); }

    std::vector<uint32_t> received;
    inline static int sLive = 0;

private:
    void Note(const char* what) {
        if (mLog) mLog->push_back(mName + ":" + what);
    }
    std::vector<std::string>* mLog;
    std::string mName;
};

// Event manager, recording backend and an empty stack around each test; touches at
// scale 1, so device pixels are logical units.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitEventManager();
        CancelTouches();
        CRecordingWindow::sLive = 0;
    }
    void TearDown() override {
        CancelTouches();
        CloseAllWindows();
        ShutdownEventManager();
    }
    static void Touch(int phase, int x, int y) {
        const STouchParam touch{1, x, y, 1};
        DispatchTouches(phase, &touch, 1);
    }
    static void Tap(int x, int y) {
        Touch(kTouchBegan, x, y);
        Touch(kTouchEnded, x, y);
    }
    // A drag from (x, y) by (dx, dy) in single-unit moves, released at the end.
    static void Drag(int x, int y, int dx, int dy, bool release = true) {
        Touch(kTouchBegan, x, y);
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 1; i <= steps; ++i) Touch(kTouchMoved, x + dx * i / steps, y + dy * i / steps);
        if (release) Touch(kTouchEnded, x + dx, y + dy);
    }
    static void Frame(float dt = 1.0f / 60) {
        DispatchMessages(dt);
        ProcessWindowCloseRequests();
        UpdateWindows(dt);
    }

    CFakeUiBackend ui;
    std::vector<std::string> log;
};
