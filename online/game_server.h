// The game-server module: a new player id, logging in, cloud saves, the ranking,
// following, search, tips and tours, as cloud-function calls and object-store
// transfers. Every outcome is a message on channel 104.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/event_handler.h"
#include "protocol/cloud_protocol.h"

// Messages on channel 104 (slot 1 onwards as listed).
constexpr uint32_t kMsgUserWritten = 32780;       // ok
constexpr uint32_t kMsgNewUserId = 32781;         // new id, 0 = failure
constexpr uint32_t kMsgRankingLoaded = 32782;     // by coins, ok
constexpr uint32_t kMsgSaveDownloaded = 32783;    // ok
constexpr uint32_t kMsgSearchDone = 32784;        // ok
constexpr uint32_t kMsgFollowListLoaded = 32785;  // ok
constexpr uint32_t kMsgFollowDone = 32786;        // ok
constexpr uint32_t kMsgUnfollowDone = 32787;      // ok
constexpr uint32_t kMsgTipSent = 32788;           // ok
constexpr uint32_t kMsgTourSent = 32789;          // ok
constexpr uint32_t kMsgLoginDone = 32790;         // ok, server dtime

constexpr int kTextFollowLimit = 906;
constexpr int kTextUploadFailed = 891;

struct SUserEntry {
    char name[64];  // NUL-terminated; banned words masked except the player's own name
    int32_t level;
    int32_t coins;   // as sent by the server, minus one
    int32_t appeal;  // as sent by the server, minus one
    uint32_t userId;
    int32_t avatar;  // as sent by the server, minus one
};

class CGameServer : public CEventHandler {
public:
    static int Create();
    static void Destroy();
    static CGameServer* GetInstance();

    CGameServer();
    ~CGameServer() override;
    void OnEvent(SEventMessage* message) override;

    bool IsOnline(bool skipIdentityCheck) const;

    void RequestNewUserId();
    void RequestLogin();
    void UploadSave(const uint8_t* bytes, uint32_t length);
    void Follow(uint32_t target);
    void Unfollow(uint32_t target);
    void RequestFollowList(bool following);
    void RequestRanking(bool byCoins);
    void SearchUserById(uint32_t id);
    void SearchUserByName(const char* name);
    void SendTip(uint32_t target);
    void RequestTips();
    void SendTour(uint32_t target, uint32_t hours);
    void RequestTourOutcome();
    void RequestTourVisitors();

    void DownloadSave(uint32_t userId, bool restore);
    // The downloaded file (owned by the caller, delete[]), or null and length 0.
    uint8_t* ReadDownloadedSave(bool restore, uint32_t* length);
    // Reads the downloaded file and hands it to the save loader; false when none loads.
    bool LoadDownloadedSave(bool restore);

    bool IsFollowingListLoaded() const;
    bool IsFollowing(uint32_t userId) const;

    const std::vector<SUserEntry>& GetRanking() const { return mRanking; }
    const std::vector<SUserEntry>& GetSearchResults() const { return mSearchResults; }
    const std::vector<SUserEntry>& GetFollowing() const { return mFollowing; }
    const std::vector<SUserEntry>& GetFollowers() const { return mFollowers; }
    const std::vector<SUserEntry>& GetTourVisitors() const { return mTourVisitors; }
    // Once the player has been paid for them.
    void ClearTourVisitors() { mTourVisitors.clear(); }
    int32_t GetOwnRank() const { return mOwnRank; }
    uint32_t GetPendingTarget() const { return mPendingFollow; }

private:
    void OnUploadDone(bool ok);
    void OnReply(int kind, int32_t status);

    uint32_t mUploadPlaySeconds = 0;
    uint32_t mUploadLevel = 0;  // hotel level + 1
    uint32_t mUploadAppeal = 0;
    // The targets of the follow and the unfollow in flight: one of each at a time.
    uint32_t mPendingFollow = 0;
    uint32_t mPendingUnfollow = 0;
    std::vector<SUserEntry> mRanking;
    std::vector<SUserEntry> mSearchResults;
    std::vector<SUserEntry> mFollowing;
    std::vector<SUserEntry> mFollowers;
    std::vector<SUserEntry> mTourVisitors;
    int32_t mOwnRank = 0;
    bool mFollowingLoadedOnce = false;
};
