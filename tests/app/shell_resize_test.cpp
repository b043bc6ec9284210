#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "engine/screen_metrics.h"
#include "game/game_core.h"
#include "support/png_writer.h"
#include "text/glyph_cache.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

int RunGame(const SLaunchOptions& options) {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's GL driver leaks a little per context, in frames no suppression can name.
    __lsan::ScopedDisabler driverLeaks;
#endif
    return RunShell(options);
}

// Pixels off by more than 2 in any channel.
size_t PixelsOff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t off = 0;
    for (size_t p = 0; p + 3 < a.size() && p + 3 < b.size(); p += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{a[p + c]} - int{b[p + c]}));
        off += worst > 2 ? 1 : 0;
    }
    return off;
}

// A player starts at 1280 x 720 and makes the window 2560 x 1440 through the window
// system (a resize event, as a drag or maximising gives): the game stays where it was,
// laid out as before, and draws what a game started at 2560 x 1440 draws, text
// included, within the render references' tolerance.
TEST(ShellResize, ResizedWindowDrawsWhatAGameStartedAtThatSizeDraws) {
    // The software rasteriser with worker threads has been seen to drop tiles of large
    // drawables; one synchronous rasteriser keeps the comparison exact.
    setenv("LP_NUM_THREADS", "0", 1);
    const fs::path root = fs::path(::testing::TempDir()) / ("shell_resize_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "resized");
    fs::create_directories(root / "started");
    const fs::path script = root / "resize.txt";
    std::ofstream(script) << "10 resize 2560 1440\n";

    SLaunchOptions options;
    options.frames = 40;
    options.fixedDt = 0.016;
    options.clock = 1767225600;
    options.seed = 1;
    options.width = 1280;
    options.height = 720;
    options.inputFile = script.string();
    options.dataDir = (root / "resized").string();
    options.screenshotFile = (root / "resized.png").string();
    ASSERT_EQ(0, RunGame(options));
    EXPECT_EQ(1137u, GetScreenWidth());  // the layout of the start
    EXPECT_EQ(640u, GetScreenHeight());
    EXPECT_EQ(2560u, GetDeviceWidth());
    EXPECT_EQ(1440u, GetDeviceHeight());
    EXPECT_FLOAT_EQ(2.25f, GetGlyphRasterScale());  // text rendered again for the new size
    EXPECT_FALSE(IsReinitRequested());

    options.width = 2560;
    options.height = 1440;
    options.inputFile.clear();
    options.dataDir = (root / "started").string();
    options.screenshotFile = (root / "started.png").string();
    ASSERT_EQ(0, RunGame(options));

    std::vector<uint8_t> resized, started;
    uint32_t w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    ASSERT_TRUE(ReadRgbaPngFile((root / "resized.png").string(), &resized, &w1, &h1));
    ASSERT_TRUE(ReadRgbaPngFile((root / "started.png").string(), &started, &w2, &h2));
    ASSERT_EQ(2560u, w1);
    ASSERT_EQ(1440u, h1);
    ASSERT_EQ(w1, w2);
    ASSERT_EQ(h1, h2);
    const size_t off = PixelsOff(resized, started);
    EXPECT_LE(off * 1000, size_t{w1} * h1) << off << " pixels differ; pictures in " << root;
    if (!HasFailure()) fs::remove_all(root);
    unsetenv("LP_NUM_THREADS");
}

}  // namespace
