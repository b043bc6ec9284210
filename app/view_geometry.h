// Where the game's drawable sits in the window: scaled to fit, centred, with
// black bars (letterbox), and the way back from window points to drawable pixels.
#pragma once

#include <cstdint>

struct SViewGeometry {
    uint32_t drawableWidth = 0;  // the game's pixels: the window's, or its shape fitted in them
    uint32_t drawableHeight = 0;
    uint32_t windowWidth = 0;  // window points (event coordinates)
    uint32_t windowHeight = 0;
    uint32_t windowPixelWidth = 0;  // the window's framebuffer, pixels
    uint32_t windowPixelHeight = 0;
};

// The picture's rectangle in window pixels, origin top left.
struct SLetterbox {
    int32_t x, y, w, h;
};

SLetterbox ComputeLetterbox(const SViewGeometry& view);
// A window point to a drawable pixel, clamped to the drawable.
void WindowPointToDrawable(const SViewGeometry& view, float x, float y, int32_t* pixelX, int32_t* pixelY);
