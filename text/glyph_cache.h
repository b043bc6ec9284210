// Single-character bitmaps in two kinds of alpha-only atlases (32- and 64-pixel cells),
// shared by every label that shows them. A kind opens a further page of 1,024 cells
// when its pages are full, so a screen of distinct characters (CJK) keeps every one
// visible. Labels take one reference per occurrence; glyphs nobody holds keep their
// cell until the next frame's recycling, so text rebuilt every frame does not render
// its characters again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct STexture;

struct SGlyphCell {
    int32_t atlas = 0;      // kind: 0 small cells, 1 large cells
    uint16_t page = 0;      // page of that kind
    uint16_t x = 0, y = 0;  // texel position in the page
};

struct SGlyph {
    uint32_t key = 0;  // font size id << 16 | UTF-16 unit
    int16_t referenceCount = 0;
    uint8_t width = 0, height = 0;  // line box of the character, pixels
    STexture* atlas = nullptr;      // null when no cell could be had: measured but not drawn
    SGlyphCell* cell = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

constexpr int kGlyphAtlasCount = 2;
constexpr uint32_t kGlyphCellsPerSide = 32;
constexpr uint32_t kGlyphCellSizes[kGlyphAtlasCount] = {32, 64};  // pixels at raster scale 1
// Pages a kind may open; a character beyond all of them is measured but not drawn.
constexpr size_t kGlyphPagesPerAtlas = 4;

// Characters are measured at their point size (one point one unit) and rendered at
// that size times the raster scale (1 to kMaxGlyphRasterScale; atlas cells grow with
// it), so a screen with more pixels per unit gets sharper text and the same layout.
constexpr float kMaxGlyphRasterScale = 3.0f;
// Kept across InitGlyphCache; a change while the cache runs renders every live
// character again, in place.
void SetGlyphRasterScale(float pixelsPerUnit);
float GetGlyphRasterScale();

int InitGlyphCache();
void ShutdownGlyphCache();
// One reference per UTF-16 unit of the UTF-8 text (line feeds excepted).
void AcquireGlyphs(const char* text, uint32_t fontSizeId);
void ReleaseGlyphs(const char* text, uint32_t fontSizeId);
SGlyph* FindGlyph(uint16_t unit, uint32_t fontSizeId);
// Once per frame: the cells of released glyphs become free.
void RecycleReleasedGlyphs();

// Diagnostics for tests and benchmarks.
int GetFreeGlyphCellCount(int atlas);  // over every page of the kind
int GetGlyphPageCount(int atlas);
int GetGlyphRenderCount();  // characters rendered since InitGlyphCache
size_t GetReleasedGlyphCount();
const STexture* GetGlyphAtlas(int atlas);  // the kind's first page

// UTF-16 code units of a NUL-terminated UTF-8 text; characters above U+FFFF become
// surrogate pairs, values beyond U+10FFFF become U+FFFD.
void DecodeUtf16Units(const char* text, std::vector<uint16_t>* units);
