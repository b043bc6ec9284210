#include "app/game_view_renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstring>

#include "engine/game_core.h"
#include "engine/screen_metrics.h"
#include "engine/screenshot.h"

GameViewRenderer::GameViewRenderer(SDL_Window* view) : mView(view) { _loadGLWithView(); }

GameViewRenderer::~GameViewRenderer() {
    if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
    if (mColour) glDeleteRenderbuffers(1, &mColour);
    if (mDepthStencil) glDeleteRenderbuffers(1, &mDepthStencil);
}

// Colour RGBA 8 bits a channel, depth 32-bit float with 8-bit stencil, one sample.
void GameViewRenderer::_loadGLWithView() {
    glGenFramebuffers(1, &mFramebuffer);
    glGenRenderbuffers(1, &mColour);
    glGenRenderbuffers(1, &mDepthStencil);
    if (glGetError() != GL_NO_ERROR) {
        mFramebuffer = 0;
        return;
    }
    mWidth = 1;
    mHeight = 1;
    AllocateDrawable();
}

void GameViewRenderer::AllocateDrawable() {
    glBindRenderbuffer(GL_RENDERBUFFER, mColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight));
    glBindRenderbuffer(GL_RENDERBUFFER, mDepthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH32F_STENCIL8, static_cast<GLsizei>(mWidth),
                          static_cast<GLsizei>(mHeight));
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glViewport(0, 0, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &mFramebuffer);
        mFramebuffer = 0;
    }
}

void GameViewRenderer::drawableSizeWillChange(uint32_t width, uint32_t height) {
    if (!mFramebuffer || (width == mWidth && height == mHeight) || width == 0 || height == 0) return;
    mWidth = width;
    mHeight = height;
    AllocateDrawable();
    SetScreenSize(width, height);
}

void GameViewRenderer::drawInView() {
    ProcessScreenshotRequest();
    // The game draws into the bound framebuffer, the drawable.
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glViewport(0, 0, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight));
    UpdateFrame();
}

void GameViewRenderer::present(const SViewGeometry& geometry) {
    const SLetterbox box = ComputeLetterbox(geometry);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(geometry.windowPixelWidth), static_cast<GLsizei>(geometry.windowPixelHeight));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (box.w > 0 && box.h > 0) {
        // GL rows count from the bottom; the letterbox from the top.
        const GLint bottom = static_cast<GLint>(geometry.windowPixelHeight) - (box.y + box.h);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
        const bool exact = static_cast<uint32_t>(box.w) == mWidth && static_cast<uint32_t>(box.h) == mHeight;
        glBlitFramebuffer(0, 0, static_cast<GLint>(mWidth), static_cast<GLint>(mHeight), box.x, bottom, box.x + box.w,
                          bottom + box.h, GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    SDL_GL_SwapWindow(mView);
}

bool GameViewRenderer::ReadFramePixels(SRgbaImage* image) const {
    if (!mFramebuffer || !image) return false;
    image->width = mWidth;
    image->height = mHeight;
    const size_t rowBytes = static_cast<size_t>(mWidth) * 4;
    image->pixels.assign(rowBytes * mHeight, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight), GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR) return false;
    // GL gives the bottom row first.
    std::vector<uint8_t> row(rowBytes);
    for (uint32_t top = 0, bottom = mHeight ? mHeight - 1 : 0; top < bottom; ++top, --bottom) {
        uint8_t* a = image->pixels.data() + top * rowBytes;
        uint8_t* b = image->pixels.data() + bottom * rowBytes;
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    return true;
}
