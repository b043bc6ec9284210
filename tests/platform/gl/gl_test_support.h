// A hidden SDL window with an OpenGL 3.3 core context (offscreen video driver in CI), and
// comparison of read-back frames with committed reference PNGs.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/png_writer.h"

// Construction does not throw: after a failure IsReady() is false and GetError() holds SDL's text.
// The object owns the window and the context and releases both.
class CGlTestContext {
public:
    CGlTestContext();
    ~CGlTestContext();
    bool IsReady() const { return mContext != nullptr; }
    const std::string& GetError() const { return mError; }

private:
    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    std::string mError;
};

// Compares an RGBA frame with tests/data/render/<name>.png: each channel within 2, at
// most 0.1 % of the pixels off. On failure the actual and difference images are written
// beside the test binary; with LUMBREVALE_BLESS=1 the reference is rewritten instead.
// Returns an empty string when the frame matches, else what differs.
std::string CompareWithReference(const std::string& name, const std::vector<uint8_t>& rgba, uint32_t width,
                                 uint32_t height);

inline CGlTestContext::CGlTestContext() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        mError = SDL_GetError();
        return;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    mWindow = SDL_CreateWindow("render test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!mWindow) {
        mError = SDL_GetError();
        return;
    }
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) mError = SDL_GetError();
}

// The context is deleted before its window, and each only if it was created, since the constructor
// can stop halfway.
inline CGlTestContext::~CGlTestContext() {
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

inline std::string CompareWithReference(const std::string& name, const std::vector<uint8_t>& rgba, uint32_t width,
                                        uint32_t height) {
    namespace fs = std::filesystem;
    const fs::path reference = fs::path(LUMBREVALE_TEST_DATA_DIR) / "render" / (name + ".png");
    const char* bless = std::getenv("LUMBREVALE_BLESS");
    // Only the exact value 1 rewrites the reference. Nothing is compared in that case, so the
    // caller sees a match whenever the file could be written.
    if (bless && std::string(bless) == "1") {
        fs::create_directories(reference.parent_path());
        return WriteRgbaPngFile(reference.string(), width, height, rgba) ? "" : "cannot write " + reference.string();
    }
    const fs::path actualPath = fs::current_path() / ("render-" + name + "-actual.png");
    const fs::path diffPath = fs::current_path() / ("render-" + name + "-diff.png");
    std::vector<uint8_t> expected;
    uint32_t w = 0, h = 0;
    // Without a reference there is nothing to subtract, so only the actual image is written.
    if (!ReadRgbaPngFile(reference.string(), &expected, &w, &h)) {
        WriteRgbaPngFile(actualPath.string(), width, height, rgba);
        return "no reference " + reference.string() + " (actual written to " + actualPath.string() +
               "; LUMBREVALE_BLESS=1 writes it)";
    }
    // Must come before the pixel loop, which uses the same index for both images.
    if (w != width || h != height) {
        WriteRgbaPngFile(actualPath.string(), width, height, rgba);
        return "size " + std::to_string(width) + "x" + std::to_string(height) + " differs from the reference's " +
               std::to_string(w) + "x" + std::to_string(h);
    }
    std::vector<uint8_t> diff(rgba.size());
    size_t off = 0;
    for (size_t p = 0; p < size_t{width} * height; ++p) {
        int worst = 0;
        // A pixel is judged by its worst channel, alpha included. The bytes are widened to int so
        // that the difference can be negative before abs.
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{rgba[p * 4 + c]} - int{expected[p * 4 + c]}));
        const bool bad = worst > 2;
        off += bad ? 1 : 0;
        // Small differences are brightened to make them visible: a difference of 2 gives grey 16.
        // Pixels over the limit are painted solid red instead.
        const uint8_t shade = static_cast<uint8_t>(std::min(255, worst * 8));
        diff[p * 4] = bad ? 255 : shade;
        diff[p * 4 + 1] = bad ? 0 : shade;
        diff[p * 4 + 2] = bad ? 0 : shade;
        diff[p * 4 + 3] = 255;
    }
    // Whole-number form of the 0.1 % limit. For a 256 x 160 frame of 40,960 pixels, 40 bad ones
    // pass (40,000) and 41 fail (41,000).
    if (off * 1000 <= size_t{width} * height) return "";
    WriteRgbaPngFile(actualPath.string(), width, height, rgba);
    WriteRgbaPngFile(diffPath.string(), width, height, diff);
    return std::to_string(off) + " of " + std::to_string(size_t{width} * height) + " pixels differ; see " +
           actualPath.string() + " and " + diffPath.string();
}
