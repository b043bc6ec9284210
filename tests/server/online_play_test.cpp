// Two games play online through lumbrevale-server: the real online modules over the
// real curl layer, each game with its own data folder, taking turns in this process.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/launch_url.h"
#include "gamedata/tour_record.h"
#include "online/account_request.h"
#include "online/object_store.h"
#include "platform/curl/curl_transfer.h"
#include "server/game_client.h"
#include "server/server_process.h"

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class OnlinePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumbrevale-online-play-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mRoot = pattern;
        server_ = std::make_unique<CServerProcess>((mRoot / "server").string());
        ASSERT_TRUE(server_->Start());
        InitEventManager();
    }

    void TearDown() override {
        for (auto& client : clients_) client->Deactivate();
        clients_.clear();
        ShutdownEventManager();
        server_.reset();
        unsetenv("TMPDIR");
        std::filesystem::remove_all(mRoot);
    }

    CGameClient& NewClient(const std::string& name) {
        clients_.push_back(std::make_unique<CGameClient>(mRoot, name));
        return *clients_.back();
    }

    // Makes this client the running game; the others stop.
    void Play(CGameClient& client) {
        for (auto& other : clients_) other->Deactivate();
        ASSERT_TRUE(client.Activate(server_->GameSettings()));
    }

    // A new player as the title screen makes one: a user id from the server, then a name.
    uint32_t CreatePlayer(CGameClient& client, const char* name, uint32_t avatar) {
        Play(client);
        ResetProfile();
        SetPlayerName(name);
        SetAvatarId(avatar);
        CAccountManager::GetInstance()->RequestNewUserId();
        EXPECT_TRUE(PumpUntil([&] { return CountMessages(client, kMsgAccountCreated) == 1; }));
        EXPECT_EQ(1u, client.log->Of(kMsgAccountCreated)[0].a2);
        return GetAccountUserId();
    }

    // What the save writer does after writing save.dat: the same bytes go to the cloud.
    bool UploadHotel(CGameClient& client, const std::vector<uint8_t>& bytes, uint32_t playSeconds) {
        while (GetPlaySeconds() < playSeconds) AddPlaySecond();
        client.log->entries.clear();
        CGameServer::GetInstance()->UploadSave(bytes.data(), static_cast<uint32_t>(bytes.size()));
        if (!PumpUntil([&] { return CountMessages(client, kMsgUserWritten) == 1; })) return false;
        return client.log->Of(kMsgUserWritten)[0].a1 == 1;
    }

    // Sends one request and waits for its one answer on channel 104.
    bool Ask(CGameClient& client, uint32_t message, const std::function<void()>& request) {
        client.log->entries.clear();
        request();
        if (!PumpUntil([&] { return CountMessages(client, message) == 1; })) return false;
        const SLoggedMessage answer = client.log->Of(message)[0];
        return (message == kMsgRankingLoaded ? answer.a2 : answer.a1) == 1;
    }

    // Waits for the answer on channel 102 or 109 and gives its first argument.
    static uint32_t AwaitCode(CGameClient& client, uint32_t message, size_t nth = 1) {
        if (!PumpUntil([&] { return CountMessages(client, message) >= nth; })) return 0xFFFFFFFFu;
        return client.log->Of(message)[nth - 1].a1;
    }

    // The status of the account backup the server keeps for this install.
    long BackupStatus() {
        SCurlTransfer transfer;
        transfer.method = "GET";
        transfer.url = server_->GameSettings()["LUMBREVALE_BACKUP_URL"] + "/" + kBackupRecordName;
        transfer.headers = GetCloudService()->GetCallerHeaders();
        return PerformCurlTransfer(transfer).status;
    }

    static bool Lists(const std::vector<SUserEntry>& list, uint32_t userId, const char* name) {
        for (const SUserEntry& entry : list)
            if (entry.userId == userId && std::string(entry.name) == name) return true;
        return false;
    }

    std::filesystem::path mRoot;
    std::unique_ptr<CServerProcess> server_;
    std::vector<std::unique_ptr<CGameClient>> clients_;
};

