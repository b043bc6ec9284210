// The view's delegate: owns the game's drawable (a framebuffer of the fixed drawable
// size in the view's GL context), runs one game frame into it and shows it in the
// window, letterboxed.
#pragma once

#include <cstdint>

#include "app/view_geometry.h"
#include "engine/png_writer.h"

struct SDL_Window;

class GameViewRenderer {
public:
    // The GL context of the window must be current.
    explicit GameViewRenderer(SDL_Window* view);
    ~GameViewRenderer();
    GameViewRenderer(const GameViewRenderer&) = delete;
    GameViewRenderer& operator=(const GameViewRenderer&) = delete;

    bool isReady() const { return mFramebuffer != 0; }
    // One frame of the game, drawn into the drawable.
    void drawInView();
    // The drawable onto the window, scaled to fit, then the swap.
    void present(const SViewGeometry& geometry);
    // A new drawable size reallocates the drawable and reaches the screen metrics.
    void drawableSizeWillChange(uint32_t width, uint32_t height);
    // The drawable's pixels, top row first.
    bool ReadFramePixels(SRgbaImage* image) const;

private:
    void _loadGLWithView();
    void AllocateDrawable();

    SDL_Window* mView;
    uint32_t mFramebuffer = 0;
    uint32_t mColour = 0;
    uint32_t mDepthStencil = 0;
    uint32_t mWidth = 0;
    uint32_t mHeight = 0;
};
