/*
 * Pins down the UTF-8 helpers at the byte level: encoding, decoding, counting and walking in both
 * directions. Positions are byte offsets that the calls move through a pointer, while the cursor
 * tracks a character index as well. Malformed input matters as much as valid text, since a loop
 * over decoded characters ends only if each call moves on until the terminating NUL.
 */
#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8, EncodesByRange) {
    struct Case {
        uint32_t codePoint;
        std::string bytes;
    };
    // The values sit on both sides of each length change: 0x7F takes one byte and 0x80 two, 0x7FF
    // two and 0x800 three. Anything above 0x10FFFF encodes to no bytes.
    const Case cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x3042, "\xE3\x81\x82"},
        {0xD800, "\xED\xA0\x80"},  // surrogates are not refused
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, ""},
        {0xFFFFFFFF, ""},
    };
    for (const Case& c : cases) {
        // The filler shows where writing stopped: for 0x80 the result is two bytes and out[2] must
        // still be '#', so not even a terminator is added.
        char out[4] = {'#', '#', '#', '#'};
        const int n = Utf8Encode(out, c.codePoint);
        EXPECT_EQ(c.bytes, std::string(out, static_cast<size_t>(n))) << std::hex << c.codePoint;
        if (n < 4) {
            EXPECT_EQ('#', out[n]) << "wrote past its bytes";
        }
    }
}

TEST(Utf8, DecodesWhatItEncodes) {
    const uint32_t codePoints[] = {0x41, 0xE9, 0x7FF, 0x800, 0x3042, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
    for (uint32_t cp : codePoints) {
        // Zeroed and one byte longer than the longest encoding, because the encoder adds no NUL
        // and the decoder needs one to stop at.
        char text[5] = {};
        const int n = Utf8Encode(text, cp);
        int position = 0;
        EXPECT_EQ(cp, Utf8Decode(text, &position));
        EXPECT_EQ(n, position);
    }
}

TEST(Utf8, DecodeOfMalformedBytesAlwaysMoves) {
    struct Case {
        const char* text;
        int consumed;
    };
    // Some literals are split because a hex escape swallows every hex digit after it: "\xC3A"
    // would be a single escape. In the last case the lead byte and five of its seven continuation
    // bytes are consumed, hence 6.
    const Case cases[] = {
        {"\x80", 1},      // a continuation byte alone
        {"\xE3\x81", 2},  // a lead byte missing a continuation byte
        {"\xC3"
         "A",
         1},  // a lead byte followed by ASCII
        {"\xC0\x80"
         "b",
         2},                                      // overlong NUL
        {"\xFF\x80\x80\x80\x80\x80\x80\x80", 6},  // at most five continuation bytes
    };
    for (const Case& c : cases) {
        int position = 0;
        Utf8Decode(c.text, &position);
        EXPECT_EQ(c.consumed, position) << c.text;
    }
    // At the terminator the decoder returns 0 and stays put, so repeated calls cannot run past the
    // end.
    int position = 0;
    EXPECT_EQ(0u, Utf8Decode("", &position));
    EXPECT_EQ(0, position);
}

TEST(Utf8, LengthCountsCharactersAndStopsAtAnEncodedNul) {
    struct Case {
        const char* text;
        int length;
    };
    // Overlong forms that decode to zero end the count like a real NUL, so "xyz" after E0 80 80 is
    // not counted.
    const Case cases[] = {
        {"", 0},
        {"a\xE3\x81\x82", 2},
        {"a\xC0\x80"
         "b",
         1},
        {"\xE0\x80\x80xyz", 0},
        {"\xF0\x9F\x98\x80!", 2},
        {"\x80\x80", 1},  // a stray continuation run is one character
    };
    for (const Case& c : cases) EXPECT_EQ(c.length, Utf8Length(c.text)) << c.text;
}

TEST(Utf8, StepsAndCursorWalkByCharacters) {
    const char* text =
        "a\xE3\x81\x82\xC3\xA9"
        "b";  // a, U+3042, U+00E9, b
    int position = 0;
    Utf8StepForward(text, &position);
    EXPECT_EQ(1, position);
    Utf8StepForward(text, &position);
    EXPECT_EQ(4, position);
    Utf8StepBack(text, &position);
    EXPECT_EQ(1, position);  // from the byte after the three-byte character to its lead byte

    SUtf8Cursor cursor{text};
    EXPECT_EQ(0x61u, cursor.Next());
    EXPECT_EQ(0x3042u, cursor.Peek());
    EXPECT_EQ(0x3042u, cursor.Next());
    // Skips U+00E9, which fills bytes 4 and 5, so the cursor lands on byte 6.
    cursor.Skip();
    EXPECT_EQ(3, cursor.characterIndex);
    EXPECT_EQ(6, cursor.bytePosition);
    EXPECT_EQ(0x62u, cursor.Peek());
    cursor.Back();
    EXPECT_EQ(2, cursor.characterIndex);
    EXPECT_EQ(4, cursor.bytePosition);
}

TEST(Utf8, StepsStayInsideTheString) {
    const char* text =
        "\x80\x80"
        "a";
    // Stepping back from 'a' passes two continuation bytes with no lead byte before them; the
    // start of the string has to end the search.
    int position = 2;
    Utf8StepBack(text, &position);
    EXPECT_EQ(0, position);
    Utf8StepBack(text, &position);
    EXPECT_EQ(0, position);
    position = 3;
    Utf8StepForward(text, &position);
    EXPECT_EQ(3, position);
}
