// The scripted tutorial in the real shell: a new offline game from the title screen
// through every tutorial step, then the profile of the save it leaves, read back with the
// game's own save reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/shell.h"
#include "gamedata/player_profile.h"
#include "gamedata/save_file.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int64_t kTenSecondsOfFrames = 625;  // at 0.016 s a frame

TEST(TutorialScript, LeavesASaveWithTheTutorialFinished) {
    const std::string script = std::string(std::getenv("LUMBREVALE_TEST_DATA")) + "/input/tutorial.txt";
    std::vector<SScriptedTouch> lines;
    std::string error;
    ASSERT_TRUE(LoadInputScript(script, &lines, &error)) << error;
    ASSERT_FALSE(lines.empty());

    const std::string dir = ::testing::TempDir() + "tutorial_script_" + std::to_string(getpid());
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    SLaunchOptions options;
    options.dataDir = dir;
    // The logical screen of --size 1280x720 (which the script was recorded for) at a
    // quarter of the pixels, so that the run stays short on a software renderer.
    options.width = 640;
    options.height = 360;
    options.sizeGiven = true;
    options.fixedDt = 0.016;
    options.seed = 1;
    options.inputFile = script;
    options.frames = lines.back().frame + kTenSecondsOfFrames;
    {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's GL driver leaks a little per context, in frames no suppression can name.
        __lsan::ScopedDisabler driverLeaks;
#endif
        ASSERT_EQ(RunShell(options), 0);
    }

    std::ifstream file(dir + "/save.dat", std::ios::binary);
    ASSERT_TRUE(file) << "no save.dat";
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    SSaveImage image;
    ASSERT_TRUE(DecodeSaveImage(&image, bytes.data(), static_cast<uint32_t>(bytes.size())));
    ASSERT_TRUE(LoadProfile(image.section[kSectionProfile - 1], image.sectionSize[kSectionProfile - 1]));
    EXPECT_EQ(GetTutorialStep(), 8u);
    EXPECT_TRUE(IsTutorialDone());
    EXPECT_STREQ(GetPlayerName(), "Ann");
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
