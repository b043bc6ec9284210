// One running game per data folder: a second start on a folder in use hands its launch URL
// (or only a request to come to the front) to the game running there, over a UNIX socket
// in $XDG_RUNTIME_DIR named for that folder, and exits.
#pragma once

#include <functional>
#include <string>

// The socket of the game on this data folder, or empty when the runtime folder is unknown.
std::string GetInstanceSocketPath(const std::string& dataFolder);
// True when the running game took the URL; an empty URL asks it only to come to the front.
// Nothing is written to a socket that is not the user's own.
bool ForwardUrlToRunningInstance(const std::string& socketPath, const std::string& url);

class CInstanceListener {
public:
    CInstanceListener() = default;
    ~CInstanceListener();
    CInstanceListener(const CInstanceListener&) = delete;
    CInstanceListener& operator=(const CInstanceListener&) = delete;

    // Listens at the path (mode 0600); false when another game already listens there.
    bool Start(const std::string& socketPath);
    // Hands every request received since the last call to the handler (the URL, empty for
    // "come to the front"). Each connection gets a bounded time in total, so a sender that
    // trickles bytes cannot hold the frame.
    void Poll(const std::function<void(const std::string&)>& handler);
    void Stop();

private:
    int mFd = -1;
    std::string mPath;
};
