// The game's own start-up over an unreadable save.dat: the file is kept and the title
// screen carries a box that says where.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/random.h"
#include "game/game_core.h"
#include "gamedata/save_file.h"
#include "ui/window_stack.h"
#include "windows/shared/message_box.h"
#include "windows/title/title_screen.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveNotice, UnreadableSaveIsReportedOverTheTitleScreen) {
    // The process id keeps test runs that overlap from sharing a directory; clearing it first
    // removes leftovers of an earlier run that had the same id.
    const fs::path dir = fs::temp_directory_path() / ("lumbrevale-notice-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the damaged file is complete
    // on disk before the game starts.
    std::ofstream(dir / kSaveFileName) << "damaged beyond reading";
    SetDocumentsDirectoryOverride(dir.string());
    UseFakeClock(1'767'225'600'000ull);
    SetFixedRandomSeed(1);
    ResetGameCoreState();
    ResetSaveFileState();

    ASSERT_EQ(1, InitGame());
    UpdateFrame();
    auto* box = dynamic_cast<CConfirmationDialog*>(GetTopWindow());
    ASSERT_NE(nullptr, box);
    // The label's text can be null, and building a std::string from a null pointer is undefined,
    // hence the fallback to an empty one.
    const std::string message = box->GetMessageLabel().GetText() ? box->GetMessageLabel().GetText() : "";
    const std::string kept = GetMovedAsideSavePath();
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_NE(std::string::npos, message.find(kept)) << message;
    EXPECT_NE(std::string::npos, message.find("could not be read")) << message;
    // The box has already taken the notice, so asking again yields nothing.
    EXPECT_FALSE(TakeSetAsideSave(nullptr));  // told once

    // The game is released while the override still points at the test directory, and the
    // directory is deleted last.
    ReleaseGame();
    ClearFixedRandomSeed();
    UseWallClock();
    SetDocumentsDirectoryOverride("");
    fs::remove_all(dir);
}

}  // namespace
