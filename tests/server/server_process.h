// lumbrevale-server run as a child process on a free loopback port with a scratch data
// folder, for tests that talk to it through the game's real curl layer.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

class CServerProcess {
public:
    explicit CServerProcess(std::string dataFolder);
    ~CServerProcess();
    CServerProcess(const CServerProcess&) = delete;
    CServerProcess& operator=(const CServerProcess&) = delete;

    // Starts it and waits (a few seconds at most) for its "listening on" line.
    bool Start();
    // SIGTERM and wait; the data folder stays.
    void Stop();
    bool Running() const { return mPid > 0; }

    const std::string& BaseUrl() const { return mBaseUrl; }  // http://127.0.0.1:<port>
    const std::string& ListeningLine() const { return mLine; }
    // The settings the server wrote for the game (LUMBREVALE_... = value).
    std::map<std::string, std::string> GameSettings() const;
    // The newest one-time code the server "mailed" to that address; empty when none.
    std::string LastCodeFor(const std::string& email) const;

private:
    std::string mDataFolder;
    pid_t mPid = -1;
    std::string mBaseUrl;
    std::string mLine;
};
