#include "windows/shared/text_format.h"

#include <gtest/gtest.h>

TEST(TextFormat, PlaceholdersTakeArgumentsOfTheirKindOnly) {
    EXPECT_EQ("Lv 3, ID:42", FormatLocalText("Lv %d, ID:%d", {3, 42}));
    EXPECT_EQ("Ann left a tip!", FormatLocalText("%s left a tip!", {"Ann"}));
    EXPECT_EQ("100% %d", FormatLocalText("100%% %d", {}));   // no argument left
    EXPECT_EQ("%s 5", FormatLocalText("%s %d", {5}));        // wrong kind is kept as text
    EXPECT_EQ("%x 5\\d", FormatLocalText("%x %d\\d", {5}));  // unknown conversion, icon markup kept
    EXPECT_EQ("trail %", FormatLocalText("trail %", {1}));
    EXPECT_EQ("", FormatLocalText(nullptr, {1}));
    // A language that swaps the two takes them by kind.
    EXPECT_EQ("Sell Spa for 40?", FormatLocalText("Sell %s for %d?", {40, "Spa"}));
    EXPECT_EQ("40 coins: Spa", FormatLocalText("%d coins: %s", {40, "Spa"}));
}

TEST(TextFormat, FlagsAndWidthsPadTheValue) {
    struct SCase {
        const char* format;
        int64_t number;
        std::string expected;
    };
    const SCase cases[] = {
        {"Lv. %2d", 7, "Lv.  7"},
        {"Lv. %2d", 12, "Lv. 12"},
        {"%02d:%s", 5, "05:Inn"},
        {"%02d", -5, "-5"},
        {"%05d", -42, "-0042"},
        {"|%-3d|", 5, "|5  |"},
        {"[%4s]", 1, "[ Inn]"},
        {"%2x", 1, "%2x"},
        {"%999d", 1, std::string(98, ' ') + "1"},  // the width stops at 99
    };
    for (const SCase& c : cases) EXPECT_EQ(FormatLocalText(c.format, {c.number, "Inn"}), c.expected) << c.format;
}

TEST(TextFormat, BuildMinutes) {
    EXPECT_EQ(FormatBuildMinutes(6), "6M");
    EXPECT_EQ(FormatBuildMinutes(960), "16H");
    EXPECT_EQ(FormatBuildMinutes(90), "1H 30M");
    EXPECT_EQ(FormatBuildMinutes(0), "");  // text 589, empty without a language table
}

TEST(TextFormat, FormattingIntoAStringReplacesItsTextInTheSameRoom) {
    std::string out = "an older and much longer text than the next one";
    const char* room = out.data();
    FormatLocalTextInto(&out, "%s %d", {"Inn", 7});
    EXPECT_EQ("Inn 7", out);
    EXPECT_EQ(room, out.data());
    FormatLocalTextInto(&out, nullptr, {});
    EXPECT_EQ("", out);
}
