#include "platform/sdl/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/sha256.h"

namespace {

constexpr size_t kMaxUrlBytes = 2048;      // a launch URL is short; anything longer is dropped
constexpr int kRequestMilliseconds = 200;  // all the time one connection gets to send its line
constexpr int kFolderKeyBytes = 8;         // of the folder's digest, in the socket's name

bool MakeAddress(const std::string& path, sockaddr_un* address) {
    if (path.empty() || path.size() >= sizeof(address->sun_path)) return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Only the user who runs the game may hand it a URL, and a URL (it may carry a one-time
// code) goes only to a game the user runs.
bool IsPeerSameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

bool IsOwnSocket(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == getuid();
}

}  // namespace

std::string GetInstanceSocketPath(const std::string& dataFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime || dataFolder.empty()) return {};
    // The same folder named two ways (a trailing slash, a relative path) is one game.
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, error);
    if (error || canonical.empty()) canonical = std::filesystem::path(dataFolder).lexically_normal();
    std::string folder = canonical.string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    uint8_t digest[kSha256DigestBytes];
    Sha256Digest(reinterpret_cast<const uint8_t*>(folder.data()), static_cast<int>(folder.size()), digest);
    std::string key;
    char hex[3];
    for (int i = 0; i < kFolderKeyBytes; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", digest[i]);
        key += hex;
    }
    return std::string(runtime) + "/lumbrevale-" + key + ".sock";
}

bool ForwardUrlToRunningInstance(const std::string& socketPath, const std::string& url) {
    sockaddr_un address{};
    if (url.size() > kMaxUrlBytes || url.find('\n') != std::string::npos || !MakeAddress(socketPath, &address) ||
        !IsOwnSocket(socketPath)) {
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool sent = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && IsPeerSameUser(fd)) {
        const std::string line = url + "\n";
        sent = send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    }
    close(fd);
    return sent;
}

CInstanceListener::~CInstanceListener() { Stop(); }

bool CInstanceListener::Start(const std::string& socketPath) {
    Stop();
    sockaddr_un address{};
    if (!MakeAddress(socketPath, &address)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        // A socket left by a game that ended without cleaning up answers no connect.
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool alive = probe >= 0 && connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        if (probe >= 0) close(probe);
        struct stat st {};
        if (alive || lstat(socketPath.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != getuid() ||
            unlink(socketPath.c_str()) != 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            close(fd);
            return false;
        }
    }
    chmod(socketPath.c_str(), 0600);
    if (listen(fd, 4) != 0) {
        close(fd);
        unlink(socketPath.c_str());
        return false;
    }
    mFd = fd;
    mPath = socketPath;
    return true;
}

void CInstanceListener::Poll(const std::function<void(const std::string&)>& handler) {
    if (mFd < 0) return;
    for (;;) {
        const int client = accept4(mFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;  // nothing waiting (or an error): try again next frame
        bool complete = false;
        std::string url;
        if (IsPeerSameUser(client)) {
            // The sender writes one short line and closes: it gets one deadline for all of it.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestMilliseconds);
            char buffer[kMaxUrlBytes + 2];
            size_t total = 0;
            while (total < sizeof(buffer)) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
                pollfd readable{client, POLLIN, 0};
                if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
                const ssize_t n = read(client, buffer + total, sizeof(buffer) - total);
                if (n <= 0) break;
                total += static_cast<size_t>(n);
                if (std::memchr(buffer, '\n', total)) break;
            }
            const char* end = static_cast<const char*>(std::memchr(buffer, '\n', total));
            if (end && static_cast<size_t>(end - buffer) <= kMaxUrlBytes) {
                url.assign(buffer, static_cast<size_t>(end - buffer));
                complete = true;
            }
        }
        close(client);
        if (complete && handler) handler(url);
    }
}

void CInstanceListener::Stop() {
    if (mFd < 0) return;
    close(mFd);
    mFd = -1;
    unlink(mPath.c_str());
    mPath.clear();
}
