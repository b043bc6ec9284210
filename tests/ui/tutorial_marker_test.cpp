/*
 * Steps the tutorial hand through time and feeds the satisfaction bar sample fractions, checking
 * the state each reports without drawing.
 */
#include "ui/tutorial_marker.h"

#include "tests/windows/windows_test_support.h"

namespace {

using TutorialMarker = ScreenTest;

TEST_F(TutorialMarker, TapMarkShowsForAQuarterOfEveryHalfSecond) {
    CTutorialWidget hand;
    hand.SetPointer(0, 100, 100);
    int shown = 0;
    const int steps = 1000;  // two seconds in 2 ms steps
    for (int i = 0; i < steps; ++i) {
        hand.Update(0.002f);
        shown += hand.IsTapMarkShown();
        ASSERT_GE(hand.GetHandScale(), 0.8f - 1e-5f);
        ASSERT_LE(hand.GetHandScale(), 1.0f + 1e-5f);
    }
    // 250 of every 500 ms gives about 500 of the 1000 steps; the tolerance allows 10 steps either
    // way for rounding at the switches.
    EXPECT_NEAR(0.5, static_cast<double>(shown) / steps, 0.01);
}

TEST_F(TutorialMarker, UnknownDirectionOnlyStoresIt) {
    CTutorialWidget hand;
    hand.SetPointer(2, 40, 50);
    // The direction becomes 7, but x stays at the 40 set with direction 2.
    hand.SetPointer(7, 900, 900);
    EXPECT_EQ(7, hand.GetDirection());
    EXPECT_FLOAT_EQ(40.0f, hand.GetX());
}

TEST(SatisfactionBar, FillAndFullMark) {
    struct Case {
        float fraction, width;
        bool full;
    };
    // The width is 6 + 110 * fraction, so 0.5 gives 61; above 1 it stays at 116.
    const Case cases[] = {{0.0f, 6.0f, false}, {0.5f, 61.0f, false}, {1.0f, 116.0f, true}, {2.0f, 116.0f, true}};
    for (const Case& c : cases) {
        CSatisfactionWidget bar;
        bar.SetValue(c.fraction);
        EXPECT_FLOAT_EQ(c.width, bar.GetFillWidth()) << c.fraction;
        EXPECT_EQ(c.full, bar.IsFull()) << c.fraction;
    }
}

}  // namespace
