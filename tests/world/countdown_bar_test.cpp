#include "world/countdown_bar.h"

#include <gtest/gtest.h>

TEST(CountdownBar, LabelFormatsByTimeLeft) {
    struct Case {
        int32_t left;
        const char* text;
    };
    const Case cases[] = {{3725, "1h 2m 5s"}, {3600, "1h 0m 0s"}, {60, "1m 0s"}, {59, "59s"}, {0, "0s"}};
    for (const Case& c : cases) {
        CCountdownBar bar;
        bar.Update(4000, c.left);
        ASSERT_NE(bar.GetLabel(), nullptr);
        EXPECT_EQ(bar.GetLabel()->GetText(), c.text) << c.left;
        EXPECT_FLOAT_EQ(bar.GetLabelY(), 2 - bar.GetLabel()->GetTextHeight() / 2);
    }
}

TEST(CountdownBar, FillGrowsFromTwentyToFullWidth) {
    struct Case {
        int32_t total, left;
        float width;
    };
    const Case cases[] = {
        {600, 600, 20},                                  // a closure counted with total = left shows an empty bar
        {600, 300, 116}, {600, 0, 212}, {600, 900, 20},  // more left than the total: clamped
        {0, 0, 212},                                     // no total: finished, not a division by zero
    };
    for (const Case& c : cases) {
        CCountdownBar bar;
        bar.Update(c.total, c.left);
        EXPECT_FLOAT_EQ(bar.GetFillWidth(), c.width) << c.total << " " << c.left;
    }
}

TEST(CountdownBar, UpdatesOnlyOnChangeAndHides) {
    CCountdownBar bar;
    EXPECT_EQ(bar.GetSecondsShown(), -1);
    bar.Update(100, 50);
    // Same seconds with another total: nothing is recomputed.
    bar.Update(1000, 50);
    EXPECT_FLOAT_EQ(bar.GetFillWidth(), 20 + 192 * 0.5f);
    bar.Hide();
    EXPECT_EQ(bar.GetSecondsShown(), -1);
    EXPECT_EQ(bar.GetFillWidth(), 0);
    EXPECT_EQ(bar.GetLabel(), nullptr);
    bar.Update(100, 50);  // shown again after a hide even with the same seconds
    EXPECT_NE(bar.GetLabel(), nullptr);
}
