#include "text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/utf8.h"
#include "render/texture.h"
#include "text/fonts.h"

namespace {

constexpr uint32_t kCellCount = kGlyphCellsPerSide * kGlyphCellsPerSide;
constexpr uint16_t kLineFeed = 10;

// One texture of a kind of cells (small or large); a kind starts with one page and takes
// another when every page it has is full.
struct SAtlasPage {
    STexture* texture = nullptr;
    SGlyphCell cells[kCellCount];
    std::list<SGlyphCell*> freeCells;
    std::list<SGlyphCell*> usedCells;
    // Where each used cell sits in usedCells, so recycling takes it out directly.
    std::list<SGlyphCell*>::iterator usedAt[kCellCount];
};

std::vector<std::unique_ptr<SAtlasPage>> gPages[kGlyphAtlasCount];
std::map<uint32_t, SGlyph> gLive;
std::map<uint32_t, SGlyph> gReleased;
// Map entries of recycled glyphs, taken again by the next glyphs rendered.
std::vector<std::map<uint32_t, SGlyph>::node_type> gSpareNodes;
int gRenderCount = 0;
std::vector<uint8_t> gCellBuffer;
// The units of the text whose glyphs are taken or given back, kept between labels so that
// a label's new text allocates nothing once the longest has been seen.
std::vector<uint16_t> gTextUnits;
float gRasterScale = 1.0f;  // atlas pixels per unit of the glyphs' sizes

uint32_t CellSize(int atlas) {
    return static_cast<uint32_t>(std::ceil(static_cast<float>(kGlyphCellSizes[atlas]) * gRasterScale - 0.001f));
}

uint32_t KeyOf(uint32_t id, uint16_t unit) { return id << 16 | unit; }

size_t CellIndex(const SAtlasPage& page, const SGlyphCell* cell) { return static_cast<size_t>(cell - page.cells); }

int AtlasFor(uint32_t width, uint32_t height) {
    return width <= kGlyphCellSizes[0] && height <= kGlyphCellSizes[0] ? 0 : 1;
}

// A new page of the kind with every cell free and a blank texture at the current raster
// scale; false when the kind has all its pages or the device cannot make the texture.
bool AddPage(int atlas) {
    auto& pages = gPages[atlas];
    if (pages.size() >= kGlyphPagesPerAtlas) return false;
    const uint32_t size = CellSize(atlas);
    STexture* texture = CreateBlankAlphaTexture(kGlyphCellsPerSide * size, kGlyphCellsPerSide * size);
    if (!texture) return false;
    auto page = std::make_unique<SAtlasPage>();
    page->texture = texture;
    const uint16_t index = static_cast<uint16_t>(pages.size());
    for (uint32_t row = 0; row < kGlyphCellsPerSide; ++row) {
        for (uint32_t column = 0; column < kGlyphCellsPerSide; ++column) {
            SGlyphCell& cell = page->cells[row * kGlyphCellsPerSide + column];
            cell.atlas = atlas;
            cell.page = index;
            cell.x = static_cast<uint16_t>(column * size);
            cell.y = static_cast<uint16_t>(row * size);
            page->freeCells.push_back(&cell);
        }
    }
    pages.push_back(std::move(page));
    return true;
}

// The cell's list entry moves between the used and free lists rather than being made anew,
// so that glyphs recycled and rendered again every frame allocate nothing.
void FreeCell(SGlyphCell* cell) {
    SAtlasPage& page = *gPages[cell->atlas][cell->page];
    page.freeCells.splice(page.freeCells.end(), page.usedCells, page.usedAt[CellIndex(page, cell)]);
}

// The first page of the kind with a free cell, opening a new page when all are full;
// null when none can be had.
SAtlasPage* PageWithFreeCell(int atlas) {
    for (auto& page : gPages[atlas])
        if (!page->freeCells.empty()) return page.get();
    if (gPages[atlas].empty() || !AddPage(atlas)) return nullptr;
    return gPages[atlas].back().get();
}

void PlaceInAtlas(SGlyph* glyph, int atlasIndex, uint16_t unit);

void RenderNewGlyph(uint32_t key, uint16_t unit) {
    SGlyph glyph;
    glyph.key = key;
    glyph.referenceCount = 1;
    uint32_t w = 0, h = 0;
    MeasureCharacter(unit, &w, &h);
    // The glyph records its size in bytes; anything larger is clipped to its cell anyway.
    glyph.width = static_cast<uint8_t>(w > 255 ? 255 : w);
    glyph.height = static_cast<uint8_t>(h > 255 ? 255 : h);
    glyph.atlas = nullptr;
    glyph.cell = nullptr;
    PlaceInAtlas(&glyph, AtlasFor(w, h), unit);
    if (gSpareNodes.empty()) {
        gLive.emplace(key, glyph);
        return;
    }
    auto node = std::move(gSpareNodes.back());
    gSpareNodes.pop_back();
    node.key() = key;
    node.mapped() = glyph;
    gLive.insert(std::move(node));
}

// Renders the glyph into a free cell of its kind at the raster scale; the texture
// rectangle spans its size times that scale, so it draws at its own size, only sharper.
void PlaceInAtlas(SGlyph* glyph, int atlasIndex, uint16_t unit) {
    SAtlasPage* page = PageWithFreeCell(atlasIndex);
    if (!page) return;
    const uint32_t size = CellSize(atlasIndex);
    gCellBuffer.assign(size_t{size} * size, 0);
    if (glyph->width > 0) RenderCharacterAtScale(unit, gRasterScale, gCellBuffer.data(), size, size, size);
    ++gRenderCount;
    SGlyphCell* cell = page->freeCells.front();
    page->usedCells.splice(page->usedCells.end(), page->freeCells, page->freeCells.begin());
    page->usedAt[CellIndex(*page, cell)] = std::prev(page->usedCells.end());
    UpdateTextureRegion(page->texture, cell->x, cell->y, gCellBuffer.data(), size, size);
    const float inverse = page->texture->inversePaddedWidth;
    glyph->atlas = page->texture;
    glyph->cell = cell;
    glyph->u0 = cell->x * inverse;
    glyph->v0 = cell->y * inverse;
    glyph->u1 = (cell->x + glyph->width * gRasterScale) * inverse;
    glyph->v1 = (cell->y + glyph->height * gRasterScale) * inverse;
}

void DeleteAtlases() {
    for (auto& pages : gPages) {
        for (auto& page : pages) DeleteTexture(page->texture);
        pages.clear();
    }
}

// The first page of both kinds at the current raster scale, every cell free; false when
// the device cannot make textures that large.
bool CreateAtlases() {
    DeleteAtlases();
    const bool small = AddPage(0), large = AddPage(1);
    return small && large;
}

}  // namespace

