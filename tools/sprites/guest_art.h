// The guest figures of the six character atlases: bodies, heads, special poses and the
// objects guests carry. The game stacks a head (44 x 44, its bottom 62 units above the
// feet) on a body frame (feet at the frame's bottom centre), both drawn facing down-left
// or, for the away facings, up-left; the other two facings are these mirrored.
#pragma once

#include <cairo.h>

#include "catalogue.h"

namespace art {

// Styles "gpose" (shared activity poses, 23 frames a body kind from id 156), "gbody"
// (seven frames a guest type from id 332), "gspecial" (special poses from id 290),
// "ghead" (heads from id 203) and "gattach" (carried objects from id 310).
void DrawGuestArt(cairo_t* cr, const SpriteSpec& spec);

}  // namespace art
