#include "platform/sdl/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::string SocketPath(const char* name) {
    return ::testing::TempDir() + "lv-" + std::to_string(getpid()) + "-" + name + ".sock";
}

TEST(SingleInstance, SecondStartHandsItsUrlToTheRunningGame) {
    const std::string path = SocketPath("forward");
    CInstanceListener running;
    ASSERT_TRUE(running.Start(path));
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);

    CInstanceListener second;
    EXPECT_FALSE(second.Start(path));  // one game listens at a time

    const std::string url = "com.brisklume.lumbrevale://action/secure_account?otp=123456";
    ASSERT_TRUE(ForwardUrlToRunningInstance(path, url));
    std::vector<std::string> received;
    running.Poll([&](const std::string& u) { received.push_back(u); });
    EXPECT_EQ(std::vector<std::string>{url}, received);

    EXPECT_FALSE(ForwardUrlToRunningInstance(path, std::string(5000, 'x')));  // too long to send
    running.Stop();
    EXPECT_NE(0, stat(path.c_str(), &st));                 // removed when the game ends
    EXPECT_FALSE(ForwardUrlToRunningInstance(path, url));  // nobody to take it: start normally
}

TEST(SingleInstance, StaleSocketIsReplaced) {
    const std::string path = SocketPath("stale");
    {
        CInstanceListener crashed;
        ASSERT_TRUE(crashed.Start(path));
        // Leave the file behind as a game killed without cleaning up would.
        const std::string copy = path + ".keep";
        ASSERT_EQ(0, link(path.c_str(), copy.c_str()));
        crashed.Stop();
        ASSERT_EQ(0, rename(copy.c_str(), path.c_str()));
    }
    CInstanceListener next;
    EXPECT_TRUE(next.Start(path));
}

}  // namespace
