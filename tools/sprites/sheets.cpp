/*
 * Turns a catalogue's sprite lists into texture sheets in two steps: LayOut groups sprites by
 * texture, packs each group and records positions, and DrawSheet later paints one sheet from those
 * positions. Both steps need the same catalogue, because a Layout keeps only ids and places, and
 * sprite sizes are read again from the specs when drawing. Ids from kPackedBase up index the
 * packed lists after subtracting that base, lower ids index the atlas lists directly.
 */
#include "sheets.h"

#include "art.h"
#include "pack.h"

namespace art {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasMaxHeight = 2048;
constexpr int kPackedMaxSide = 512;  // packed textures are 128, 256 or 512 a side
constexpr int kGap = 2;              // texels between neighbours, against bleeding when filtered

// Packs one sheet and writes its sprites' places. items[i] and sheet.ids[i] must stay the same
// sprite throughout, because the copy back after PackSheet pairs them by index.
bool PackOne(const Catalogue& cat, Sheet& sheet, int width, int maxHeight, int origin, bool packed,
             std::vector<Placement>& places, int texture, std::string& error) {
    std::vector<PackItem> items;
    for (int id : sheet.ids) {
        const SpriteSpec& s = SpecOf(cat, id);
        PackItem it;
        it.width = s.width;
        it.height = s.height;
        it.pinned = s.pinned;
        it.x = s.pinX;
        it.y = s.pinY;
        items.push_back(it);
    }
    // The first sprite of a packed image is its main picture and sits at the origin.
    if (packed && !items.empty()) {
        items[0].pinned = true;
        items[0].x = items[0].y = origin;
    }
    int used = PackSheet(items, width, maxHeight, origin, kGap, error);
    if (used < 0) {
        error = "texture " + std::to_string(texture) + ": " + error;
        return false;
    }
    int usedWidth = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        int id = sheet.ids[i];
        Placement& p = packed ? places[id - kPackedBase] : places[id];
        p = {texture, items[i].x, items[i].y};
        usedWidth = std::max(usedWidth, items[i].x + items[i].width);
    }
    if (packed) {
        // The margin before the first sprite is repeated on the far side. LayOut limits the height
        // to 510, so a used height of 510 plus the margin of 2 is exactly 512.
        sheet.width = PowerOfTwo(usedWidth + origin, 128);
        sheet.height = PowerOfTwo(used + origin, 128);
    } else {
        sheet.width = width;
        sheet.height = PowerOfTwo(used + 1, 64);
    }
    return true;
}

}  // namespace

const SpriteSpec& SpecOf(const Catalogue& cat, int id) {
    return id >= kPackedBase ? cat.packed[id - kPackedBase] : cat.atlas[id];
}

bool LayOut(const Catalogue& cat, Layout& out, std::string& error) {
    // The vectors start afresh here, while the ids of out.atlases are only appended to, so the
    // caller must pass a new Layout.
    out.atlasPlaces.assign(kAtlasRowCount, {});
    out.packedPlaces.assign(kPackedRowCount, {});
    out.packed.assign(kPackedImageCount, {});
    for (const SpriteSpec& s : cat.atlas) out.atlases[s.texture].ids.push_back(s.id);
    for (const SpriteSpec& s : cat.packed) out.packed[s.texture].ids.push_back(s.id);

    for (int a = 0; a < kAtlasCount; ++a) {
        // The background atlas holds one tile and is exactly that tile.
        int width = a == 1 ? 256 : kAtlasWidth;
        int origin = a == 1 ? 0 : 1;
        if (!PackOne(cat, out.atlases[a], width, kAtlasMaxHeight, origin, false, out.atlasPlaces, a, error))
            return false;
    }
    for (int i = 0; i < kPackedImageCount; ++i) {
        if (out.packed[i].ids.empty()) {
            error = "packed image " + std::to_string(i) + " holds no sprite";
            return false;
        }
        if (!PackOne(cat, out.packed[i], kPackedMaxSide, kPackedMaxSide - 2, 2, true, out.packedPlaces, i, error))
            return false;
    }
    return true;
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t* DrawSheet(const Catalogue& cat, const Layout& layout, const Sheet& sheet, bool packed) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.width, sheet.height);
    cairo_t* cr = cairo_create(surface);
    for (int id : sheet.ids) {
        const SpriteSpec& s = SpecOf(cat, id);
        const Placement& p = packed ? layout.packedPlaces[id - kPackedBase] : layout.atlasPlaces[id];
        cairo_save(cr);
        // The clip is set in sheet coordinates before the origin moves to the sprite's corner. It
        // stops a drawing that overshoots its box from painting on neighbours, and the restore
        // drops clip and shift before the next sprite.
        cairo_rectangle(cr, p.x, p.y, s.width, s.height);
        cairo_clip(cr);
        cairo_translate(cr, p.x, p.y);
        DrawSprite(cr, s);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return surface;
}

}  // namespace art
