#include "windows/shared/text_format.h"

#include <gtest/gtest.h>

TEST(TextFormat, PlaceholdersTakeArgumentsOfTheirKindOnly) {
    EXPECT_EQ("Lv 3, ID:42", FormatLocalText("Lv %d, ID:%d", {3, 42}));
    EXPECT_EQ("Ann left a tip!", FormatLocalText("%s left a tip!", {"Ann"}));
    EXPECT_EQ("100% %d", FormatLocalText("100%% %d", {}));   // no argument left
    EXPECT_EQ("%s 5", FormatLocalText("%s %d", {5}));        // wrong kind is kept as text
    EXPECT_EQ("%x 5\\d", FormatLocalText("%x %d\\d", {5}));  // unknown conversion, icon markup kept
    EXPECT_EQ("trail %", FormatLocalText("trail %", {1}));
    // A language that swaps the two takes them by kind.
    EXPECT_EQ("Sell Spa for 40?", FormatLocalText("Sell %s for %d?", {40, "Spa"}));
    EXPECT_EQ("40 coins: Spa", FormatLocalText("%d coins: %s", {40, "Spa"}));
}
