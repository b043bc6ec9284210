/*
 * Builds the process-wide online modules for one simulated install and takes them down again.
 * Activate works upwards from environment and folders to backends, then modules, then the message
 * log; Deactivate releases the modules before the backends they use. Nothing is delivered unless
 * PumpUntil runs the queues, so waiting for any answer goes through it.
 */
#include "server/game_client.h"

#include <stdlib.h>

#include <chrono>
#include <thread>

#include "platform/clouddb.h"
#include "platform/http.h"

namespace {
const char* const kSettingNames[] = {
    "LUMBREVALE_FUNCTIONS_URL", "LUMBREVALE_STORE_URL",     "LUMBREVALE_ACCOUNT_HOST", "LUMBREVALE_API_KEY",
    "LUMBREVALE_IDENTITY_URL",  "LUMBREVALE_IDENTITY_POOL", "LUMBREVALE_BACKUP_URL",
};

std::string Setting(const std::map<std::string, std::string>& settings, const char* name) {
    auto found = settings.find(name);
    return found == settings.end() ? std::string() : found->second;
}
}  // namespace

bool PumpUntil(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested only after a round of queue work, so with zero seconds it is never
    // asked and the result is false.
    while (std::chrono::steady_clock::now() < until) {
        DrainMainQueue();
        DispatchMessages(0.0f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

size_t CountMessages(const CGameClient& client, uint32_t id) { return client.log ? client.log->Of(id).size() : 0; }

CGameClient::CGameClient(const std::filesystem::path& root, const std::string& name)
    : mDocuments(root / name / "docs"), mTemporary(root / name / "tmp") {
    std::filesystem::create_directories(mDocuments);
    std::filesystem::create_directories(mTemporary);
}

CGameClient::~CGameClient() { Deactivate(); }

bool CGameClient::Activate(const std::map<std::string, std::string>& settings) {
    // Names missing from the map are set to empty, so no value from an earlier client stays in the
    // environment.
    for (const char* name : kSettingNames) setenv(name, Setting(settings, name).c_str(), 1);
    setenv("TMPDIR", mTemporary.c_str(), 1);
    SetDocumentsDirectoryOverride(mDocuments.string());
    InitFileSystem();
    SetCloudService(CreateCurlCloudService({Setting(settings, "LUMBREVALE_FUNCTIONS_URL"),
                                            Setting(settings, "LUMBREVALE_STORE_URL"),
                                            Setting(settings, "LUMBREVALE_IDENTITY_POOL"), mDocuments.string(),
                                            Setting(settings, "LUMBREVALE_IDENTITY_URL")}));
    SetHttpClient(CreateCurlHttpClient());
    SetCloudDatabase(CreateCurlCloudDatabase(Setting(settings, "LUMBREVALE_BACKUP_URL"), GetCloudService()));
    SetOnlineHost(&host);
    // Clearing first means an install without an account file starts with no account instead of
    // the previous client's.
    ClearAccountRecord();
    LoadAccountFile();
    InitCloudCredentials();
    CGameServer::Create();
    CAccountManager::Create();
    InitCloudBackup();
    log = std::make_unique<CMessageLog>();
    log->Watch(kChannelGameServer, kMsgUserWritten, kMsgLoginDone);
    log->Watch(kChannelAccountManager, kMsgAccountCreated, kMsgRestoredByCode);
    // Watch takes a first and a last id; giving the same one twice logs that single message.
    log->Watch(kChannelCloudBackup, kMsgBackupFetched, kMsgBackupFetched);
    // Set before the wait, so Deactivate still cleans up when no identity arrives in time.
    mActive = true;
    return PumpUntil([] { return HasCloudIdentity(); });
}

void CGameClient::Deactivate() {
    if (!mActive) return;
    mActive = false;
    log.reset();
    ReleaseCloudBackup();
    CAccountManager::Destroy();
    CGameServer::Destroy();
    ReleaseCloudCredentials();
    SetCloudDatabase(nullptr);  // joins its worker before the cloud service it asks goes
    SetHttpClient(nullptr);
    SetCloudService(nullptr);
    // Runs what the modules left queued while the host is still set, so it does not reach the next
    // client.
    DrainMainQueue();
    DispatchMessages(0.0f);
    SetOnlineHost(nullptr);
    ClearAccountRecord();
    SetDocumentsDirectoryOverride("");
}
