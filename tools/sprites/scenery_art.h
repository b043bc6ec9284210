// Isometric pictures of the map: decorations, fixed scenery pieces and building icons.
#pragma once

#include <cairo.h>

#include <string>

#include "catalogue.h"

namespace art {

// Style "deco", variant "kind.theme" (for example "fountain.royal"). The picture's bottom
// centre is the bottom corner of the cell it stands on; the cell's diamond is 220 x 110.
void DrawDecoration(cairo_t* cr, const SpriteSpec& spec);

// Style "bicon", variant an emblem name: a small shop block with a badge saying what it sells.
void DrawBuildingIcon(cairo_t* cr, const SpriteSpec& spec);

// A round white badge of radius r centred on (cx, cy) with a small picture of what a
// building offers: bed, bath, desk, cup, cake, food, note, ball, paw, flower, coin, screen,
// cross, dress, season, or else a gift.
void DrawEmblem(cairo_t* cr, double cx, double cy, double r, const std::string& emblem);

}  // namespace art
