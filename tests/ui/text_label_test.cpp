#include "ui/text_label.h"

#include <gtest/gtest.h>

#include <string>

#include "text/text_fixture.h"

namespace {

// Null font at size 8: every character 12 x 30.
class TextLabelTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        // Icon sprites 34, 37, 42, 43 and 55, each 20 x 10 in one white atlas.
        for (int id : {34, 37, 42, 43, 55}) mFrames[id] = {0, 0, 0, 0, 20, 10, 0, nullptr};
        SetSpriteTablesForTest(mFrames, 56, nullptr, 0, nullptr, 0);
        SetSpriteResourceReaderForTest([](int index, uint32_t, uint32_t) {
            if (index != 0) return std::vector<uint8_t>{};
            return EncodeWhitePng();
        });
    }
    static std::vector<uint8_t> EncodeWhitePng();
    std::vector<SDrawVertex> Drawn(CUITextLabel& label, float x = 0, float y = 0) {
        return VerticesOf(Frame([&] { label.Draw(x, y); }));
    }
    SSpriteFrame mFrames[56] = {};
};

}  // namespace

#include "support/png_writer.h"

namespace {

std::vector<uint8_t> TextLabelTest::EncodeWhitePng() {
    return EncodeTestPng(32, 32, 6 /* RGBA */, std::vector<uint8_t>(32 * 32 * 4, 255));
}

TEST_F(TextLabelTest, MarkupWidthsInMeasuring) {
    struct Case {
        const char* text;
        float width, height;
    };
    const Case cases[] = {
        {"\\F", 36, 0},      {"\\a", 36, 0},    {"\\d", 36, 0},    {"\\m", 36, 0}, {"\\n", 50, 0}, {"\\f", 50, 0},
        {"\\g", 48, 0},      {"\\s", 34, 0},    {"\\c1", 0, 0},    {"\\z5", 0, 0}, {"\\q", 0, 0},  {"ab\\c1c", 36, 30},
        {"ab\nabc", 36, 60}, {"a\\Fb", 60, 30}, {"\n\na", 12, 30}, {"", 0, 0},
    };
    for (const Case& c : cases) {
        CUITextLabel label;
        label.SetText(c.text);
        float w = -1, h = -1;
        label.MeasureText(&w, &h);
        EXPECT_EQ(c.width, w) << c.text;
        EXPECT_EQ(c.height, h) << c.text;
    }
    CUITextLabel label;
    label.SetText("abc\nd");
    label.SizeToText();
    EXPECT_EQ(36, label.GetWidth());
    EXPECT_EQ(60, label.GetHeight());
    float w = 0, h = 0;
    GetCharSize('\\', 8, &w, &h);
    EXPECT_EQ(0, w + h);
    GetCharSize('a', 8, &w, &h);
    EXPECT_EQ(12, w);
}

// Labels show other players' names: codes cut short or outside their tables must stay
// inside the text and draw nothing of their own.
TEST_F(TextLabelTest, HostileMarkupStaysInsideTheText) {
    struct Case {
        const char* text;
        float width;
        int glyphQuads;
    };
    const Case cases[] = {
        {"ab\\", 24, 2},  {"\\", 0, 0},     {"a\\c", 12, 1}, {"a\\z", 12, 1}, {"\\z9a", 12, 1},
        {"\\cxa", 24, 2}, {"\\zxa", 24, 2}, {"\\c\\", 0, 0}, {"\\\\", 0, 0},  {"\\c9", 0, 0},
    };
    for (const Case& c : cases) {
        CUITextLabel label;
        label.SetText(c.text);
        float w = -1, h = -1;
        label.MeasureText(&w, &h);
        EXPECT_EQ(c.width, w) << c.text;
        EXPECT_EQ(size_t(c.glyphQuads) * 4, Drawn(label).size()) << c.text;
        label.StartTypewriter(0.01f);
        for (int i = 0; i < 10; ++i) label.Update(0.02f);
        EXPECT_TRUE(label.IsTypewriterDone()) << c.text;
        EXPECT_EQ(std::u16string(c.text, c.text + std::string(c.text).size()).size(), label.GetRevealedCount())
            << c.text;
        label.SetSize(10, 10);
        label.SetTextWrapped(c.text);
    }
    CUITextLabel label;
    label.SetText("\\z9abc");
    label.StartTypewriter(0.5f);
    label.Update(0.01f);
    EXPECT_EQ(0.5f, label.GetSecondsPerCharacter());  // no speed for 9
}

TEST_F(TextLabelTest, ColourCodesAndEffectPasses) {
    CUITextLabel label;
    label.SetColor(10, 20, 30, 255);
    label.SetEffectColor(0, 0, 1, 1);
    label.SetEffect(1, 2, 3);
    label.SetText("a\\c1b\\c9c\\c5d");
    label.SetPosition(5, 6);
    const auto v = Drawn(label, 100, 200);
    ASSERT_EQ(8u * 4, v.size());
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(0xFFFF0000u, v[q * 4].color) << "effect quad " << q;  // markup colours ignored
        EXPECT_EQ(105 + 2 + 12 * q, v[q * 4].x);
        EXPECT_EQ(206 + 3, v[q * 4].y);
    }
    const uint32_t own = 0xFF1E140Au;
    const uint32_t text[4] = {own, 0xFF0000FFu, own, 0xFFFF0000u};
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(text[q], v[(4 + q) * 4].color) << "text quad " << q;
        EXPECT_EQ(105 + 12 * q, v[(4 + q) * 4].x);
        EXPECT_EQ(206 + 30, v[(4 + q) * 4 + 3].y);  // bottom edge: top + 30
    }
}

