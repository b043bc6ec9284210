// The game binary. Until the window shell runs the game, frames are driven here
// without a window, which the harness options already control.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/game_core.h"
#include "engine/launch_options.h"
#include "engine/random.h"
#include "platform/font.h"
#include "platform/ft/freetype_font.h"

namespace {
volatile std::sig_atomic_t gQuit = 0;
void OnSignal(int) { gQuit = 1; }
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SLaunchOptions options;
    std::string error;
    if (!ParseLaunchOptions(args, &options, &error)) {
        std::fprintf(stderr, "lumbrevale: %s\n%s", error.c_str(), GetLaunchOptionsUsage());
        return 2;
    }
    SetDocumentsDirectoryOverride(options.dataDir);
    if (options.seed) SetFixedRandomSeed(*options.seed);
    if (options.fixedDt || options.clock) {
        const uint64_t start = options.clock ? *options.clock * 1000u : GetTimeMilliseconds();
        UseFakeClock(start);
    }
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);

    SetFontBackend(CreateFreeTypeFontBackend());
    InitGame();
    const uint64_t stepMs = options.fixedDt ? static_cast<uint64_t>(*options.fixedDt * 1000.0 + 0.5) : 0;
    for (int64_t frame = 0; !gQuit && (!options.frames || frame < *options.frames); ++frame) {
        UpdateFrame();
        if (options.fixedDt) AdvanceFakeClock(stepMs);
    }
    ReleaseGame();
    return 0;
}
