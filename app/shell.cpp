#include "app/shell.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/event_pump.h"
#include "app/frame_limiter.h"
#include "app/game_view_controller.h"
#include "app/game_view_renderer.h"
#include "app/input_script.h"
#include "app/main_app_delegate.h"
#include "app/platform_backends.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/png_writer.h"
#include "engine/random.h"
#include "engine/screen_metrics.h"
#include "engine/text_field.h"
#include "game/touch_dispatch.h"
#include "platform/sdl/single_instance.h"

namespace {

constexpr uint32_t kFramesPerSecond = 60;
constexpr uint32_t kMinimisedPollMs = 100;      // event wait while no frames run
constexpr uint64_t kScriptedTouchIdentity = 1;  // the one finger of --input

// FILE-<frame>.png beside FILE (the extension, if any, moves after the frame).
std::string NumberedShotPath(const std::string& file, int64_t frame) {
    const size_t slash = file.find_last_of('/');
    const size_t dot = file.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? file.substr(0, dot) : file;
    const std::string extension = hasExtension ? file.substr(dot) : ".png";
    return stem + "-" + std::to_string(frame) + extension;
}

bool WriteShot(GameViewController& view, const std::string& file) {
    SRgbaImage image;
    if (view.takeScreenshot(&image) && WritePngFile(file, image)) return true;
    std::fprintf(stderr, "lumbrevale: cannot write %s\n", file.c_str());
    return false;
}

void DispatchScripted(const std::vector<SScriptedTouch>& script, size_t* next, int64_t frame) {
    const float scale = GetScreenScale();
    while (*next < script.size() && script[*next].frame <= frame) {
        const SScriptedTouch& t = script[(*next)++];
        if (t.phase == kScriptedResize) {
            // The window system reports the new size as an event, handled as any resize.
            SDL_SetWindowSize(MainAppDelegate::Shared().window(), static_cast<int>(t.x), static_cast<int>(t.y));
            continue;
        }
        if (t.phase == kScriptedTextPhase) {
            TextFieldInsert(t.text);
            continue;
        }
        if (t.phase == kScriptedKeyPhase) {
            TextFieldKey(t.key, 0);
            continue;
        }
        const STouchParam touch{kScriptedTouchIdentity, LogicalToDevicePixel(t.x, scale),
                                LogicalToDevicePixel(t.y, scale), 1};
        DispatchTouches(t.phase, &touch, 1);
    }
}

}  // namespace

int RunShell(const SLaunchOptions& options) {
    std::vector<SScriptedTouch> script;
    std::string error;
    if (!options.inputFile.empty() && !LoadInputScript(options.inputFile, &script, &error)) {
        std::fprintf(stderr, "lumbrevale: %s\n", error.c_str());
        return 2;
    }
    // Scripts may list frames out of order; they are played in frame order.
    std::stable_sort(script.begin(), script.end(),
                     [](const SScriptedTouch& a, const SScriptedTouch& b) { return a.frame < b.frame; });

    ResetShellEvents();  // a fresh window: not minimised, not yet terminated
    if (options.seed) SetFixedRandomSeed(*options.seed);
    const bool fakeClock = options.fixedDt || options.clock;
    if (fakeClock) UseFakeClock(options.clock ? *options.clock * 1000u : GetTimeMilliseconds());
    const uint64_t stepMs = options.fixedDt ? static_cast<uint64_t>(*options.fixedDt * 1000.0 + 0.5) : 0;
    if (!options.dataDir.empty()) UseDataDirectory(options.dataDir);

    // Touch screens report fingers only; the mouse is a finger of its own. Without
    // auto-capture a drag that leaves the window is seen to leave.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "lumbrevale: %s\n", SDL_GetError());
        std::fprintf(stderr, "Metal is not supported on this device\n");
        return 1;
    }

    // A second start on this data folder hands its URL to this game (main claims the folder).
    CInstanceListener instanceListener;
    instanceListener.Start(GetInstanceSocketPath(GetDocumentsDirectory()));
    InstallPlatformBackends();

    MainAppDelegate& app = MainAppDelegate::Shared();
    GameViewController& view = *GameViewController::applicationInstance();
    SViewConfig config;
    config.width = options.width;
    config.height = options.height;
    config.vsync = !fakeClock;
    if (!view.viewDidLoad(config)) {
        RemovePlatformBackends();
        SDL_Quit();
        return 1;
    }
    if (!options.launchUrl.empty()) app.applicationOpenURL(options.launchUrl);
    app.applicationDidBecomeActive();

    // A fake clock runs frames as fast as they come; the player's game holds 60.
    CFrameLimiter limiter(kFramesPerSecond);
    const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    size_t nextScripted = 0;
    for (int64_t frame = 0; !options.frames || frame < *options.frames;) {
        if (!PumpShellEvents()) break;
        // Answered while minimised too: the request is what brings the window back.
        instanceListener.Poll([&app](const std::string& url) {
            if (SDL_Window* window = app.window()) {
                SDL_RestoreWindow(window);
                SDL_RaiseWindow(window);
            }
            if (!url.empty() && app.applicationOpenURL(url)) app.applicationDidBecomeActive();
        });
        if (IsShellMinimised()) {
            SDL_WaitEventTimeout(nullptr, kMinimisedPollMs);
            continue;
        }
        DispatchScripted(script, &nextScripted, frame);
        if (!fakeClock) {
            const uint64_t nowNs =
                static_cast<uint64_t>(static_cast<double>(SDL_GetPerformanceCounter()) * 1e9 / ticksPerSecond);
            const uint64_t waitNs = limiter.WaitBeforeFrame(nowNs);
            if (waitNs >= 1'000'000) SDL_Delay(static_cast<uint32_t>(waitNs / 1'000'000));
        }
        view.renderer()->drawInView(view.geometry());
        if (options.fixedDt) AdvanceFakeClock(stepMs);
        ++frame;
        if (options.screenshotEvery && !options.screenshotFile.empty() && frame % *options.screenshotEvery == 0)
            WriteShot(view, NumberedShotPath(options.screenshotFile, frame));
    }

    int status = 0;
    if (!options.screenshotFile.empty() && !WriteShot(view, options.screenshotFile)) status = 1;
    if (!IsShellTerminated()) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        HandleShellEvent(quit);
    }
    view.unloadView();
    app.setWindow(nullptr);
    RemovePlatformBackends();
    SDL_Quit();
    return status;
}
