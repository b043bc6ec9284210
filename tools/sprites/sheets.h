// Lays out and draws the nine atlases and the packed images of a catalogue.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "catalogue.h"

namespace art {

struct Placement {
    int texture = 0;
    int x = 0, y = 0;
};

struct Sheet {
    int width = 0, height = 0;
    std::vector<int> ids;  // sprites on this sheet, in id order
};

struct Layout {
    Sheet atlases[kAtlasCount];
    std::vector<Sheet> packed;            // kPackedImageCount sheets
    std::vector<Placement> atlasPlaces;   // index = id
    std::vector<Placement> packedPlaces;  // index = id - kPackedBase
};

bool LayOut(const Catalogue& cat, Layout& out, std::string& error);

// Draws a sheet's sprites into a new surface of its size.
cairo_surface_t* DrawSheet(const Catalogue& cat, const Layout& layout, const Sheet& sheet, bool packed);

const SpriteSpec& SpecOf(const Catalogue& cat, int id);

}  // namespace art
