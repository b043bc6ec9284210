/*
 * Forks the server binary, reads the address it prints through a pipe, and later ends it with
 * SIGTERM. Start and Stop share the process id, which is above zero while a child is owned. The
 * two readers parse files in the data folder afresh on each call, so they work after Stop too.
 */
#include "server/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

CServerProcess::CServerProcess(std::string dataFolder) : mDataFolder(std::move(dataFolder)) {}

CServerProcess::~CServerProcess() { Stop(); }

bool CServerProcess::Start() {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // The copy on stdout has no close-on-exec flag, so it survives execl while both original
        // pipe ends close.
        dup2(pipeFds[1], STDOUT_FILENO);
        execl(LUMBREVALE_SERVER_BINARY, LUMBREVALE_SERVER_BINARY, "--data", mDataFolder.c_str(), "--listen",
              "127.0.0.1:0", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end still open, read would not report end of file when the child
    // dies early.
    close(pipeFds[1]);
    mPid = pid;
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    mLine = text.substr(0, text.find('\n'));
    const std::string prefix = "listening on ";
    if (mLine.rfind(prefix, 0) != 0) {
        Stop();
        return false;
    }
    mBaseUrl = mLine.substr(prefix.size());
    return true;
}

void CServerProcess::Stop() {
    // Also keeps -1 away from kill, which would signal every process it may reach.
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    int status = 0;
    waitpid(mPid, &status, 0);
    mPid = -1;
}

std::map<std::string, std::string> CServerProcess::GameSettings() const {
    std::map<std::string, std::string> settings;
    std::ifstream in(mDataFolder + "/game-settings.env");
    std::string line;
    while (std::getline(in, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) settings[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return settings;
}

std::string CServerProcess::LastCodeFor(const std::string& email) const {
    std::ifstream in(mDataFolder + "/outbox.log");
    std::string line;
    std::string code;
    while (std::getline(in, line)) {
        if (line.find(" to=" + email + " ") == std::string::npos) continue;
        const size_t at = line.find(" code=");
        // A match at 20 puts the code at 26; a space at 32 makes it 6 long. With no later space,
        // substr stops at the line's end.
        if (at != std::string::npos) code = line.substr(at + 6, line.find(' ', at + 6) - at - 6);
    }
    return code;
}
