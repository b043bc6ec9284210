/*
 * Opens the window and its GL context, builds the GPU device and renderer on them, starts the
 * game, and from then on passes touches and size changes through. Start-up runs in a fixed order:
 * the window goes to the delegate, the context and measured sizes follow, then the device, the
 * renderer, the screen metrics and last the game. The geometry member is the shared state: size
 * changes update it, and touch conversion and the rectangle and point mappings read it. Unloading
 * goes the other way, so GL objects are released before their context.
 */
#include "app/game_view_controller.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

#include "app/game_view_renderer.h"
#include "app/main_app_delegate.h"
#include "app/platform_backends.h"
#include "engine/files.h"
#include "engine/screen_metrics.h"
#include "engine/screenshot.h"
#include "game/game_core.h"
#include "platform/gl/gl_gpu.h"
#include "platform/gpu.h"
#include "text/glyph_cache.h"

namespace {
constexpr char kNoDeviceMessage[] = "Metal is not supported on this device";
constexpr int kRequiredGlVersion = 33;  // 3.3 core
constexpr uint32_t kTouchChunk = 16;    // touches converted per stack array
uint8_t gGameStarted = 0;               // once per process

// SDL reads these attributes while it creates the window and the context, so they must be set
// before either exists.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

// A swap interval that gives 60 frames per second on this display: 1 at 60 Hz, 2 at
// 120 Hz; 0 (the limiter alone) when the rate is not a multiple of 60.
int SwapIntervalFor(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    // An unknown display or refresh rate falls back to plain vsync. Otherwise 240 Hz gives 4,
    // while 144 Hz leaves a remainder of 24 and gives 0.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 1;
    return mode.refresh_rate % 60 == 0 ? mode.refresh_rate / 60 : 0;
}
}  // namespace

GameViewController::GameViewController() = default;

GameViewController::~GameViewController() { unloadView(); }

// The one controller is built on the first call and lives until the process exits, when its
// destructor unloads the view.
GameViewController* GameViewController::applicationInstance() {
    static GameViewController controller;
    return &controller;
}

bool GameViewController::IsGameStarted() { return gGameStarted != 0; }
void GameViewController::ClearGameStarted() { gGameStarted = 0; }