TEST_F(TextLabelTest, EffectTypesDrawTheirCopies) {
    struct Case {
        int type;
        std::vector<std::pair<float, float>> offsets;
    };
    const Case cases[] = {
        {0, {}},
        {2, {{2, 3}, {-2, -3}}},
        {3, {{2, 0}, {-2, 0}, {0, 3}, {0, -3}}},
        {4, {{2, 3}, {-2, 3}, {2, -3}, {-2, -3}}},
    };
    for (const Case& c : cases) {
        CUITextLabel label;
        label.SetEffect(c.type, 2, 3);
        label.SetText("a");
        const auto v = Drawn(label);
        ASSERT_EQ((c.offsets.size() + 1) * 4, v.size()) << c.type;
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            EXPECT_EQ(c.offsets[i].first, v[i * 4].x) << c.type;
            EXPECT_EQ(c.offsets[i].second, v[i * 4].y) << c.type;
        }
    }
}

TEST_F(TextLabelTest, IconsSitOnTheLineAndAdvanceThePen) {
    CUITextLabel label;
    label.SetColor(255, 0, 0, 128);
    label.SetEffect(1, 1, 1);
    label.SetText("a\\Fb\\a\\gc\\nd\\se");
    const auto v = Drawn(label);
    // Effect pass: five glyphs; text pass: five glyphs and three icons.
    ASSERT_EQ(13u * 4, v.size());
    const SDrawVertex* t = &v[5 * 4];
    EXPECT_EQ(0, t[0].x);   // a
    EXPECT_EQ(12, t[4].x);  // \F stretched to 36 x 36, centred on the 30 of 'a'
    EXPECT_EQ(-3, t[4].y);
    EXPECT_EQ(36, t[7].x - t[4].x);
    EXPECT_EQ(0x80FFFFFFu, t[4].color);  // white with the text's alpha
    EXPECT_EQ(48, t[8].x);               // b
    EXPECT_EQ(60, t[12].x);              // \a at its own size, (30 - 32) / 2 + 4 down
    EXPECT_EQ(3, t[12].y);
    EXPECT_EQ(20, t[15].x - t[12].x);
    EXPECT_EQ(96, t[16].x);   // \g takes no room when drawn
    EXPECT_EQ(108, t[20].x);  // \n icon, (30 - 48) / 2
    EXPECT_EQ(-9, t[20].y);
    EXPECT_EQ(158, t[24].x);       // d after the 50 of \n
    EXPECT_EQ(170 + 34, t[28].x);  // e after the gap of \s
}

TEST_F(TextLabelTest, AlignmentPlacesTheText) {
    struct Case {
        int flags;
        float x, y;
    };
    const Case cases[] = {{9, 0, 0},   {0, 0, 0},    {2, 88, 0},   {4, 176, 0},   {16, 0, 35},
                          {32, 0, 70}, {34, 88, 70}, {18, 88, 35}, {36, 176, 70}, {1, 0, 0}};
    for (const Case& c : cases) {
        CUITextLabel label;
        label.SetSize(200, 100);
        label.SetAlignment(c.flags);
        label.SetText("ab");
        EXPECT_EQ(c.x, label.GetTextOffsetX()) << c.flags;
        EXPECT_EQ(c.y, label.GetTextOffsetY()) << c.flags;
    }
    CUITextLabel label;
    label.SetAlignment(34);
    label.SetText("ab");
    label.SetSize(100, 50);  // a new size moves the text
    EXPECT_EQ(38, label.GetTextOffsetX());
    const auto v = Drawn(label);
    EXPECT_EQ(50, v[3].y);  // the one line sits on the bottom edge
}

