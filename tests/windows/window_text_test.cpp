#include "windows/shared/window_text.h"

#include <gtest/gtest.h>

TEST(WindowTextTest, PlaceholdersTakeOnlyValuesOfTheirKind) {
    struct SCase {
        const char* format;
        std::string expected;
    };
    const SCase cases[] = {
        {"%s Lv %d", "Inn Lv 5"},
        {"Lv. %2d", "Lv. "},  // the first value is a text: the number placeholder gives nothing
        {"%d%%", "%"},
        {"%s %s %s", "Inn  "},  // one text: the other placeholders stay empty
        {"%x %n %", "%x %n %"},
        {"%05d|%-3d|", "|5  |"},
    };
    for (const SCase& c : cases) EXPECT_EQ(FormatText(c.format, {"Inn", 5}), c.expected) << c.format;
    EXPECT_EQ(FormatText("Lv. %2d", {7}), "Lv.  7");
    EXPECT_EQ(FormatText("%05d", {-42}), "-0042");
    EXPECT_EQ(FormatText(nullptr, {1}), "");
}

TEST(WindowTextTest, BuildMinutes) {
    EXPECT_EQ(FormatBuildMinutes(6), "6M");
    EXPECT_EQ(FormatBuildMinutes(960), "16H");
    EXPECT_EQ(FormatBuildMinutes(90), "1H 30M");
    EXPECT_EQ(FormatBuildMinutes(0), "");  // text 589, empty without a language table
}
