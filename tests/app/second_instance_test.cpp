// Game processes on one data folder: the second start hands over to the first and exits
// without touching the save, and when the folder's game does not answer it says so and exits;
// a start clears what a killed game left half-written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/instance_lock.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

pid_t StartGame(const std::vector<std::string>& args) {
    std::vector<std::string> all = {LUMBREVALE_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// The exit status, or nothing when the process has not ended in time (it is then killed).
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

bool IsFolderLocked(const fs::path& folder) {
    const int fd = open((folder / kInstanceLockFileName).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return locked;
}

class SecondInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("lv-instance-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "runtime");
        fs::permissions(dir / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
        // Mesa's GL driver leaks a little per context in the child games.
        setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
        fs::copy_file(fs::path(LUMBREVALE_BUNDLE_BUILD_DIR) / "Data/m10.bin", SavePath());
        saved = ReadBytes(SavePath());
    }
    void TearDown() override {
        unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(dir);
    }

    fs::path DataDir() const { return dir / "data"; }
    fs::path SavePath() const { return DataDir() / "save.dat"; }
    // A start that, left to run, would enter the game and autosave over save.dat.
    std::vector<std::string> PlayingStart() const {
        return {"--data-dir", DataDir().string(),
                "--frames",   "900",
                "--fixed-dt", "0.016",
                "--input",    std::string(LUMBREVALE_TEST_DATA_DIR) + "/input/new_game_offline.txt"};
    }
    bool SaveUntouched() const {
        if (ReadBytes(SavePath()) != saved) return false;
        for (const auto& entry : fs::directory_iterator(DataDir())) {
            if (entry.path().filename().string().rfind("save.dat.", 0) == 0) return false;
        }
        return true;
    }

    fs::path dir;
    std::vector<char> saved;
};

TEST_F(SecondInstanceTest, SecondStartHandsOverAndLeavesTheSaveAlone) {
    // The first game sits on its title screen, where it never saves.
    const pid_t first = StartGame({"--data-dir", DataDir().string(), "--frames", "1000000", "--fixed-dt", "0.016"});
    ASSERT_GT(first, 0);
    for (int i = 0; i < 500 && !IsFolderLocked(DataDir()); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(IsFolderLocked(DataDir()));

    const pid_t second = StartGame(PlayingStart());
    ASSERT_GT(second, 0);
    EXPECT_EQ(std::optional<int>(0), WaitForExit(second, 20s));
    EXPECT_TRUE(SaveUntouched());

    kill(first, SIGTERM);
    EXPECT_TRUE(WaitForExit(first, 20s).has_value());
    EXPECT_TRUE(SaveUntouched());
}

TEST_F(SecondInstanceTest, FolderInUseWithoutAnAnswerStopsTheStart) {
    CDataFolderLock held;  // a game that holds the folder but never listens
    ASSERT_EQ(ELockResult::kLocked, held.Lock(DataDir().string()));
    const pid_t second = StartGame(PlayingStart());
    ASSERT_GT(second, 0);
    EXPECT_EQ(std::optional<int>(1), WaitForExit(second, 20s));
    EXPECT_TRUE(SaveUntouched());
}

TEST_F(SecondInstanceTest, StartRemovesWhatAKilledSaveLeftBehind) {
    std::ofstream(DataDir() / "save.dat.tmpK1lled") << "half a save";
    const pid_t game = StartGame({"--data-dir", DataDir().string(), "--frames", "1", "--fixed-dt", "0.016"});
    ASSERT_GT(game, 0);
    EXPECT_EQ(std::optional<int>(0), WaitForExit(game, 20s));
    EXPECT_FALSE(fs::exists(DataDir() / "save.dat.tmpK1lled"));
    EXPECT_TRUE(SaveUntouched());
}

}  // namespace
