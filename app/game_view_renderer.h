// The view's delegate: runs one game frame into the GPU device's drawable (a
// framebuffer of the window's pixel size, or of the largest rectangle of the game's
// shape in it, in the view's GL context) and has the device show it in the window,
// centred, when it presents.
#pragma once

#include <cstdint>

#include "app/view_geometry.h"
#include "engine/png_writer.h"

struct SDL_Window;
class CGlGpuDevice;

class GameViewRenderer {
public:
    // The GL context of the window must be current.
    GameViewRenderer(SDL_Window* view, CGlGpuDevice* device);
    ~GameViewRenderer();
    GameViewRenderer(const GameViewRenderer&) = delete;
    GameViewRenderer& operator=(const GameViewRenderer&) = delete;

    bool isReady() const { return mDevice != nullptr; }
    // One frame of the game: the window is cleared for the letterbox bars, the game
    // draws into the drawable and the device copies it into the bars and swaps.
    void drawInView(const SViewGeometry& geometry);
    // A new drawable size (the window's pixels changed) reallocates the drawable; false
    // when that size cannot be had (the old one stays). The caller keeps the metrics.
    bool drawableSizeWillChange(uint32_t width, uint32_t height);
    // The drawable's pixels, top row first.
    bool ReadFramePixels(SRgbaImage* image) const;

private:
    SDL_Window* mView;
    CGlGpuDevice* mDevice;
    uint32_t mWidth = 0;
    uint32_t mHeight = 0;
};
