// One game install for the online tests: its own data and temporary folders, and the
// game's real online modules over the real curl backends, pointed at the test server.
// The modules are process-wide, so clients take turns: Activate installs this client's
// folders, backends and modules; Deactivate takes them down again.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "online/online_fixture.h"

class CGameClient {
public:
    CGameClient(const std::filesystem::path& root, const std::string& name);
    ~CGameClient();

    // true once the client has its identity from the server.
    bool Activate(const std::map<std::string, std::string>& settings);
    void Deactivate();

    const std::filesystem::path& Documents() const { return mDocuments; }
    CRecordingHost host;
    std::unique_ptr<CMessageLog> log;

private:
    std::filesystem::path mDocuments;
    std::filesystem::path mTemporary;
    bool mActive = false;
};

// Runs main-queue work and messages until the condition holds (at most that many seconds).
bool PumpUntil(const std::function<bool()>& done, double seconds = 10.0);
// The logged messages of that id (after the client's log was cleared).
size_t CountMessages(const CGameClient& client, uint32_t id);
