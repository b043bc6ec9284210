// One running game per user: a second start hands its launch URL to the running game
// over a UNIX socket in $XDG_RUNTIME_DIR and exits.
#pragma once

#include <functional>
#include <string>

// The socket's path, or empty when the runtime folder is unknown.
std::string GetInstanceSocketPath();
// True when a running game took the URL (the caller then exits).
bool ForwardUrlToRunningInstance(const std::string& socketPath, const std::string& url);

class CInstanceListener {
public:
    CInstanceListener() = default;
    ~CInstanceListener();
    CInstanceListener(const CInstanceListener&) = delete;
    CInstanceListener& operator=(const CInstanceListener&) = delete;

    // Listens at the path (mode 0600); false when another game already listens there.
    bool Start(const std::string& socketPath);
    // Hands every URL received since the last call to the handler; never blocks.
    void Poll(const std::function<void(const std::string&)>& handler);
    void Stop();

private:
    int mFd = -1;
    std::string mPath;
};
