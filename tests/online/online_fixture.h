// A game with its online services on the null backend: a private data and temporary
// folder, the in-memory cloud with an identity, the recording account client and a
// recording host, and a log of every message the services broadcast.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "gamedata/player_profile.h"
#include "online/account_file.h"
#include "online/account_manager.h"
#include "online/cloud_backup.h"
#include "online/cloud_function.h"
#include "online/game_server.h"
#include "online/iap_manager.h"
#include "online/online_host.h"
#include "platform/null/memory_cloud.h"
#include "protocol/json_text.h"

// One delivered message; a1 and a2 are its integer arguments 1 and 2.
struct SLoggedMessage {
    uint32_t channel;
    uint32_t id;
    uint32_t a1;
    uint32_t a2;
};

// Keeps what the services ask the host to show, so tests can look at it afterwards. Callbacks not
// overridden here keep the behaviour of CNeutralOnlineHost.
class CRecordingHost : public CNeutralOnlineHost {
public:
    void ShowMessage(int textId, int value) override { messages.push_back({textId, value}); }
    void ShowErrorCode(int code) override { errorCodes.push_back(code); }
    void ShowSecuredDialog() override { ++securedDialogs; }
    void ShowThankYouDialog(int, int, int) override { ++thankYouDialogs; }
    // Only the current text is kept, not a history; 0 stands for no loading notice.
    void ShowNowLoading(int textId) override { loadingText = textId; }
    void HideNowLoading() override { loadingText = 0; }
    uint32_t GetTotalAppeal() override { return appeal; }
    // The name is copied into a std::string, so the entry does not depend on the caller's buffer.
    void PlaceTipBubble(const char* name, int32_t avatar) override { tips.push_back({name, avatar}); }
    void ResetUploadTime() override { ++uploadResets; }

    std::vector<std::pair<int, int>> messages;
    std::vector<int> errorCodes;
    std::vector<std::pair<std::string, int32_t>> tips;
    int securedDialogs = 0;
    int thankYouDialogs = 0;
    int loadingText = 0;
    int uploadResets = 0;
    // Set by a test before a request; GetTotalAppeal() hands it to the services.
    uint32_t appeal = 0;
};

class CMessageLog : public CEventHandler {
public:
    // Subscribes to every id from first to last, both included. Channels are remembered by id
    // alone, so an id watched on two channels would be logged under the one watched last.
    void Watch(uint32_t channel, uint32_t first, uint32_t last) {
        for (uint32_t id = first; id <= last; ++id) {
            SubscribeMessage(this, channel, id, 0);
            mChannelOf[id] = channel;
        }
    }
    void OnEvent(SEventMessage* message) override {
        entries.push_back({mChannelOf[message->GetId()], message->GetId(), message->GetInt(1), message->GetInt(2)});
    }
    // Returns copies in order of arrival, so a result stays valid after entries is cleared or
    // grows.
    std::vector<SLoggedMessage> Of(uint32_t id) const {
        std::vector<SLoggedMessage> found;
        for (const SLoggedMessage& entry : entries)
            if (entry.id == id) found.push_back(entry);
        return found;
    }
    std::vector<SLoggedMessage> entries;

private:
    std::map<uint32_t, uint32_t> mChannelOf;
};

