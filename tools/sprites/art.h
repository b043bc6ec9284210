// Draws one catalogued sprite with cairo, in the game's one flat, outlined style.
#pragma once

#include <cairo.h>

#include "catalogue.h"

namespace art {

// Draws the sprite into the rectangle (0, 0)-(width, height) of the context.
void DrawSprite(cairo_t* cr, const SpriteSpec& spec);

// Writes a decimal number with a small block font, top left at (x, y), each font
// pixel `scale` units wide. Returns the width drawn.
double DrawNumber(cairo_t* cr, double x, double y, int value, double scale);

}  // namespace art
