#include "text/glyph_cache.h"

#include <gtest/gtest.h>

#include "engine/utf8.h"
#include "render/texture.h"
#include "text/fonts.h"
#include "text_fixture.h"

namespace {

using GlyphCacheTest = TextTest;

std::string Utf8Of(uint32_t c) {
    char bytes[5] = {};
    Utf8Encode(bytes, c);
    return bytes;
}

TEST(Fonts, SizesAndFamiliesByIdWrapAtFourteen) {
    SetFontBackend(CreateNullFontBackend());
    ASSERT_TRUE(InitFonts());
    struct Case {
        uint32_t id;
        float points;
        const char* name;
    };
    const Case cases[] = {
        {0, 44, "MarkerFelt-Wide"},  {8, 24, "MarkerFelt-Wide"},  {12, 14, "MarkerFelt-Wide"}, {13, 24, "Verdana-Bold"},
        {17, 34, "MarkerFelt-Wide"}, {18, 32, "MarkerFelt-Wide"}, {20, 28, "MarkerFelt-Wide"}, {27, 24, "Verdana-Bold"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.points, GetFontPointSize(c.id)) << c.id;
        EXPECT_STREQ(c.name, GetFontName(c.id)) << c.id;
    }
    FreeFonts();
    SetFontBackend(nullptr);
    EXPECT_FALSE(InitFonts());  // no backend installed: no fonts, and no fallback
}

TEST_F(GlyphCacheTest, ReferencesCountEveryOccurrenceAndLineFeedsNone) {
    AcquireGlyphs("aa", 8);
    AcquireGlyphs("a\na", 8);
    SGlyph* a = FindGlyph('a', 8);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(4, a->referenceCount);
    EXPECT_EQ(nullptr, FindGlyph('\n', 8));
    EXPECT_EQ(nullptr, FindGlyph('a', 9));  // another size is another glyph
    EXPECT_EQ(12, a->width);
    EXPECT_EQ(30, a->height);
    EXPECT_EQ(1, GetGlyphRenderCount());
    EXPECT_EQ(1023, GetFreeGlyphCellCount(0));
}

TEST_F(GlyphCacheTest, ReleasedGlyphIsRevivedInItsCellUntilRecycled) {
    AcquireGlyphs("ab", 8);
    const SGlyphCell* cell = FindGlyph('a', 8)->cell;
    ReleaseGlyphs("ab", 8);
    EXPECT_EQ(nullptr, FindGlyph('a', 8));
    EXPECT_EQ(2u, GetReleasedGlyphCount());

    AcquireGlyphs("a", 8);  // same frame: revived without rendering
    ASSERT_NE(nullptr, FindGlyph('a', 8));
    EXPECT_EQ(cell, FindGlyph('a', 8)->cell);
    EXPECT_EQ(1, FindGlyph('a', 8)->referenceCount);
    EXPECT_EQ(2, GetGlyphRenderCount());

    RecycleReleasedGlyphs();  // only 'b' was still released
    EXPECT_EQ(1023, GetFreeGlyphCellCount(0));
    ReleaseGlyphs("a", 8);
    RecycleReleasedGlyphs();
    EXPECT_EQ(1024, GetFreeGlyphCellCount(0));
    AcquireGlyphs("a", 8);
    EXPECT_EQ(3, GetGlyphRenderCount());
    ReleaseGlyphs("zz", 8);  // never acquired: ignored
}

TEST_F(GlyphCacheTest, CharactersGoToTheAtlasTheyFitWithTheirPixels) {
    AcquireGlyphs("a", 8);   // 12 x 30: small cells
    AcquireGlyphs("b", 0);   // 22 x 55: large cells
    AcquireGlyphs("b", 14);  // id 14 is size 0: the same glyph
    const SGlyph* small = FindGlyph('a', 8);
    const SGlyph* large = FindGlyph('b', 0);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(2, large->referenceCount);
    EXPECT_EQ(GetGlyphAtlas(0), small->atlas);
    EXPECT_EQ(GetGlyphAtlas(1), large->atlas);
    EXPECT_FLOAT_EQ(12.0f / 1024, small->u1);
    EXPECT_FLOAT_EQ(30.0f / 1024, small->v1);
    EXPECT_FLOAT_EQ(22.0f / 2048, large->u1);
    EXPECT_FLOAT_EQ(55.0f / 2048, large->v1);
    // The null font draws a box inset by one pixel.
    const STexture* atlas = GetGlyphAtlas(1);
    const uint8_t* p = atlas->pixels;
    EXPECT_EQ(0, p[0]);
    EXPECT_EQ(255, p[1 * 2048 + 1]);
    EXPECT_EQ(255, p[53 * 2048 + 20]);
    EXPECT_EQ(0, p[54 * 2048 + 20]);
}

// A screen with twice the pixels per unit: the characters in use are rendered again at
// twice their size in larger cells, keep their records and sizes (the layout stays),
// and their texture rectangles span the larger bitmaps.
TEST_F(GlyphCacheTest, RasterScaleRendersLiveCharactersAgainSharperInPlace) {
    AcquireGlyphs("ab", 8);
    ReleaseGlyphs("b", 8);
    const SGlyph* a = FindGlyph('a', 8);
    const int rendered = GetGlyphRenderCount();
    SetGlyphRasterScale(2.0f);
    EXPECT_EQ(a, FindGlyph('a', 8));
    EXPECT_EQ(rendered + 1, GetGlyphRenderCount());  // 'b' was released: not rendered again
    EXPECT_EQ(0u, GetReleasedGlyphCount());
    EXPECT_EQ(12, a->width);
    EXPECT_EQ(30, a->height);
    const STexture* atlas = GetGlyphAtlas(0);
    ASSERT_EQ(a->atlas, atlas);
    EXPECT_EQ(2048, atlas->width);
    EXPECT_FLOAT_EQ(24.0f / 2048, a->u1);
    EXPECT_FLOAT_EQ(60.0f / 2048, a->v1);
    EXPECT_EQ(255, atlas->pixels[58 * 2048 + 22]);  // the null font's box at 48 points
    EXPECT_EQ(0, atlas->pixels[59 * 2048 + 22]);
    AcquireGlyphs("c", 0);  // new characters come at the new scale too: 44 x 110 in 128-pixel cells
    EXPECT_FLOAT_EQ(44.0f / 4096, FindGlyph('c', 0)->u1);

    SetGlyphRasterScale(8.0f);  // beyond the largest scale: held there
    EXPECT_EQ(kMaxGlyphRasterScale, GetGlyphRasterScale());
    SetGlyphRasterScale(0.5f);  // never below one pixel a unit
    EXPECT_EQ(1.0f, GetGlyphRasterScale());
    EXPECT_FLOAT_EQ(12.0f / 1024, a->u1);
}

// A full page opens the next one; a character beyond every page the kind may open is
// measured but not drawn.
TEST_F(GlyphCacheTest, FullPagesOpenAnotherUntilTheLastKeepsCharactersMeasuredButInvisible) {
    constexpr uint32_t kPageCells = kGlyphCellsPerSide * kGlyphCellsPerSide;
    std::string page;
    for (uint32_t c = 0x100; c < 0x100 + kPageCells; ++c) page += Utf8Of(c);
    AcquireGlyphs(page.c_str(), 8);
    EXPECT_EQ(0, GetFreeGlyphCellCount(0));
    EXPECT_EQ(1, GetGlyphPageCount(0));
    AcquireGlyphs(Utf8Of(0x2000).c_str(), 8);
    const SGlyph* next = FindGlyph(0x2000, 8);
    ASSERT_NE(nullptr, next);
    ASSERT_NE(nullptr, next->cell);
    EXPECT_EQ(2, GetGlyphPageCount(0));
    EXPECT_EQ(1, next->cell->page);
    EXPECT_NE(GetGlyphAtlas(0), next->atlas);
    EXPECT_EQ(0, next->cell->x);  // the new page's first cell
    EXPECT_FLOAT_EQ(next->width / 1024.0f, next->u1);
    EXPECT_EQ(255, next->atlas->pixels[1 * 1024 + 1]);  // rendered into its own page
    EXPECT_EQ(1, GetGlyphPageCount(1));                 // the other kind is untouched

    std::string rest;
    for (uint32_t c = 0x2001; c < 0x2000 + (kGlyphPagesPerAtlas - 1) * kPageCells; ++c) rest += Utf8Of(c);
    AcquireGlyphs(rest.c_str(), 8);
    EXPECT_EQ(static_cast<int>(kGlyphPagesPerAtlas), GetGlyphPageCount(0));
    EXPECT_EQ(0, GetFreeGlyphCellCount(0));
    AcquireGlyphs(Utf8Of(0x6000).c_str(), 8);
    const SGlyph* extra = FindGlyph(0x6000, 8);
    ASSERT_NE(nullptr, extra);
    EXPECT_GT(extra->width, 0);
    EXPECT_EQ(nullptr, extra->atlas);
    EXPECT_EQ(nullptr, extra->cell);
    EXPECT_EQ(static_cast<int>(kGlyphPagesPerAtlas), GetGlyphPageCount(0));

    ReleaseGlyphs(Utf8Of(0x100).c_str(), 8);
    RecycleReleasedGlyphs();
    AcquireGlyphs(Utf8Of(0x6000).c_str(), 8);  // already live without a cell: stays so
    EXPECT_EQ(nullptr, FindGlyph(0x6000, 8)->cell);
    AcquireGlyphs(Utf8Of(0x6001).c_str(), 8);  // a new character gets the freed cell
    ASSERT_NE(nullptr, FindGlyph(0x6001, 8)->cell);
    EXPECT_EQ(0, FindGlyph(0x6001, 8)->cell->page);

    // A cell-less glyph is forgotten when released, not kept for reuse.
    ReleaseGlyphs((Utf8Of(0x6000) + Utf8Of(0x6000)).c_str(), 8);
    EXPECT_EQ(nullptr, FindGlyph(0x6000, 8));
    EXPECT_EQ(0u, GetReleasedGlyphCount());
}

TEST(Utf16Units, SurrogatePairsAndOutOfRangeValues) {
    std::vector<uint16_t> units;
    DecodeUtf16Units("a\xF0\x9F\x98\x80\xC3\xA9", &units);
    EXPECT_EQ((std::vector<uint16_t>{'a', 0xD83D, 0xDE00, 0xE9}), units);
    DecodeUtf16Units("\xF7\xBF\xBF\xBF", &units);  // beyond U+10FFFF
    EXPECT_EQ((std::vector<uint16_t>{0xFFFD}), units);
    DecodeUtf16Units(nullptr, &units);
    EXPECT_TRUE(units.empty());
}

}  // namespace
