/*
 * Runs one game frame inside the window: it sets where the device presents, clears the whole
 * window, handles a pending screenshot and then updates the game. The device is borrowed, and
 * without one drawing and reading do nothing.
 */
#include "app/game_view_renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/screen_metrics.h"
#include "engine/screenshot.h"
#include "game/game_core.h"
#include "platform/gl/gl_gpu.h"

GameViewRenderer::GameViewRenderer(SDL_Window* view, CGlGpuDevice* device)
    : mView(view),
      mDevice(device),
      mWidth(device ? device->GetDrawableWidth() : 0),
      mHeight(device ? device->GetDrawableHeight() : 0) {}

GameViewRenderer::~GameViewRenderer() = default;

bool GameViewRenderer::drawableSizeWillChange(uint32_t width, uint32_t height) {
    if (!mDevice || width == 0 || height == 0) return false;
    if (width == mWidth && height == mHeight) return true;
    if (!mDevice->ResizeDrawable(width, height)) return false;
    // The size is recorded only after the device accepts it, so a refused size is tried again on
    // the next call.
    mWidth = width;
    mHeight = height;
    return true;
}

void GameViewRenderer::drawInView(const SViewGeometry& geometry) {
    if (!mDevice) return;
    const SLetterbox box = ComputeLetterbox(geometry);
    mDevice->SetPresentRect(box.x, box.y, box.w, box.h, static_cast<int>(geometry.windowPixelHeight));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(geometry.windowPixelWidth), static_cast<GLsizei>(geometry.windowPixelHeight));
    // glClear obeys the scissor test, so a leftover scissor rectangle would leave part of the bars
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ProcessScreenshotRequest();
    UpdateFrame();
}

bool GameViewRenderer::ReadFramePixels(SRgbaImage* image) const {
    if (!mDevice || !image) return false;
    return mDevice->ReadLastFrame(&image->pixels, &image->width, &image->height);
}
