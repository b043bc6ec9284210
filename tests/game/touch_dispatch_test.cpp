/*
 * Plays made-up touches into the dispatcher and compares what the observer heard, as lines of
 * text, so order and missing calls count as much as the values. The fixture starts each test with
 * no finger down and attaches its log, and Touch sends sets of one finger. The dispatcher keeps
 * its fingers between calls, so the touches of a test build on each other and a finger stays down
 * until it is ended or cancelled.
 */
#include "game/touch_dispatch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/screen_metrics.h"
#include "game/game_core.h"

namespace {

// Records every call of the dispatcher as one line of text.
class CTouchLog : public ITouchDispatchObserver {
public:
    void TouchBegan(int x, int y) override { Add("began", x, y); }
    void TouchMoved(int x, int y) override { Add("moved", x, y); }
    void TouchEnded(int x, int y) override { Add("ended", x, y); }
    void Pinch(float factor, int x, int y) override {
        std::ostringstream s;
        // A stream writes the factor 2.0f as "2", while std::to_string would give "2.000000", so
        // the expected lines stay short.
        s << "pinch " << factor << " " << x << " " << y;
        calls.push_back(s.str());
    }
    void TouchReleased(float x, float y) override { Add("marker", static_cast<int>(x), static_cast<int>(y)); }

    std::vector<std::string> calls;

private:
    void Add(const char* what, int x, int y) {
        calls.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
    }
};

class TouchDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetScreenSize(960, 640);  // one pixel a unit
        // Runs before the log is attached, so the end of a gesture left over from elsewhere is not
        // recorded.
        CancelTouches();
        SetTouchDispatchObserver(&log);
    }
    void TearDown() override {
        // The log is a member of the fixture, so it is detached before it dies, and the cancel
        // below adds nothing to it.
        SetTouchDispatchObserver(nullptr);
        CancelTouches();
    }
    void Touch(int phase, uint64_t id, int x, int y) {
        const STouchParam t{id, x, y, 1};
        DispatchTouches(phase, &t, 1);
    }
    using Calls = std::vector<std::string>;
    CTouchLog log;
};

TEST_F(TouchDispatchTest, TapGivesBeganMarkerAndEndedAtOnePoint) {
    Touch(kTouchBegan, 1, 100, 200);
    Touch(kTouchEnded, 1, 100, 200);
    EXPECT_EQ(log.calls, (Calls{"began 100 200", "marker 100 200", "ended 100 200"}));
    EXPECT_FLOAT_EQ(GetTapMarkerAlpha(), 1.0f);
}

TEST_F(TouchDispatchTest, DevicePixelsBecomeLogicalUnits) {
    SetScreenSize(2048, 1536);  // scale 0.5
    // 201 * 0.5 is 100.5 and 99 * 0.5 is 49.5; the expected 100 and 49 show that fractions are
    // cut, not rounded.
    Touch(kTouchBegan, 1, 201, 99);
    Touch(kTouchMoved, 1, 401, 300);
    EXPECT_EQ(log.calls, (Calls{"began 100 49", "moved 200 150"}));
}

TEST_F(TouchDispatchTest, SecondFingerEndsTheGestureAndStartsAPinch) {
    Touch(kTouchBegan, 1, 0, 0);
    Touch(kTouchBegan, 2, 30, 40);  // 50 apart
    EXPECT_TRUE(IsPinching());
    // The factor is the new distance over the last one, 100 / 50 = 2, and the point is the middle
    // of both fingers, (0 + 60) / 2 and (0 + 80) / 2.
    Touch(kTouchMoved, 2, 60, 80);  // 100 apart
    Touch(kTouchEnded, 1, 0, 0);    // lifting one finger keeps the pinch
    EXPECT_TRUE(IsPinching());
    Touch(kTouchMoved, 2, 70, 80);  // only one finger left: nothing
    Touch(kTouchEnded, 2, 70, 80);
    EXPECT_FALSE(IsPinching());
    EXPECT_EQ(log.calls, (Calls{"began 0 0", "ended -1 -1", "pinch 2 30 40"}));
}

TEST_F(TouchDispatchTest, PinchFromOnePointReportsFactorOne) {
    Touch(kTouchBegan, 1, 10, 10);
    Touch(kTouchBegan, 2, 10, 10);
    // The fingers start 0 apart, which gives no ratio, so the first move reports 1. The next one
    // goes from 10 apart to 20 and reports 2.
    Touch(kTouchMoved, 1, 20, 10);
    Touch(kTouchMoved, 1, 30, 10);
    EXPECT_EQ(log.calls, (Calls{"began 10 10", "ended -1 -1", "pinch 1 15 10", "pinch 2 20 10"}));
}

