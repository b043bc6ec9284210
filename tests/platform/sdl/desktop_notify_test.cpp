#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/notify.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A folder of stand-in programs put first on PATH. The stand-in user service manager
// keeps one file per unit (its arguments, NUL-separated); its "timer" runs the command
// half a second later, by then the game has gone. notify-send appends its body to a log.
class DesktopNotifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / ("desktop_notify_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "units");
        fs::create_directories(root / "a");
        fs::create_directories(root / "b");
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(root);
    }
    void Program(const std::string& name, const std::string& body) {
        const fs::path file = root / "bin" / name;
        std::ofstream(file) << "#!/bin/sh\n" << body;
        chmod(file.c_str(), 0755);
    }
    // Only the stand-ins are on PATH: no real service manager or notification is reached.
    void UseStandIns(bool serviceManager) {
        const std::string units = (root / "units").string();
        const std::string log = (root / "shown.log").string();
        Program("notify-send", "printf '%s\\n' \"$2\" >> '" + log + "'\n");
        if (serviceManager) {
            Program("systemd-run",
                    "unit=''\nfor a in \"$@\"; do case \"$a\" in --unit=*) unit=\"${a#--unit=}\";; esac; done\n"
                    "printf '%s\\0' \"$@\" > '" +
                        units +
                        "'/\"$unit.timer\"\n"
                        "while [ \"$1\" != -- ]; do shift; done; shift\n"
                        "( /bin/sleep 0.5; exec \"$@\" ) >/dev/null 2>&1 &\n");
            Program(
                "systemctl",
                "[ \"$3\" = stop ] || exit 1\nshift 3\ncd '" + units +
                    "' || exit 1\nfor p in \"$@\"; do for f in $p; do [ -e \"$f\" ] && /bin/rm -f \"$f\"; done; done\n"
                    "exit 0\n");
        }
        setenv("PATH", (root / "bin").c_str(), 1);
    }
    std::vector<std::string> Units() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root / "units")) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Arguments(const std::string& unit) const {
        std::ifstream file(root / "units" / unit);
        std::vector<std::string> args;
        std::string arg;
        while (std::getline(file, arg, '\0')) args.push_back(arg);
        return args;
    }
    // The log once it holds `lines` lines, or what it holds after five seconds.
    std::string WaitForShown(size_t lines) const {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        std::string text;
        do {
            std::ifstream file(root / "shown.log");
            std::stringstream all;
            all << file.rdbuf();
            text = all.str();
            if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (Clock::now() < deadline);
        return text;
    }
    fs::path root;
    std::string savedPath;
};

TEST_F(DesktopNotifyTest, RemindersBecomeUserTimersThatFireAfterQuitAndAreCancelledPerFolder) {
    UseStandIns(true);
    const std::string body = "Your Cafe is ready!; $(touch pwned) 'quoted'";
    {
        auto a = CreateDesktopNotificationCenter((root / "a").string());
        auto b = CreateDesktopNotificationCenter((root / "b").string());
        a->Add("notif.0", body, 1, 300.0);
        b->Add("notif.0", "from b", 1, 86400.0);
    }  // the game quits: both requests are with the service manager before it returns
    const std::vector<std::string> units = Units();
    ASSERT_EQ(2u, units.size());
    EXPECT_NE(units[0], units[1]);
    const std::string unitA = Arguments(units[0]).back() == body ? units[0] : units[1];
    const std::vector<std::string> args = Arguments(unitA);
    ASSERT_GE(args.size(), 8u);
    EXPECT_EQ("--user", args[0]);
    EXPECT_EQ(0u, args[3].find("--unit=lumbrevale-reminder-"));
    EXPECT_NE(std::string::npos, args[3].find("-notif-0"));
    EXPECT_EQ(0u, args[4].find("--on-calendar=20"));
    EXPECT_NE(std::string::npos, args[4].find(" UTC"));
    EXPECT_EQ("--app-name=lumbrevale", args[args.size() - 2]);
    EXPECT_EQ(body, args.back());  // one argument, untouched by any shell

    // Shown after the game has exited, text for text.
    const std::string shown = WaitForShown(2);
    EXPECT_NE(std::string::npos, shown.find(body + "\n"));
    EXPECT_NE(std::string::npos, shown.find("from b\n"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));

    // A later start on folder a clears a's timers only.
    {
        auto again = CreateDesktopNotificationCenter((root / "a").string());
        again->RemoveAllPending();
    }
    const std::vector<std::string> left = Units();
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ("from b", Arguments(left[0]).back());
}

TEST_F(DesktopNotifyTest, WithoutAServiceManagerTheRunningGameShowsDueReminders) {
    UseStandIns(false);
    auto center = CreateDesktopNotificationCenter((root / "a").string());
    center->Add("notif.0", "soon", 1, 0.05);
    center->Add("notif.1", "cleared before due", 1, 30.0);
    EXPECT_EQ("soon\n", WaitForShown(1));
    center->RemoveAllPending();
    center.reset();
    EXPECT_EQ("soon\n", WaitForShown(1));
}

// A notify-send that never returns (a user bus without a notification service) must
// hold up neither a restore, nor the next reminders, nor quitting.
TEST_F(DesktopNotifyTest, AHangingNotifySendNeverBlocksTheGame) {
    UseStandIns(false);
    const std::string started = (root / "started").string();
    Program("notify-send", "printf x > '" + started + "'\nexec /bin/sleep 5\n");
    auto center = CreateDesktopNotificationCenter((root / "a").string());
    center->Add("notif.0", "stuck", 1, 0.01);
    const auto waitUntil = Clock::now() + std::chrono::seconds(5);
    while (!fs::exists(started) && Clock::now() < waitUntil) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(started));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const auto before = Clock::now();
    center->RemoveAllPending();  // every restore does this
    center->Add("notif.1", "later", 1, 60.0);
    center.reset();  // quitting
    EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(1000));
}

}  // namespace
