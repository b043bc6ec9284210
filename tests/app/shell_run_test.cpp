#include "app/shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/screen_metrics.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// The whole shell headless: a portrait size is turned landscape, and the screenshot
// is the drawable in pixels; with --screenshot-every a numbered shot is written beside it.
TEST(ShellRun, PortraitSizeRunsLandscapeAndWritesTheDrawable) {
    const std::string stem = ::testing::TempDir() + "shell_run_" + std::to_string(getpid());
    const std::string png = stem + ".png";
    const std::string shot15 = stem + "-15.png";
    std::remove(png.c_str());
    std::remove(shot15.c_str());
    SLaunchOptions options;
    options.width = 1125;
    options.height = 2436;
    options.frames = 30;
    options.fixedDt = 1.0 / 60.0;
    options.screenshotFile = png;
    options.screenshotEvery = 15;
    {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's GL driver leaks a little per context, in frames no suppression can name.
        __lsan::ScopedDisabler driverLeaks;
#endif
        ASSERT_EQ(RunShell(options), 0);
    }
    EXPECT_TRUE(std::filesystem::exists(shot15));
    EXPECT_EQ(GetScreenWidth(), 1516u);
    EXPECT_EQ(GetScreenHeight(), 700u);
    EXPECT_FLOAT_EQ(GetScreenScale(), 0.6222222f);

    std::ifstream file(png, std::ios::binary);
    unsigned char header[24] = {};
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(header), sizeof header));
    EXPECT_EQ(BigEndian32(header + 16), 2436u);
    EXPECT_EQ(BigEndian32(header + 20), 1125u);
}

// Quitting the game hands its reminders to the user's service manager (a stand-in that
// keeps each unit's command and runs it a moment later): they are shown after the game
// has exited.
TEST(ShellRun, RemindersScheduledAtQuitAreShownAfterTheGameHasExited) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / ("shell_reminders_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "data");
    std::ofstream(root / "data" / "notifications.auth") << "authorized\n";
    const std::string log = (root / "shown.log").string();
    const fs::path runner = root / "bin" / "systemd-run";
    std::ofstream(runner) << "#!/bin/sh\nwhile [ \"$1\" != -- ]; do shift; done; shift\n"
                             "( /bin/sleep 0.3; exec \"$@\" ) >/dev/null 2>&1 &\n";
    const fs::path notify = root / "bin" / "notify-send";
    std::ofstream(notify) << "#!/bin/sh\nprintf '%s\\n---\\n' \"$2\" >> '" << log << "'\n";
    chmod(runner.c_str(), 0755);
    chmod(notify.c_str(), 0755);
    const char* path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    setenv("PATH", (root / "bin").c_str(), 1);

    SLaunchOptions options;
    options.frames = 10;
    options.fixedDt = 1.0 / 60.0;
    options.dataDir = (root / "data").string();
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverLeaks;
#endif
        ASSERT_EQ(RunShell(options), 0);
    }
    setenv("PATH", savedPath.c_str(), 1);
    // Nothing built and no tour: four reminders, the first of them two lines.
    std::string shown;
    for (int i = 0; i < 250; ++i) {
        std::ifstream file(log);
        std::stringstream all;
        all << file.rdbuf();
        shown = all.str();
        size_t count = 0;
        for (size_t at = shown.find("---"); at != std::string::npos; at = shown.find("---", at + 1)) ++count;
        if (count >= 4) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    size_t count = 0;
    for (size_t at = shown.find("---"); at != std::string::npos; at = shown.find("---", at + 1)) ++count;
    EXPECT_EQ(4u, count) << shown;
    fs::remove_all(root);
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
