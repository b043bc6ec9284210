// Isometric pictures of the map: decorations, fixed scenery pieces and building icons.
#pragma once

#include <cairo.h>

#include "catalogue.h"

namespace art {

// Style "deco", variant "kind.theme" (for example "fountain.royal"). The picture's bottom
// centre is the bottom corner of the cell it stands on; the cell's diamond is 220 x 110.
void DrawDecoration(cairo_t* cr, const SpriteSpec& spec);

// Style "bicon", variant an emblem name: a small shop block with a badge saying what it sells.
void DrawBuildingIcon(cairo_t* cr, const SpriteSpec& spec);

}  // namespace art