bool GameViewController::viewDidLoad(const SViewConfig& config) {
    // Landscape only: a portrait size is turned on its side.
    const uint32_t width = std::max(config.width, config.height);
    // A 720x1280 request becomes 1280 wide and 720 high.
    const uint32_t height = std::min(config.width, config.height);

    SetContextAttributes();
    SDL_Window* window =
        SDL_CreateWindow("Lumbrevale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width),
                         static_cast<int>(height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // The version query needs a current context, which SDL_GL_CreateContext has just provided. A
    // context that is too old is dropped here, so it takes the same failure path as having none.
    if (context && epoxy_gl_version() < kRequiredGlVersion) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (!context) {
        std::fprintf(stderr, "%s\n", kNoDeviceMessage);
        if (window) SDL_DestroyWindow(window);
        return false;
    }
    // This comes before windowSizeDidChange below, which fetches the window from the delegate and
    // does nothing without one.
    MainAppDelegate::Shared().setWindow(window);
    mContext = context;

    // A HiDPI window has more pixels than points: shrink it so that its framebuffer
    // shows the drawable one to one.
    int pixelW = 0;
    int pixelH = 0;
    SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
    if (pixelW > static_cast<int>(width)) {
        // With 1280 points showing 2560 pixels the density is 2, so the window shrinks to 640
        // points and again has about 1280 pixels.
        const double density = static_cast<double>(pixelW) / width;
        SDL_SetWindowSize(window, static_cast<int>(width / density), static_cast<int>(height / density));
    }
    mGeometry.drawableWidth = width;
    mGeometry.drawableHeight = height;
    // With no renderer yet, this call only measures the window and returns before it touches the
    // drawable or the screen metrics.
    windowSizeDidChange();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

    // The GPU back end draws into its own drawable in this context; it is installed
    // before the renderer's first frame and before the game creates any texture.
    std::unique_ptr<CGlGpuDevice> device = CreateGlGpuDevice(width, height, [window] { SDL_GL_SwapWindow(window); });
    if (!device) {
        std::fprintf(stderr, "%s\n", kNoDeviceMessage);
        unloadView();
        MainAppDelegate::Shared().setWindow(nullptr);
        return false;
    }
    // The raw pointer is taken before the move empties the unique_ptr. The renderer only borrows
    // it, so it must not outlive the installed device.
    CGlGpuDevice* gpu = device.get();
    SetGpuDevice(std::move(device));
    InstallTextInput(window);

    mRenderer = std::make_unique<GameViewRenderer>(window, gpu);
    if (!mRenderer->isReady()) {
        std::fprintf(stderr, "%s\n", kNoDeviceMessage);
        unloadView();
        MainAppDelegate::Shared().setWindow(nullptr);
        return false;
    }
    if (!mRenderer->drawableSizeWillChange(width, height)) {
        std::fprintf(stderr, "lumbrevale: cannot make a %ux%u drawable\n", width, height);
        unloadView();
        MainAppDelegate::Shared().setWindow(nullptr);
        return false;
    }
    SDL_GL_SetSwapInterval(config.vsync ? SwapIntervalFor(window) : 0);
    if (SetScreenSize(width, height)) RequestReinit();
    // The screen scale is logical units per pixel, so its inverse is pixels per logical unit: a
    // scale of 0.5 rasterises glyphs at 2. SetScreenSize must run first to make the scale current.
    SetGlyphRasterScale(1.0f / GetScreenScale());
    viewSafeAreaInsetsDidChange();
    // The callback holds this controller's pointer, which is why unloadView clears the source
    // before the renderer goes.
    SetScreenshotSource([this](SRgbaImage* image) { return takeScreenshot(image); });

    // The flag belongs to the process, not to the view, so loading the view again after an unload
    // keeps the game already running unless ClearGameStarted was called.
    if (!gGameStarted) {
        InitGame();
        OnEnterForeground();
        gGameStarted = 1;
    }
    return true;
}

void GameViewController::unloadView() {
    // A source is installed only once a renderer exists, so without one there is nothing to clear.
    if (mRenderer) SetScreenshotSource(nullptr);
    mRenderer.reset();
    // The device's GL objects go while their context still exists.
    SetGpuDevice(nullptr);
    if (mContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(mContext));
    mContext = nullptr;
}

void GameViewController::viewSafeAreaInsetsDidChange() {
    SetSafeAreaLeft(0);
    SetSafeAreaBottom(0);
}

void GameViewController::didReceiveMemoryWarning() { PurgeResourceCache(); }

// The caller provides room for count entries in out; Dispatch keeps within its array by passing at
// most kTouchChunk.
void GameViewController::GenerateEventStructure(STouchParam* out, const SViewTouch* touches, uint32_t count) const {
    for (uint32_t i = 0; i < count; ++i) {
        out[i].identity = touches[i].identity;
        WindowPointToDrawable(mGeometry, touches[i].x, touches[i].y, &out[i].x, &out[i].y);
        out[i].tapCount = touches[i].tapCount;
    }
}

void GameViewController::Dispatch(int phase, const SViewTouch* touches, uint32_t count) {
    // The dispatcher takes each touch on its own, so a large set goes in chunks.
    STouchParam params[kTouchChunk];
    // Forty touches go out as 16, 16 and 8, in their original order and with the same phase; a
    // count of zero dispatches nothing.
    for (uint32_t start = 0; start < count; start += kTouchChunk) {
        const uint32_t n = std::min(kTouchChunk, count - start);
        GenerateEventStructure(params, touches + start, n);
        DispatchTouches(phase, params, n);
    }
}

void GameViewController::touchesBegan(const SViewTouch* touches, uint32_t count) {
    Dispatch(kTouchBegan, touches, count);
}
void GameViewController::touchesMoved(const SViewTouch* touches, uint32_t count) {
    Dispatch(kTouchMoved, touches, count);
}
void GameViewController::touchesEnded(const SViewTouch* touches, uint32_t count) {
    Dispatch(kTouchEnded, touches, count);
}
void GameViewController::touchesCancelled(const SViewTouch* touches, uint32_t count) {
    Dispatch(kTouchCancelled, touches, count);
}

// Fails before the view is loaded and after it is unloaded, when there is no renderer to read
// from.
bool GameViewController::takeScreenshot(SRgbaImage* image) const {
    return mRenderer && mRenderer->ReadFramePixels(image);
}

void GameViewController::windowSizeDidChange() {
    SDL_Window* window = MainAppDelegate::Shared().window();
    if (!window) return;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // SDL reports signed sizes; clamping at zero keeps a negative one from becoming a huge
    // unsigned value.
    mGeometry.windowWidth = static_cast<uint32_t>(std::max(w, 0));
    mGeometry.windowHeight = static_cast<uint32_t>(std::max(h, 0));
    SDL_GL_GetDrawableSize(window, &w, &h);
    mGeometry.windowPixelWidth = static_cast<uint32_t>(std::max(w, 0));
    mGeometry.windowPixelHeight = static_cast<uint32_t>(std::max(h, 0));
    // The sizes measured above are kept even when this returns. A window with no pixels leaves the
    // drawable and the metrics as they were, so no zero-sized drawable is requested.
    if (!mRenderer || !gGameStarted || mGeometry.windowPixelWidth == 0 || mGeometry.windowPixelHeight == 0) return;

    // The drawable follows the window's pixels while the logical screen stays: the game
    // goes on where it was, drawn at the new size, its text rendered again to match.
    SScreenMetrics metrics = GetScreenMetrics();
    // The new metrics are worked out on a local copy first, because the drawable may still refuse
    // the size.
    ComputeMetricsKeepingLayout(&metrics, mGeometry.windowPixelWidth, mGeometry.windowPixelHeight);
    if (metrics.deviceWidth != mGeometry.drawableWidth || metrics.deviceHeight != mGeometry.drawableHeight) {
        // On refusal neither the recorded drawable size nor the game's screen has changed yet, so
        // both still match the old drawable.
        if (!mRenderer->drawableSizeWillChange(metrics.deviceWidth, metrics.deviceHeight)) return;
        mGeometry.drawableWidth = metrics.deviceWidth;
        mGeometry.drawableHeight = metrics.deviceHeight;
    }
    // The real metrics change only now, from the same pixel size as the trial copy. The glyph
    // scale comes after it because it reads the new screen scale.
    ResizeScreenKeepingLayout(mGeometry.windowPixelWidth, mGeometry.windowPixelHeight);
    SetGlyphRasterScale(1.0f / GetScreenScale());
}

void GameViewController::toggleFullScreen() {
    SDL_Window* window = MainAppDelegate::Shared().window();
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Measures at once instead of waiting for a size event; a later event simply measures again.
    windowSizeDidChange();
}

// The four arguments are both input and output. Logical units are divided by the scale to get
// drawable pixels, then stretched to the letterbox and turned into window points; the position
// also gains the box's offset. With scale 0.5, 2 pixels per point, an unstretched box and box.x at
// 100, a logical x of 40 is 80 pixels, or 40 points, plus an offset of 50: 90.
void GameViewController::LogicalRectToWindow(int* x, int* y, int* w, int* h) const {
    const SLetterbox box = ComputeLetterbox(mGeometry);
    // A scale that is not positive is replaced by 1, as the scale is a divisor below.
    const float scale = GetScreenScale() > 0.0f ? GetScreenScale() : 1.0f;  // logical units per pixel
    const float pixelsPerPoint = mGeometry.windowWidth ? static_cast<float>(mGeometry.windowPixelWidth) /
                                                             static_cast<float>(mGeometry.windowWidth)
                                                       : 1.0f;
    const float toWindow = mGeometry.drawableWidth ? static_cast<float>(box.w) /
                                                         static_cast<float>(mGeometry.drawableWidth) / pixelsPerPoint
                                                   : 1.0f;
    *x = static_cast<int>(static_cast<float>(box.x) / pixelsPerPoint + static_cast<float>(*x) / scale * toWindow);
    *y = static_cast<int>(static_cast<float>(box.y) / pixelsPerPoint + static_cast<float>(*y) / scale * toWindow);
    *w = static_cast<int>(static_cast<float>(*w) / scale * toWindow);
    *h = static_cast<int>(static_cast<float>(*h) / scale * toWindow);
}

// The point passes through whole drawable pixels, so the result moves in steps of one pixel times
// the screen scale.
void GameViewController::WindowPointToLogical(float x, float y, float* logicalX, float* logicalY) const {
    int32_t px = 0, py = 0;
    WindowPointToDrawable(mGeometry, x, y, &px, &py);
    *logicalX = static_cast<float>(px) * GetScreenScale();
    *logicalY = static_cast<float>(py) * GetScreenScale();
}