TEST_F(TextLabelTest, WrapsAtTheLabelWidth) {
    struct Case {
        const char* text;
        float width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", 100, "aaaa\nbbbb\ncccc"},
        {"aaaaaaaaaaaa", 100, "aaaaaaaa\naaaa"},  // no space: before the character reaching the width
        {"aa\naaaaaa aa", 100, "aa\naaaaaa\naa"},
        {"aaaa aaaaaaaaaaaa", 100, "aaaa\naaaaaaaa\naaaa"},
        {"ab", 10, "ab"},  // the first character is too wide already
        {"\\c1aaaa \\c2bbbb", 100, "\\c1aaaa\n\\c2bbbb"},
        {"\\n\\n aa", 100, "\\n\\n\n aa"},  // the icons fill the line; no space on it
        {"short", 1000, "short"},
    };
    for (const Case& c : cases) {
        CUITextLabel label;
        label.SetSize(c.width, 40);
        label.SetTextWrapped(c.text);
        EXPECT_STREQ(c.wrapped, label.GetText()) << c.text;
    }
    // A wrapped form longer than the 2048-byte buffer leaves the text as it was.
    const std::string longText(2040, 'a');
    CUITextLabel label;
    label.SetSize(100, 40);
    label.SetTextWrapped(longText.c_str());
    EXPECT_EQ(longText, label.GetText());
    EXPECT_EQ(2040, FindGlyph('a', 8)->referenceCount);
}

TEST_F(TextLabelTest, TypewriterRevealsAtTheMarkupSpeed) {
    CUITextLabel label;
    label.SetText("\\z5abcdefghij");  // 13 units: the code, then ten characters
    label.StartTypewriter(1.0f);
    label.Update(0.01f);  // the code is taken in whole and sets 0.1 s per character
    EXPECT_EQ(3u, label.GetRevealedCount());
    EXPECT_FLOAT_EQ(0.1f, label.GetSecondsPerCharacter());
    float t = 0.01f;
    while (t < 0.45f) label.Update(0.05f), t += 0.05f;
    EXPECT_EQ(7u, label.GetRevealedCount());         // at 0.11, 0.21, 0.31 and 0.41 s
    EXPECT_EQ(7u * 4, Drawn(label).size() + 3 * 4);  // the four revealed glyphs are drawn
    while (t < 0.95f) label.Update(0.05f), t += 0.05f;
    EXPECT_FALSE(label.IsTypewriterDone());
    label.Update(0.1f);
    EXPECT_TRUE(label.IsTypewriterDone());
    EXPECT_EQ(13u, label.GetRevealedCount());

    label.SetText("abcdefghijklmnopqrst");  // 20 units at 0.05 s
    label.StartTypewriter(0.05f);
    int frames = 0;
    while (!label.IsTypewriterDone() && frames < 1000) label.Update(1.0f / 60), ++frames;
    EXPECT_NEAR(1.0, frames / 60.0, 0.05);
}

TEST_F(TextLabelTest, TypewriterWithoutPositiveSpeedEnds) {
    for (float speed : {0.0f, -1.0f}) {
        CUITextLabel label;
        label.SetText("abcdef");
        label.StartTypewriter(speed);
        label.Update(0.016f);
        EXPECT_TRUE(label.IsTypewriterDone()) << speed;
        EXPECT_EQ(6u, label.GetRevealedCount());
    }
    CUITextLabel label;
    label.SetText("abcdef");
    label.StartTypewriter(10.0f);
    label.Update(0.0f);
    label.HurryTypewriter();
    label.Update(0.0f);
    label.Update(0.0f);
    EXPECT_EQ(3u, label.GetRevealedCount());  // one a frame while hurried
    label.SetText("abcdef");                  // a new text ends the hurry
    label.Update(0.0f);
    EXPECT_EQ(0u, label.GetRevealedCount());
}

TEST_F(TextLabelTest, GlyphReferencesFollowTextFontAndLifetime) {
    {
        CUITextLabel a, b;
        a.SetText("xx");
        b.SetText("xy");
        EXPECT_EQ(3, FindGlyph('x', 8)->referenceCount);
        b.SetFont(20);  // draws at size 6
        EXPECT_EQ(2, FindGlyph('x', 8)->referenceCount);
        EXPECT_EQ(1, FindGlyph('x', 6)->referenceCount);
        a.ClearText();
        EXPECT_EQ(nullptr, FindGlyph('x', 8));
        EXPECT_EQ(nullptr, a.GetText());
    }
    EXPECT_EQ(nullptr, FindGlyph('x', 6));
    EXPECT_EQ(nullptr, FindGlyph('y', 6));
}

TEST_F(TextLabelTest, ReservedRoomHoldsEveryTextThatFits) {
    CUITextLabel label;
    label.ReserveText(40);
    label.SetText("short");
    const char* room = label.GetText();
    label.SetText("a text of thirty-nine bytes, not more.");
    EXPECT_EQ(room, label.GetText());
    label.ClearText();
    label.SetText("again");
    EXPECT_EQ(room, label.GetText());
    float w = 0, h = 0;
    label.MeasureText(&w, &h);
    EXPECT_EQ(5 * 12, w);  // the units are those of the text shown now
}

}  // namespace