void DecodeUtf16Units(const char* text, std::vector<uint16_t>* units) {
    units->clear();
    if (!text) return;
    // A text has no more units than bytes: one growth at most, to the room it needs.
    units->reserve(std::strlen(text));
    int position = 0;
    for (;;) {
        uint32_t c = Utf8Decode(text, &position);
        if (c == 0) break;
        if (c > 0x10FFFF) c = 0xFFFD;
        if (c > 0xFFFF) {
            c -= 0x10000;
            units->push_back(static_cast<uint16_t>(0xD800 + (c >> 10)));
            units->push_back(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units->push_back(static_cast<uint16_t>(c));
        }
    }
}

int InitGlyphCache() {
    ShutdownGlyphCache();
    if (!CreateAtlases() && gRasterScale > 1.0f) {
        // Too large for this device: characters are drawn at their own size instead.
        DeleteAtlases();
        gRasterScale = 1.0f;
        CreateAtlases();
    }
    gRenderCount = 0;
    return 1;
}

void SetGlyphRasterScale(float pixelsPerUnit) {
    const float scale = std::isfinite(pixelsPerUnit) ? std::clamp(pixelsPerUnit, 1.0f, kMaxGlyphRasterScale) : 1.0f;
    if (std::fabs(scale - gRasterScale) < 1e-4f) return;
    const bool running = !gPages[0].empty();
    gRasterScale = scale;
    if (!running) return;
    // Released glyphs would be recycled at the next frame anyway; live ones are
    // rendered again into new atlases and keep their records (labels look them up).
    gReleased.clear();
    DeleteAtlases();
    if (!CreateAtlases() && gRasterScale > 1.0f) {
        DeleteAtlases();
        gRasterScale = 1.0f;
        CreateAtlases();
    }
    for (auto& [key, glyph] : gLive) {
        const uint32_t id = key >> 16;
        const uint16_t unit = static_cast<uint16_t>(key & 0xFFFF);
        SelectFontForSize(id);
        glyph.atlas = nullptr;
        glyph.cell = nullptr;
        glyph.u0 = glyph.v0 = glyph.u1 = glyph.v1 = 0.0f;
        PlaceInAtlas(&glyph, AtlasFor(glyph.width, glyph.height), unit);
    }
}

float GetGlyphRasterScale() { return gRasterScale; }

void ShutdownGlyphCache() {
    gLive.clear();
    gReleased.clear();
    gSpareNodes.clear();
    DeleteAtlases();
    gCellBuffer.clear();
    gCellBuffer.shrink_to_fit();
}

void AcquireGlyphs(const char* text, uint32_t fontSizeId) {
    if (!text) return;
    const uint32_t id = NormalizeFontSizeId(fontSizeId);
    SelectFontForSize(id);
    std::vector<uint16_t>& units = gTextUnits;
    DecodeUtf16Units(text, &units);
    for (uint16_t unit : units) {
        if (unit == kLineFeed) continue;
        const uint32_t key = KeyOf(id, unit);
        auto live = gLive.find(key);
        if (live != gLive.end()) {
            if (live->second.referenceCount < INT16_MAX) ++live->second.referenceCount;
            continue;
        }
        auto released = gReleased.find(key);
        if (released != gReleased.end()) {
            // Moving the map node keeps the glyph's address for FindGlyph callers.
            auto node = gReleased.extract(released);
            node.mapped().referenceCount = 1;
            gLive.insert(std::move(node));
            continue;
        }
        RenderNewGlyph(key, unit);
    }
}

void ReleaseGlyphs(const char* text, uint32_t fontSizeId) {
    if (!text) return;
    const uint32_t id = NormalizeFontSizeId(fontSizeId);
    std::vector<uint16_t>& units = gTextUnits;
    DecodeUtf16Units(text, &units);
    for (uint16_t unit : units) {
        auto live = gLive.find(KeyOf(id, unit));
        if (live == gLive.end()) continue;
        if (--live->second.referenceCount > 0) continue;
        auto node = gLive.extract(live);
        if (node.mapped().cell) gReleased.insert(std::move(node));
    }
}

SGlyph* FindGlyph(uint16_t unit, uint32_t fontSizeId) {
    auto live = gLive.find(KeyOf(NormalizeFontSizeId(fontSizeId), unit));
    return live == gLive.end() ? nullptr : &live->second;
}

void RecycleReleasedGlyphs() {
    for (auto& [key, glyph] : gReleased) FreeCell(glyph.cell);
    while (!gReleased.empty()) gSpareNodes.push_back(gReleased.extract(gReleased.begin()));
}

int GetFreeGlyphCellCount(int atlas) {
    if (atlas < 0 || atlas >= kGlyphAtlasCount) return 0;
    size_t count = 0;
    for (const auto& page : gPages[atlas]) count += page->freeCells.size();
    return static_cast<int>(count);
}

int GetGlyphPageCount(int atlas) {
    return atlas >= 0 && atlas < kGlyphAtlasCount ? static_cast<int>(gPages[atlas].size()) : 0;
}

int GetGlyphRenderCount() { return gRenderCount; }

size_t GetReleasedGlyphCount() { return gReleased.size(); }

const STexture* GetGlyphAtlas(int atlas) {
    return atlas >= 0 && atlas < kGlyphAtlasCount && !gPages[atlas].empty() ? gPages[atlas][0]->texture : nullptr;
}
