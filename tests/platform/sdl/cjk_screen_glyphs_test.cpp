// A screen full of distinct CJK characters through the game's own fonts (the fallback
// draws them): every character keeps a cell with ink in it, in several pages of the
// atlases, and released screens give their cells to the next one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utf8.h"
#include "platform/ft/freetype_font.h"
#include "render/draw2d.h"
#include "render/render_fixture.h"
#include "render/texture.h"
#include "text/fonts.h"
#include "text/glyph_cache.h"

namespace {

constexpr float kScreenWidth = 1136, kScreenHeight = 640;  // the game's logical screen
// Titles, buttons, messages, captions and small labels.
constexpr uint32_t kWindowFonts[] = {0, 3, 6, 8, 9};

class CjkScreenTest : public RecordingGpuTest {
protected:
    void SetUp() override {
        RecordingGpuTest::SetUp();
        ASSERT_TRUE(IsRendererAvailable());
        InitProjection();
        SetFontBackend(CreateFreeTypeFontBackend());
        ASSERT_TRUE(InitFonts());
        InitGlyphCache();
    }
    void TearDown() override {
        ShutdownGlyphCache();
        FreeFonts();
        SetFontBackend(nullptr);
        ReleaseRenderer();
        RecordingGpuTest::TearDown();
    }

    struct SHeldText {
        uint32_t font;
        std::vector<uint32_t> characters;
        std::string text;
    };

    // One screen of distinct characters in each window font, from *next on; all held.
    static std::vector<SHeldText> AcquireScreens(uint32_t* next) {
        std::vector<SHeldText> held;
        for (uint32_t font : kWindowFonts) {
            SHeldText screen{font, {}, {}};
            AcquireGlyphs("\xE4\xB8\x80", font);  // U+4E00: the size of one character
            const SGlyph* one = FindGlyph(0x4E00, font);
            EXPECT_TRUE(one && one->width > 0 && one->height > 0);
            if (!one || !one->width || !one->height) return held;
            const uint32_t count =
                static_cast<uint32_t>(kScreenWidth / one->width) * static_cast<uint32_t>(kScreenHeight / one->height);
            ReleaseGlyphs("\xE4\xB8\x80", font);
            for (uint32_t i = 0; i < count; ++i) {
                char bytes[5] = {};
                Utf8Encode(bytes, *next);
                screen.text += bytes;
                screen.characters.push_back((*next)++);
            }
            AcquireGlyphs(screen.text.c_str(), font);
            held.push_back(std::move(screen));
        }
        return held;
    }

    // Characters of the held texts that have no cell, or a cell without ink.
    static int CountUndrawn(const std::vector<SHeldText>& held) {
        int undrawn = 0;
        for (const SHeldText& screen : held) {
            for (uint32_t c : screen.characters) {
                const SGlyph* glyph = FindGlyph(static_cast<uint16_t>(c), screen.font);
                if (!glyph || !glyph->cell || !glyph->atlas || !HasInk(glyph)) ++undrawn;
            }
        }
        return undrawn;
    }

    static bool HasInk(const SGlyph* glyph) {
        const STexture* atlas = glyph->atlas;
        for (uint32_t y = 0; y < glyph->height; ++y)
            for (uint32_t x = 0; x < glyph->width; ++x)
                if (atlas->pixels[size_t{glyph->cell->y + y} * atlas->paddedWidth + glyph->cell->x + x]) return true;
        return false;
    }
};

TEST_F(CjkScreenTest, EveryCharacterOfAScreenAtEveryWindowSizeIsDrawn) {
    uint32_t next = 0x4E01;
    std::vector<SHeldText> held = AcquireScreens(&next);
    ASSERT_EQ(std::size(kWindowFonts), held.size());
    size_t characters = 0;
    for (const SHeldText& screen : held) characters += screen.characters.size();
    ASSERT_GT(characters, 2u * 1024) << "more than one page of each kind is held";
    EXPECT_EQ(0, CountUndrawn(held));
    const int pages = GetGlyphPageCount(0) + GetGlyphPageCount(1);
    EXPECT_GT(pages, 2);

    // The next screens, once these are gone, reuse the cells instead of opening pages.
    for (const SHeldText& screen : held) ReleaseGlyphs(screen.text.c_str(), screen.font);
    RecycleReleasedGlyphs();
    held = AcquireScreens(&next);
    EXPECT_EQ(0, CountUndrawn(held));
    EXPECT_EQ(pages, GetGlyphPageCount(0) + GetGlyphPageCount(1));
}

}  // namespace
