#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_limiter.h"
#include "app/input_script.h"
#include "app/view_geometry.h"

namespace {

TEST(ViewGeometry, LetterboxFitsAndCentres) {
    struct Case {
        SViewGeometry view;
        SLetterbox expected;
    };
    const Case cases[] = {
        {{1280, 720, 1280, 720, 1280, 720}, {0, 0, 1280, 720}},
        {{1280, 720, 1000, 1000, 1000, 1000}, {0, 218, 1000, 563}},  // bars top and bottom
        {{1280, 720, 1920, 720, 1920, 720}, {320, 0, 1280, 720}},    // bars left and right
        {{1280, 720, 1280, 720, 2560, 1440}, {0, 0, 2560, 1440}},    // HiDPI
        {{1280, 720, 0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SLetterbox box = ComputeLetterbox(c.view);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.w, c.expected.w);
        EXPECT_EQ(box.h, c.expected.h);
    }
}

TEST(InputScript, ParsesLinesAndNamesTheBadOne) {
    std::vector<SScriptedTouch> touches;
    std::string error;
    ASSERT_TRUE(ParseInputScript("# a tap\n0 began 10 20\n\n3 ended 10.5 20\r\n", &touches, &error)) << error;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].frame, 3);
    EXPECT_EQ(touches[1].phase, 2);
    EXPECT_FLOAT_EQ(touches[1].x, 10.5f);

    const char* bad[] = {"1 tapped 1 1",  "1 began 1",   "-1 began 1 1", "1 began 1 1 extra", "x began 1 1",
                         "1 began nan 1", "1 text",      "1 text ",      "-1 text Ann",       "1 key",
                         "1 key f1",      "1 key end x", "-1 key home"};
    for (const char* line : bad) {
        touches.clear();
        EXPECT_FALSE(ParseInputScript(std::string("0 began 1 1\n") + line, &touches, &error)) << line;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

// A text line keeps the rest of the line, inner and trailing spaces too, as typed text.
TEST(InputScript, TextLinesCarryTheRestOfTheLine) {
    std::vector<SScriptedTouch> lines;
    std::string error;
    ASSERT_TRUE(ParseInputScript("5 text Ann Lee \r\n6 text \xC3\xA9\n", &lines, &error)) << error;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].frame, 5);
    EXPECT_EQ(lines[0].phase, kScriptedTextPhase);
    EXPECT_EQ(lines[0].text, "Ann Lee ");
    EXPECT_EQ(lines[1].text, "\xC3\xA9");
}

// A key line names one of the field's editing keys.
TEST(InputScript, KeyLinesNameAnEditingKey) {
    std::vector<SScriptedTouch> lines;
    std::string error;
    ASSERT_TRUE(ParseInputScript("7 key selectall\n8 key backspace\r\n", &lines, &error)) << error;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].frame, 7);
    EXPECT_EQ(lines[0].phase, kScriptedKeyPhase);
    EXPECT_EQ(lines[0].key, kTextKeySelectAll);
    EXPECT_EQ(lines[1].key, kTextKeyBackspace);
}

// The dispatcher truncates pixel x scale; the scripted pixel must land on the unit.
TEST(InputScript, LogicalPointsSurviveTheRoundTrip) {
    for (const float scale : {0.6222222447395325f, 0.5f, 0.8454106450080872f, 0.8888889f, 1.0f}) {
        for (int unit = 0; unit < 1600; ++unit) {
            const int32_t pixel = LogicalToDevicePixel(static_cast<float>(unit), scale);
            ASSERT_EQ(static_cast<int>(static_cast<float>(pixel) * scale), unit) << scale << " " << unit;
        }
    }
}

TEST(FrameLimiter, HoldsSixtyFramesASecond) {
    CFrameLimiter limiter(60);
    const uint64_t period = 1'000'000'000ull / 60;
    EXPECT_EQ(limiter.WaitBeforeFrame(0), 0u);
    EXPECT_EQ(limiter.WaitBeforeFrame(period / 2), period - period / 2);  // fast display: waits
    EXPECT_EQ(limiter.WaitBeforeFrame(period + period + 1000), 0u);       // late: no wait
    // A stall restarts the grid instead of running frames back to back.
    EXPECT_EQ(limiter.WaitBeforeFrame(100 * period), 0u);
    EXPECT_EQ(limiter.WaitBeforeFrame(100 * period + 10), period - 10);
}

}  // namespace
