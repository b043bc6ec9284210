// The GPU device on OpenGL 3.3 core. Frames are drawn into an offscreen drawable (RGBA8
// colour, 32-bit float depth with stencil) and presented by copying it to the window's
// framebuffer and swapping. Every call needs the GL context current on this thread.
#pragma once

#include <functional>
#include <memory>

#include "platform/gpu.h"

class CGlGpuDevice;

// The device for a drawable of the given pixel size, or null when the context lacks
// what it needs. swapWindow runs after each presented frame has been copied to the
// default framebuffer (for example SDL_GL_SwapWindow); without it nothing is copied.
std::unique_ptr<CGlGpuDevice> CreateGlGpuDevice(uint32_t drawableWidth, uint32_t drawableHeight,
                                                std::function<void()> swapWindow = {});

class CGlGpuDevice : public IGpuDevice {
public:
    ~CGlGpuDevice() override;
    // Where in the window's framebuffer the drawable is shown (pixels, origin top left;
    // the framebuffer is windowHeight tall); by default the whole drawable at (0, 0).
    virtual void SetPresentRect(int x, int y, int width, int height, int windowHeight) = 0;
    // A drawable of another size (the window was resized); what it showed is gone.
    // False (the old drawable kept) when the size cannot be had.
    virtual bool ResizeDrawable(uint32_t width, uint32_t height) = 0;
};
