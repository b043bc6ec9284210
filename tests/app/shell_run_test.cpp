#include "app/shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/screen_metrics.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// The whole shell headless: a portrait size is turned landscape, and the screenshot
// is the drawable in pixels.
TEST(ShellRun, PortraitSizeRunsLandscapeAndWritesTheDrawable) {
    const std::string png = ::testing::TempDir() + "shell_run_" + std::to_string(getpid()) + ".png";
    std::remove(png.c_str());
    SLaunchOptions options;
    options.width = 1125;
    options.height = 2436;
    options.frames = 30;
    options.fixedDt = 1.0 / 60.0;
    options.screenshotFile = png;
    {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's GL driver leaks a little per context, in frames no suppression can name.
        __lsan::ScopedDisabler driverLeaks;
#endif
        ASSERT_EQ(RunShell(options), 0);
    }
    EXPECT_EQ(GetScreenWidth(), 1516u);
    EXPECT_EQ(GetScreenHeight(), 700u);
    EXPECT_FLOAT_EQ(GetScreenScale(), 0.6222222f);

    std::ifstream file(png, std::ios::binary);
    unsigned char header[24] = {};
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(header), sizeof header));
    EXPECT_EQ(BigEndian32(header + 16), 2436u);
    EXPECT_EQ(BigEndian32(header + 20), 1125u);
}

TEST(ShellRun, BadInputScriptStopsBeforeTheWindow) {
    const std::string script = ::testing::TempDir() + "shell_bad_input_" + std::to_string(getpid()) + ".txt";
    std::ofstream(script) << "0 began 1\n";
    SLaunchOptions options;
    options.inputFile = script;
    options.frames = 1;
    EXPECT_EQ(RunShell(options), 2);
}

}  // namespace