TEST_F(TouchDispatchTest, ThirdFingerIsOnlyCounted) {
    Touch(kTouchBegan, 1, 0, 0);
    Touch(kTouchBegan, 2, 30, 40);
    log.calls.clear();
    Touch(kTouchBegan, 3, 500, 500);
    Touch(kTouchMoved, 3, 600, 600);
    EXPECT_EQ(GetTouchCount(), 3u);
    EXPECT_TRUE(log.calls.empty());
    Touch(kTouchEnded, 3, 600, 600);
    EXPECT_EQ(GetTouchCount(), 2u);
    // The first two fingers are still taken as 50 apart, so this gives 100 / 50 = 2; the third
    // finger's move has not disturbed the pinch.
    Touch(kTouchMoved, 2, 60, 80);
    EXPECT_EQ(log.calls, (Calls{"pinch 2 30 40"}));
}

TEST_F(TouchDispatchTest, UnknownTouchesMoveNothing) {
    Touch(kTouchMoved, 9, 1, 1);  // nothing down
    Touch(kTouchEnded, 9, 1, 1);
    Touch(kTouchBegan, 1, 5, 5);
    Touch(kTouchMoved, 9, 1, 1);
    DispatchTouches(4, nullptr, 0);
    const STouchParam t{1, 7, 7, 1};
    // Finger 1 is down, so it is the phase alone that makes this touch count for nothing.
    DispatchTouches(7, &t, 1);  // no such phase
    EXPECT_EQ(log.calls, (Calls{"began 5 5"}));
}

TEST_F(TouchDispatchTest, CancelledTouchEndsWithoutPointOrMarker) {
    Touch(kTouchBegan, 1, 5, 5);
    Touch(kTouchCancelled, 1, 5, 5);
    EXPECT_EQ(log.calls, (Calls{"began 5 5", "ended -1 -1"}));
    EXPECT_EQ(GetTouchCount(), 0u);
}

// A cancel used to leave the slots recorded, so that the next drag never moved.
TEST_F(TouchDispatchTest, DragAfterCancelGetsItsMoves) {
    // Both ways of cancelling run on one fixture, so the second round also needs the first to have
    // left no finger down.
    for (const bool byLifeCycle : {true, false}) {
        log.calls.clear();
        Touch(kTouchBegan, 1, 5, 5);
        Touch(kTouchBegan, 2, 8, 8);
        if (byLifeCycle) {
            CancelTouches();
        } else {
            Touch(kTouchCancelled, 1, 0, 0);
            Touch(kTouchCancelled, 2, 0, 0);
        }
        log.calls.clear();
        Touch(kTouchBegan, 3, 10, 10);
        Touch(kTouchMoved, 3, 20, 20);
        Touch(kTouchEnded, 3, 20, 20);
        EXPECT_EQ(log.calls, (Calls{"began 10 10", "moved 20 20", "marker 20 20", "ended 20 20"}))
            << (byLifeCycle ? "CancelTouches" : "cancelled phase");
    }
}

TEST_F(TouchDispatchTest, CancelTouchesEndsOnlyARunningGesture) {
    CancelTouches();
    EXPECT_TRUE(log.calls.empty());
    Touch(kTouchBegan, 1, 5, 5);
    CancelTouches();
    EXPECT_EQ(log.calls, (Calls{"began 5 5", "ended -1 -1"}));
    EXPECT_EQ(GetTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, WholeTouchSetsAreDispatchedInOrder) {
    const STouchParam down[] = {{1, 0, 0, 1}, {2, 30, 40, 1}, {3, 9, 9, 1}};
    DispatchTouches(kTouchBegan, down, 3);
    // Touches of a set are applied one by one: finger 1 has not moved, so it reports 50 / 50 = 1
    // around 15 20, then finger 2 reports 100 / 50 = 2.
    const STouchParam move[] = {{1, 0, 0, 1}, {2, 60, 80, 1}};
    DispatchTouches(kTouchMoved, move, 2);
    EXPECT_EQ(log.calls, (Calls{"began 0 0", "ended -1 -1", "pinch 1 15 20", "pinch 2 30 40"}));
}

}  // namespace