TEST_F(OnlinePlayTest, TwoPlayersFollowVisitTipAndTourAndTheServerKeepsItAcrossARestart) {
    EXPECT_EQ(0u, server_->ListeningLine().rfind("listening on http://127.0.0.1:", 0));
    const std::vector<uint8_t> annHotel = ReadFile(std::string(getenv("LUMBREVALE_BUNDLE")) + "/Data/m10.bin");
    ASSERT_GT(annHotel.size(), 1000u);
    const std::vector<uint8_t> bobHotel = {'b', 'o', 'b', 0, 1, 2, 3};

    CGameClient& ann = NewClient("ann");
    CGameClient& bob = NewClient("bob");
    const uint32_t annId = CreatePlayer(ann, "Ann", 3);
    ASSERT_NE(0u, annId);
    ASSERT_TRUE(UploadHotel(ann, annHotel, 120));
    const uint32_t bobId = CreatePlayer(bob, "Bob", 5);
    ASSERT_NE(0u, bobId);
    ASSERT_NE(annId, bobId);
    ASSERT_TRUE(UploadHotel(bob, bobHotel, 60));
    std::ofstream(bob.Documents() / "save.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bobHotel.data()), static_cast<std::streamsize>(bobHotel.size()));

    // Bob finds Ann, follows her, sees both in the ranking, tips her and sends a tour.
    CGameServer* game = CGameServer::GetInstance();
    ASSERT_TRUE(Ask(bob, kMsgSearchDone, [&] { game->SearchUserByName("ann"); }));
    ASSERT_TRUE(Lists(game->GetSearchResults(), annId, "Ann"));
    ASSERT_TRUE(Ask(bob, kMsgFollowDone, [&] { game->Follow(annId); }));
    ASSERT_TRUE(Ask(bob, kMsgFollowListLoaded, [&] { game->RequestFollowList(true); }));
    EXPECT_TRUE(Lists(game->GetFollowing(), annId, "Ann"));
    ASSERT_TRUE(Ask(bob, kMsgRankingLoaded, [&] { game->RequestRanking(true); }));
    EXPECT_TRUE(Lists(game->GetRanking(), annId, "Ann"));
    EXPECT_TRUE(Lists(game->GetRanking(), bobId, "Bob"));
    EXPECT_EQ(2, game->GetOwnRank());  // equal coins: the older player ranks first
    ASSERT_TRUE(Ask(bob, kMsgTipSent, [&] { game->SendTip(annId); }));
    ResetTourRecord();
    StartTour(annId, "Ann", 1, 2, 3);
    ASSERT_TRUE(Ask(bob, kMsgTourSent, [&] { game->SendTour(annId, 2); }));

    // Bob visits Ann's hotel: it arrives whole in the visit file; his own save is untouched.
    ASSERT_TRUE(Ask(bob, kMsgSaveDownloaded, [&] { game->DownloadSave(annId, false); }));
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> visited(game->ReadDownloadedSave(false, &length));
    ASSERT_NE(nullptr, visited);
    EXPECT_EQ(annHotel, std::vector<uint8_t>(visited.get(), visited.get() + length));
    EXPECT_EQ(bobHotel, ReadFile(bob.Documents() / "save.dat"));

    // The tour has not reached Ann yet.
    game->RequestTourOutcome();
    PumpUntil([] { return !IsCloudFunctionBusy(kCloudUpdateTour); });
    EXPECT_FALSE(IsTourSuccess());

    // Ann sees her follower, the tip and the touring visitor.
    Play(ann);
    game = CGameServer::GetInstance();
    ASSERT_TRUE(Ask(ann, kMsgFollowListLoaded, [&] { game->RequestFollowList(false); }));
    EXPECT_TRUE(Lists(game->GetFollowers(), bobId, "Bob"));
    game->RequestTips();
    ASSERT_TRUE(PumpUntil([&] { return !ann.host.tips.empty(); }));
    EXPECT_EQ("Bob", ann.host.tips[0].first);
    EXPECT_EQ(5, ann.host.tips[0].second);
    game->RequestTourVisitors();
    ASSERT_TRUE(PumpUntil([&] { return !game->GetTourVisitors().empty(); }));
    EXPECT_EQ(bobId, game->GetTourVisitors()[0].userId);
    EXPECT_EQ(5, game->GetTourVisitors()[0].avatar);
    // Each tip and visit is handed out once.
    ann.host.tips.clear();
    game->RequestTips();
    PumpUntil([] { return !IsCloudFunctionBusy(kCloudGetTips); });
    EXPECT_TRUE(ann.host.tips.empty());

    // Back in Bob's game the tour has succeeded.
    Play(bob);
    game = CGameServer::GetInstance();
    game->RequestTourOutcome();
    ASSERT_TRUE(PumpUntil([] { return IsTourSuccess(); }));

    // A restart keeps players, follows and hotels.
    server_->Stop();
    ASSERT_TRUE(server_->Start());
    Play(bob);
    game = CGameServer::GetInstance();
    ASSERT_TRUE(Ask(bob, kMsgLoginDone, [&] { game->RequestLogin(); }));
    EXPECT_EQ(60u, bob.log->Of(kMsgLoginDone)[0].a2);
    ASSERT_TRUE(Ask(bob, kMsgFollowListLoaded, [&] { game->RequestFollowList(true); }));
    EXPECT_TRUE(Lists(game->GetFollowing(), annId, "Ann"));
    ASSERT_TRUE(Ask(bob, kMsgRankingLoaded, [&] { game->RequestRanking(false); }));
    EXPECT_TRUE(Lists(game->GetRanking(), annId, "Ann"));
    ASSERT_TRUE(Ask(bob, kMsgSaveDownloaded, [&] { game->DownloadSave(annId, false); }));
    visited.reset(game->ReadDownloadedSave(false, &length));
    ASSERT_NE(nullptr, visited);
    EXPECT_EQ(annHotel.size(), length);
}

TEST_F(OnlinePlayTest, ASecuredAccountIsRescuedOnAFreshInstallAndItsBackupRestored) {
    const char* email = "cleo@example.org";
    CGameClient& phone = NewClient("phone");
    const uint32_t cleoId = CreatePlayer(phone, "Cleo", 2);
    ASSERT_NE(0u, cleoId);
    ASSERT_TRUE(UploadHotel(phone, {1, 2, 3}, 300));
    // A user written on the server is backed up there.
    ASSERT_TRUE(PumpUntil([&] { return BackupStatus() == 200; }));

    // Securing: the code goes to the server's outbox, and comes back as the mail's link.
    CAccountManager* accounts = CAccountManager::GetInstance();
    accounts->RequestSecureCode(kAccountIdEmail, email, false);
    ASSERT_EQ(0u, AwaitCode(phone, kMsgSecureResult));
    EXPECT_EQ(static_cast<uint32_t>(kAccountEmailPending), GetAccountSecureState());
    const std::string secureCode = server_->LastCodeFor(email);
    ASSERT_EQ(6u, secureCode.size());
    SetLaunchUrl("action", "secure_account", ("otp=" + secureCode).c_str());
    accounts->HandleLaunchUrl();
    ASSERT_EQ(0u, AwaitCode(phone, kMsgSecureResult, 2));
    EXPECT_TRUE(IsAccountSecured());

    // acct.bin lost on the same install: the backup brings the account back.
    phone.Deactivate();
    std::filesystem::remove(phone.Documents() / kAccountFileName);
    Play(phone);
    ASSERT_EQ(0u, GetAccountUserId());
    ASSERT_TRUE(DownloadAccountBackup());
    ASSERT_EQ(1u, AwaitCode(phone, kMsgBackupFetched));
    EXPECT_EQ(cleoId, GetAccountUserId());
    EXPECT_EQ(0u, GetAccountSaveRevision());

    // A fresh install has no backup of its own; it rescues the account with a code.
    CGameClient& tablet = NewClient("tablet");
    Play(tablet);
    ASSERT_TRUE(DownloadAccountBackup());
    ASSERT_EQ(0u, AwaitCode(tablet, kMsgBackupFetched));
    accounts = CAccountManager::GetInstance();
    accounts->RequestRescueCode(kAccountIdEmail, email);
    ASSERT_EQ(0u, AwaitCode(tablet, kMsgRescueRequested));
    const std::string rescueCode = server_->LastCodeFor(email);
    ASSERT_EQ(6u, rescueCode.size());
    accounts->ConfirmRescueCode("wrong");  // refused; the rescue stays pending
    ASSERT_TRUE(PumpUntil([&] { return !tablet.host.errorCodes.empty(); }));
    EXPECT_EQ(kAccountReplyQuery, tablet.host.errorCodes[0]);
    EXPECT_EQ(0u, GetAccountUserId());
    accounts->ConfirmRescueCode(rescueCode.c_str());
    ASSERT_EQ(0u, AwaitCode(tablet, kMsgRestoredByCode));
    EXPECT_EQ(cleoId, GetAccountUserId());
    EXPECT_TRUE(IsAccountSecured());

    // The account is the tablet's now: it logs in, and its backup is the tablet's to fetch.
    ASSERT_TRUE(Ask(tablet, kMsgLoginDone, [] { CGameServer::GetInstance()->RequestLogin(); }));
    EXPECT_EQ(300u, tablet.log->Of(kMsgLoginDone)[0].a2);
    ASSERT_TRUE(UploadHotel(tablet, {4, 5, 6}, 301));
    ASSERT_TRUE(PumpUntil([&] { return BackupStatus() == 200; }));
    PumpUntil([] { return false; }, 0.2);  // lets the backup of the secured record finish
    // The phone can no longer write as Cleo.
    Play(phone);
    EXPECT_FALSE(UploadHotel(phone, {9}, 400));

    // After a restart the tablet still finds the account from the backup alone.
    server_->Stop();
    ASSERT_TRUE(server_->Start());
    tablet.Deactivate();
    std::filesystem::remove(tablet.Documents() / kAccountFileName);
    Play(tablet);
    ASSERT_TRUE(DownloadAccountBackup());
    ASSERT_EQ(1u, AwaitCode(tablet, kMsgBackupFetched));
    EXPECT_EQ(cleoId, GetAccountUserId());
    EXPECT_TRUE(IsAccountSecured());
    ASSERT_TRUE(Ask(tablet, kMsgLoginDone, [] { CGameServer::GetInstance()->RequestLogin(); }));
}

}  // namespace
