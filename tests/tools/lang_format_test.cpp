// The build-time check of the printf conversions in the language sources.
#include <gtest/gtest.h>

#include "tools/lang/lang_format.cpp"  // build tool code, not part of the game's libraries

TEST(LangFormat, ConversionsAreReadInOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> conversions;
    };
    // Only the final letter of a conversion is kept: flags, width, precision and length are
    // dropped, so %-3lu gives "u". %% takes no argument and adds nothing, so "%d%%" gives just
    // "d".
    const Case cases[] = {
        {"Plain text", {}},
        {"100%% sure", {}},
        {"%d%%", {"d"}},
        {"%s Lv.%d", {"s", "d"}},
        {"%i and %5.2f and %-3lu", {"d", "f", "u"}},
        {"\\m%d coins", {"d"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        std::string error;
        EXPECT_TRUE(lang::ParseConversions(c.text, found, error)) << c.text << ": " << error;
        EXPECT_EQ(found, c.conversions) << c.text;
    }
}

TEST(LangFormat, RefusesConversionsNoCallerCanServe) {
    // One bad conversion refuses the whole text: "%ld%" starts well but ends in a bare percent
    // sign. The star forms take an extra argument, and %1$s picks its argument by number.
    for (const char* text : {"50%", "%n", "%*d", "%.*s", "%1$s", "%q", "%ld%"}) {
        std::vector<std::string> found;
        std::string error;
        EXPECT_FALSE(lang::ParseConversions(text, found, error)) << text;
    }
}

TEST(LangFormat, LanguageOrderOverridesTheDefault) {
    lang::FormatTable table;
    // The empty name holds the default order, which "germany" gets because it has no entry of its
    // own; text 7 has no entry at all and expects no conversions.
    table[552][""] = {"s", "d"};
    table[552]["korean"] = {"d", "s"};
    EXPECT_EQ(lang::ExpectedConversions(table, 552, "germany"), (std::vector<std::string>{"s", "d"}));
    EXPECT_EQ(lang::ExpectedConversions(table, 552, "korean"), (std::vector<std::string>{"d", "s"}));
    EXPECT_TRUE(lang::ExpectedConversions(table, 7, "korean").empty());
}

TEST(LangFormat, Utf8Validity) {
    EXPECT_TRUE(lang::IsValidUtf8("ASCII"));
    EXPECT_TRUE(lang::IsValidUtf8("\xE6\x97\xA5\xE6\x9C\xAC"));  // two CJK characters
    EXPECT_FALSE(lang::IsValidUtf8("\xE6\x97"));                 // cut short
    EXPECT_FALSE(lang::IsValidUtf8("\xC0\xAF"));                 // overlong slash
    EXPECT_FALSE(lang::IsValidUtf8("\xED\xA0\x80"));             // surrogate
    // The length is given because construction from the literal alone would stop at the NUL.
    EXPECT_FALSE(lang::IsValidUtf8(std::string("a\0b", 3)));     // would cut the text short in the file
}
