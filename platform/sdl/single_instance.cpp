#include "platform/sdl/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kMaxUrlBytes = 2048;  // a launch URL is short; anything longer is dropped

bool MakeAddress(const std::string& path, sockaddr_un* address) {
    if (path.empty() || path.size() >= sizeof(address->sun_path)) return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Only the user who runs the game may hand it a URL.
bool IsPeerSameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

}  // namespace

std::string GetInstanceSocketPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    return std::string(runtime) + "/lumbrevale.sock";
}

bool ForwardUrlToRunningInstance(const std::string& socketPath, const std::string& url) {
    sockaddr_un address{};
    if (url.size() > kMaxUrlBytes || !MakeAddress(socketPath, &address)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool sent = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        const std::string line = url + "\n";
        sent = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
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
        if (alive || lstat(socketPath.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || unlink(socketPath.c_str()) != 0 ||
            bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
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
        std::string url;
        if (IsPeerSameUser(client)) {
            // The sender writes one short line and closes; wait briefly for it.
            pollfd readable{client, POLLIN, 0};
            char buffer[kMaxUrlBytes + 2];
            size_t total = 0;
            while (total < sizeof(buffer) && poll(&readable, 1, 200) > 0) {
                const ssize_t n = read(client, buffer + total, sizeof(buffer) - total);
                if (n <= 0) break;
                total += static_cast<size_t>(n);
                if (std::memchr(buffer, '\n', total)) break;
            }
            const char* end = static_cast<const char*>(std::memchr(buffer, '\n', total));
            if (end && static_cast<size_t>(end - buffer) <= kMaxUrlBytes)
                url.assign(buffer, static_cast<size_t>(end - buffer));
        }
        close(client);
        if (!url.empty() && handler) handler(url);
    }
}

void CInstanceListener::Stop() {
    if (mFd < 0) return;
    close(mFd);
    mFd = -1;
    unlink(mPath.c_str());
    mPath.clear();
}
