/*
 * Checks how a second start of the game passes a URL to the running one through a Unix socket
 * file. The listener claims a path with Start and delivers waiting requests to a callback in Poll.
 * Sender and listener share one thread in most of these tests, so forwarding has to succeed before
 * Poll is called, with the request waiting in the socket.
 */
#include "platform/sdl/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// The process id keeps test runs side by side from sharing a socket. Names stay short because a
// Unix socket address has little room for its path.
std::string SocketPath(const char* name) {
    return ::testing::TempDir() + "lv-" + std::to_string(getpid()) + "-" + name + ".sock";
}

TEST(SingleInstance, SecondStartHandsItsUrlToTheRunningGame) {
    const std::string path = SocketPath("forward");
    CInstanceListener running;
    ASSERT_TRUE(running.Start(path));
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    // Only the owner may connect; the mask drops the file type bits.
    EXPECT_EQ(0600u, st.st_mode & 0777);

    CInstanceListener second;
    EXPECT_FALSE(second.Start(path));  // one game listens at a time

    const std::string url = "com.brisklume.lumbrevale://action/secure_account?otp=123456";
    ASSERT_TRUE(ForwardUrlToRunningInstance(path, url));
    std::vector<std::string> received;
    running.Poll([&](const std::string& u) { received.push_back(u); });
    EXPECT_EQ(std::vector<std::string>{url}, received);

    EXPECT_FALSE(ForwardUrlToRunningInstance(path, std::string(5000, 'x')));  // too long to send
    // An empty request asks the running game only to come to the front.
    received.clear();
    ASSERT_TRUE(ForwardUrlToRunningInstance(path, ""));
    running.Poll([&](const std::string& u) { received.push_back(u); });
    EXPECT_EQ(std::vector<std::string>{""}, received);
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
        // A second hard link keeps the socket file alive when Stop removes its path. Renaming it
        // back leaves a file that nobody listens on, which the next Start must replace.
        ASSERT_EQ(0, link(path.c_str(), copy.c_str()));
        crashed.Stop();
        ASSERT_EQ(0, rename(copy.c_str(), path.c_str()));
    }
    CInstanceListener next;
    EXPECT_TRUE(next.Start(path));
}

TEST(SingleInstance, EachDataFolderHasASocketOfItsOwn) {
    setenv("XDG_RUNTIME_DIR", "/run/user/test", 1);
    const std::string a = GetInstanceSocketPath("/home/p/.local/share/lumbrevale");
    EXPECT_EQ(0u, a.rfind("/run/user/test/lumbrevale-", 0));
    EXPECT_EQ(a, GetInstanceSocketPath("/home/p/.local/share/lumbrevale/"));
    EXPECT_NE(a, GetInstanceSocketPath("/tmp/other-game"));
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ("", GetInstanceSocketPath("/tmp/other-game"));
}

// A sender that trickles a byte at a time gets one short deadline in all, not one per byte.
TEST(SingleInstance, TricklingSenderCannotHoldTheFrame) {
    const std::string path = SocketPath("trickle");
    CInstanceListener running;
    ASSERT_TRUE(running.Start(path));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The extra byte copies the terminating NUL.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(0, connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
    // Twenty bytes 150 ms apart take about three seconds, so a Poll that waited for them all would
    // break the one-second limit below. MSG_NOSIGNAL turns a closed connection into a failed send
    // instead of a signal that ends the process.
    std::thread trickle([fd] {
        for (int i = 0; i < 20; ++i) {
            if (send(fd, "x", 1, MSG_NOSIGNAL) != 1) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> received;
    running.Poll([&](const std::string& u) { received.push_back(u); });
    const auto spent = std::chrono::steady_clock::now() - start;
    // Join first, so that the thread never sends on a closed descriptor.
    trickle.join();
    close(fd);
    EXPECT_LT(spent, std::chrono::milliseconds(1000));
    EXPECT_TRUE(received.empty());
}

}  // namespace
