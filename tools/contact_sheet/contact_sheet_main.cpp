// Draws every catalogued sprite at its own size with its id beneath it, page after page,
// for reviewing the art.
//
//   lumbrevale_contact_sheet CATALOGUE OUT_DIR [FIRST LAST]
//
// With FIRST and LAST only the sprites of that id range are drawn, on smaller pages, for
// a close look at a few.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art.h"
#include "catalogue.h"
#include "png_out.h"

namespace {

int kPageWidth = 2048;
int kPageHeight = 2048;
constexpr int kMargin = 8;
constexpr int kLabelHeight = 16;  // room for the id under each sprite
constexpr int kDigitScale = 2;

struct Cell {
    const art::SpriteSpec* spec;
    int x, y;
};

// A checker behind each sprite shows where it is transparent.
void DrawChecker(cairo_t* cr, int x, int y, int w, int h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.84, 0.84, 0.84);
    for (int cy = 0; cy < h; cy += 8)
        for (int cx = (cy / 8) % 2 * 8; cx < w; cx += 16) cairo_rectangle(cr, x + cx, y + cy, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

bool WritePage(const std::vector<Cell>& cells, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPageWidth, kPageHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (const Cell& c : cells) {
        const art::SpriteSpec& s = *c.spec;
        DrawChecker(cr, c.x, c.y, s.width, s.height);
        cairo_save(cr);
        cairo_rectangle(cr, c.x, c.y, s.width, s.height);
        cairo_clip(cr);
        cairo_translate(cr, c.x, c.y);
        art::DrawSprite(cr, s);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.4);
        art::DrawNumber(cr, c.x, c.y + s.height + 3, s.id, kDigitScale);
    }
    cairo_destroy(cr);
    std::vector<uint8_t> png = art::EncodePng(surface);
    cairo_surface_destroy(surface);
    return !png.empty() && art::WriteBytes(path, png);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        fprintf(stderr, "usage: %s CATALOGUE OUT_DIR [FIRST LAST]\n", argv[0]);
        return 2;
    }
    const int first = argc == 5 ? std::atoi(argv[3]) : 0, last = argc == 5 ? std::atoi(argv[4]) : 1 << 30;
    if (argc == 5) kPageWidth = kPageHeight = 1024;
    art::Catalogue cat;
    std::string error;
    if (!art::LoadCatalogue(argv[1], cat, error)) {
        fprintf(stderr, "contact sheet: %s\n", error.c_str());
        return 1;
    }
    std::vector<const art::SpriteSpec*> all;
    for (const art::SpriteSpec& s : cat.atlas)
        if (s.id >= first && s.id <= last) all.push_back(&s);
    for (const art::SpriteSpec& s : cat.packed)
        if (s.id >= first && s.id <= last) all.push_back(&s);

    // Shelves in id order: a sprite goes right of the last one, or onto a new shelf, or
    // onto a new page.
    std::vector<Cell> page;
    int x = kMargin, y = kMargin, shelf = 0, pages = 0;
    auto flush = [&] {
        char name[32];
        snprintf(name, sizeof name, "/sheet_%02d.png", pages++);
        bool ok = WritePage(page, argv[2] + std::string(name));
        page.clear();
        return ok;
    };
    for (const art::SpriteSpec* s : all) {
        int w = std::max(s->width, 4 * kDigitScale * 5), h = s->height + kLabelHeight;
        if (x + w > kPageWidth - kMargin) {
            x = kMargin;
            y += shelf + kMargin;
            shelf = 0;
        }
        if (y + h > kPageHeight - kMargin) {
            if (!flush()) return 1;
            x = y = kMargin;
            shelf = 0;
        }
        page.push_back({s, x, y});
        x += w + kMargin;
        shelf = std::max(shelf, h);
    }
    if (!page.empty() && !flush()) {
        fprintf(stderr, "contact sheet: cannot write a page into %s\n", argv[2]);
        return 1;
    }
    printf("contact sheet: %zu sprites on %d pages in %s\n", all.size(), pages, argv[2]);
    cairo_debug_reset_static_data();
    return 0;
}
