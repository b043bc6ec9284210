#include "engine/screen_metrics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ScreenMetrics, LogicalSizeForDrawable) {
    struct Case {
        uint32_t w, h, logicalW, logicalH, deviceW, deviceH;
        float scale;
    };
    const Case cases[] = {
        {2048, 1536, 1024, 768, 2048, 1536, 0.5f},  // known row, landscape
        {1536, 2048, 1024, 768, 2048, 1536, 0.5f},  // the same row given portrait
        {1125, 2436, 1516, 700, 2436, 1125, 0.6222222447395325f},
        {2436, 1125, 1516, 700, 2436, 1125, 0.6222222447395325f},
        {1000, 500, 1280, 640, 1000, 500, 1.28f},       // short side limits
        {1280, 720, 1137, 640, 1280, 720, 0.8888889f},  // short side limits
        {960, 640, 960, 640, 960, 640, 1.0f},           // exactly the design size
        {1920, 1440, 960, 720, 1920, 1440, 0.5f},       // long side limits
    };
    for (const Case& c : cases) {
        SScreenMetrics m;
        ComputeScreenMetrics(&m, c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(m.logicalWidth, c.logicalW);
        EXPECT_EQ(m.logicalHeight, c.logicalH);
        EXPECT_EQ(m.deviceWidth, c.deviceW);
        EXPECT_EQ(m.deviceHeight, c.deviceH);
        EXPECT_FLOAT_EQ(m.scale, c.scale);
        EXPECT_EQ(m.offsetX, 0);
        EXPECT_EQ(m.offsetY, 0);
    }
}

// Truncated float products used to give 959 x 719 for 1400 x 1050; no size may come
// out below the design screen.
TEST(ScreenMetrics, UnknownSizesNeverFallBelowTheDesignScreen) {
    SScreenMetrics m;
    ComputeScreenMetrics(&m, 1400, 1050);
    EXPECT_EQ(m.logicalWidth, 960u);
    EXPECT_EQ(m.logicalHeight, 720u);
    for (uint32_t w = 400; w <= 4000; w += 7) {
        for (uint32_t h = 300; h <= w; h += 13) {
            ComputeScreenMetrics(&m, w, h);
            ASSERT_GE(m.logicalWidth, 960u) << w << "x" << h;
            ASSERT_GE(m.logicalHeight, 640u) << w << "x" << h;
            ASSERT_TRUE(m.logicalWidth == 960u || m.logicalHeight == 640u) << w << "x" << h;
        }
    }
}

TEST(ScreenMetrics, EveryTableRowIsFoundInBothOrientations) {
    for (const SDeviceResolution& row : kDeviceResolutions) {
        SScreenMetrics m;
        ComputeScreenMetrics(&m, row.deviceShort, row.deviceLong);
        EXPECT_EQ(m.logicalWidth, row.logicalLong);
        EXPECT_EQ(m.logicalHeight, row.logicalShort);
        EXPECT_EQ(m.scale, row.scale);
        ComputeScreenMetrics(&m, row.deviceLong, row.deviceShort);
        EXPECT_EQ(m.logicalWidth, row.logicalLong);
    }
}

TEST(ScreenMetrics, OnlyANewDeviceSizeAsksForARebuild) {
    SetScreenSize(1280, 720);
    EXPECT_FALSE(SetScreenSize(720, 1280));  // same device once turned landscape
    EXPECT_TRUE(SetScreenSize(2048, 1536));
    EXPECT_EQ(GetScreenWidth(), 1024u);
    EXPECT_EQ(GetDeviceHeight(), 1536u);
}

TEST(ScreenMetrics, SafeAreaInsetsInLogicalUnits) {
    SetScreenSize(2436, 1125);
    SetSafeAreaLeft(132);
    SetSafeAreaBottom(-5);
    EXPECT_EQ(GetSafeAreaLeft(), 82);  // 132 x 0.6222 = 82.1
    EXPECT_EQ(GetSafeAreaBottom(), 0);
    SetSafeAreaLeft(0);
    EXPECT_EQ(GetSafeAreaLeft(), 0);
}

TEST(ScreenMetrics, ClipRectIsClampedToTheScreen) {
    SScreenMetrics m;
    ComputeScreenMetrics(&m, 2048, 1536);  // 1024 x 768 logical, 2 pixels a unit
    struct Case {
        float x, y, w, h;
        SScissorRect expected;
    };
    const Case cases[] = {
        {10, 20, 100, 50, {20, 40, 200, 100}},
        {-300, 0, 100, 100, {0, 0, 0, 200}},           // entirely left of the screen
        {-50, -10, 100, 30, {0, 0, 100, 40}},          // partly off the top left
        {1000, 700, 100, 100, {2000, 1400, 48, 136}},  // runs past the bottom right
        {1100, 0, 50, 10, {2046, 0, 0, 20}},           // starts right of the screen
    };
    for (const Case& c : cases) {
        const SScissorRect r = ComputeClipScissor(m, c.x, c.y, c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}

TEST(ScreenMetrics, ClipCallsReachTheInstalledScissor) {
    static std::vector<SScissorRect> sets;
    static int clears = 0;
    sets.clear();
    clears = 0;
    SetScreenSize(2048, 1536);
    SetScissorTarget({[](const SScissorRect& r) { sets.push_back(r); }, [] { ++clears; }});
    SetClipRect(1, 2, 3, 4);
    ClearClipRect();
    SetScissorTarget({});
    SetClipRect(1, 2, 3, 4);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].x, 2);
    EXPECT_EQ(sets[0].h, 8);
    EXPECT_EQ(clears, 1);
}

// A window resized while the game runs keeps the logical screen of its start: the
// same shape gives exactly a fresh start's metrics, another shape the largest drawable
// of the game's shape inside it.
TEST(ScreenMetrics, ResizeKeepsTheLogicalScreen) {
    struct Case {
        uint32_t w, h;
        uint32_t deviceW, deviceH;
        float scale;
    };
    const Case cases[] = {
        {2560, 1440, 2560, 1440, 640.0f / 1440},  // as started at that size
        {1440, 2560, 2560, 1440, 640.0f / 1440},  // either orientation
        {1600, 1200, 1600, 901, 1137.0f / 1600},  // wider logical screen than the window: fitted by width
        {3000, 1000, 1777, 1000, 640.0f / 1000},  // fitted by height
        {0, 0, 1, 1, 1137.0f},                    // an empty window never divides by zero
    };
    for (const Case& c : cases) {
        SScreenMetrics m;
        ComputeScreenMetrics(&m, 1280, 720);
        ComputeMetricsKeepingLayout(&m, c.w, c.h);
        EXPECT_EQ(1137u, m.logicalWidth) << c.w << "x" << c.h;
        EXPECT_EQ(640u, m.logicalHeight) << c.w << "x" << c.h;
        EXPECT_EQ(c.deviceW, m.deviceWidth) << c.w << "x" << c.h;
        EXPECT_EQ(c.deviceH, m.deviceHeight) << c.w << "x" << c.h;
        EXPECT_NEAR(c.scale, m.scale, 1e-3f * c.scale) << c.w << "x" << c.h;
    }
    SScreenMetrics fresh;
    ComputeScreenMetrics(&fresh, 2560, 1440);
    SScreenMetrics resized;
    ComputeScreenMetrics(&resized, 1280, 720);
    ComputeMetricsKeepingLayout(&resized, 2560, 1440);
    EXPECT_EQ(fresh.scale, resized.scale);
}

}  // namespace