class OnlineTest : public ::testing::Test {
protected:
    // The order matters: folders, environment and clock come first, then the event manager and the
    // backends, then the services that use them, and the log last because it subscribes to
    // messages.
    void SetUp() override {
        // Has to be a writable array, since mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/lumbrevale-online-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mRoot = pattern;
        std::filesystem::create_directories(mRoot / "tmp");
        // Copied into a string before setenv changes the variable, so TearDown can put it back.
        mOldTmp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
        setenv("TMPDIR", (mRoot / "tmp").c_str(), 1);
        setenv("LUMBREVALE_IDENTITY_POOL", "us-east-1:11111111-2222-4333-8444-555555555555", 1);
        setenv("LUMBREVALE_ACCOUNT_HOST", "https://accounts.test", 1);
        setenv("LUMBREVALE_API_KEY", "k3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk", 1);
        SetDocumentsDirectoryOverride((mRoot / "docs").string());
        InitFileSystem();
        // The fake clock and the time cache are given the same instant, one in milliseconds and
        // the other in seconds.
        UseFakeClock(1700000000000ull);
        SetTimeCache(1700000000u);
        InitEventManager();
        auto cloud = std::make_unique<CMemoryCloudService>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The fixture
        // only borrows the object from then on; http_ below works the same way.
        cloud_ = cloud.get();
        SetCloudService(std::move(cloud));
        auto http = std::make_unique<CRecordingHttpClient>();
        http_ = http.get();
        SetHttpClient(std::move(http));
        SetOnlineHost(&host_);
        ClearAccountRecord();
        ResetProfile();
        InitCloudCredentials();
        // Finishes the work queued so far before any service is created.
        DrainMainQueue();
        CGameServer::Create();
        CAccountManager::Create();
        CIAPManager::Create();
        InitCloudBackup();
        log_ = std::make_unique<CMessageLog>();
        // Watching a range relies on the message ids between these two constants being
        // consecutive.
        log_->Watch(kChannelGameServer, kMsgUserWritten, kMsgLoginDone);
        log_->Watch(kChannelAccountManager, kMsgAccountCreated, kMsgRestoredByCode);
        log_->Watch(kChannelStore, kMsgStoreReady, kMsgPurchaseResult);
        log_->Watch(kChannelCloudBackup, kMsgBackupFetched, kMsgBackupFetched);
        // Each cloud function has its own message id, counted up from kMsgCloudFunctionDone. The
        // range includes its end, hence the - 1.
        log_->Watch(kChannelCloudTransport, kMsgCloudFunctionDone, kMsgCloudFunctionDone + kCloudFunctionCount - 1);
    }

    // Undoes SetUp from the end: the log goes while the event manager still exists, and the
    // services go in reverse order of creation, before the backends they use.
    void TearDown() override {
        log_.reset();
        ReleaseCloudBackup();
        CIAPManager::Destroy();
        CAccountManager::Destroy();
        CGameServer::Destroy();
        ReleaseCloudCredentials();
        // Work left over from this test runs now and cannot leak into the next one.
        DrainMainQueue();
        ShutdownEventManager();
        SetCloudService(nullptr);
        SetHttpClient(nullptr);
        SetOnlineHost(nullptr);
        ClearAccountRecord();
        UseWallClock();
        SetDocumentsDirectoryOverride("");
        if (mOldTmp.empty()) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", mOldTmp.c_str(), 1);
        }
        unsetenv("LUMBREVALE_IDENTITY_POOL");
        unsetenv("LUMBREVALE_ACCOUNT_HOST");
        unsetenv("LUMBREVALE_API_KEY");
        std::filesystem::remove_all(mRoot);
    }

    // Runs main-queue work and message delivery until both are quiet.
    void Pump() {
        // Work can post messages and their handlers can queue more work, so one pass is not
        // enough. The number of rounds is fixed at eight; a longer chain would need another
        // Pump().
        for (int i = 0; i < 8; ++i) {
            DrainMainQueue();
            DispatchMessages(0.0f);
        }
    }

    // The function answers every call with {"statusCode": 200, "body": <body>}.
    void Answer(const std::string& function, const std::string& body) {
        // The body is captured by value because the function runs long after Answer() has
        // returned. It is pasted in unquoted, so it must be valid JSON itself: 1 gives a number,
        // [] an array.
        cloud_->functions[function] = [body](const std::string&, std::string* reply) {
            *reply = "{\"statusCode\":200,\"body\":" + body + "}";
            return true;
        };
    }

    // Payload of the last call of a function, parsed.
    Json::Value LastPayload(const std::string& function) const {
        // Stays a null value if the function was never called. Reading a member then gives 0 or an
        // empty string, so an expected 0 does not prove that a call was made.
        Json::Value value;
        for (const auto& call : cloud_->calls)
            if (call.function == function) {
                ParseJsonText(call.payload, &value);
            }
        return value;
    }

    std::filesystem::path mRoot;
    std::string mOldTmp;
    CMemoryCloudService* cloud_ = nullptr;
    CRecordingHttpClient* http_ = nullptr;
    CRecordingHost host_;
    std::unique_ptr<CMessageLog> log_;
};
