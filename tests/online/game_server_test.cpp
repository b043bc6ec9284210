/*
 * Tests of the CGameServer singleton against the in-memory cloud, with no network. A test first
 * scripts function replies or stored objects, then makes a request and calls Pump(), which runs
 * the answer through the main queue and delivers the resulting messages. After that it compares
 * three records: the message log, the state kept by the server, and the calls and payloads the
 * cloud received. Setting holdAnswers keeps requests in flight until RunHeld(), which is how
 * overlapping requests are staged. The storage key test at the end needs none of this and runs
 * without the fixture.
 */
#include "online/game_server.h"

#include <fstream>
#include <memory>

#include "online/object_store.h"
#include "online_fixture.h"

namespace {

class GameServerTest : public OnlineTest {
protected:
    // The base SetUp clears the account record and creates the singleton, so the user id and the
    // instance can only be set after it has run.
    void SetUp() override {
        OnlineTest::SetUp();
        SetAccountUserId(1234567);
        server_ = CGameServer::GetInstance();
    }
    CGameServer* server_ = nullptr;
};

// An empty array and a lone null both count as a good login with dtime 0 and no ban. A negative
// dtime, a second element or an object in place of the array fails the login, which reports a1 = 0
// and a2 = 0.
TEST_F(GameServerTest, LoginReplies) {
    struct Case {
        const char* body;
        uint32_t ok;
        uint32_t dtime;
        bool banned;
    };
    const Case cases[] = {
        {"[]", 1, 0, false},
        {"[null]", 1, 0, false},
        {"[{\"dtime\":5000,\"ban\":1}]", 1, 5000, true},
        {"[{\"dtime\":77,\"ban\":0}]", 1, 77, false},
        {"[{\"dtime\":-1}]", 0, 0, false},
        {"[null, null]", 0, 0, false},
        {"{}", 0, 0, false},
    };
    for (const Case& c : cases) {
        // The ban flag outlives a request, so without this reset the third case's ban could show
        // up in the cases after it.
        SetAccountBanned(false);
        // Emptied each round so that the count of one below refers to this case alone.
        log_->entries.clear();
        Answer("brisklume_get_user", c.body);
        server_->RequestLogin();
        Pump();
        const auto done = log_->Of(kMsgLoginDone);
        ASSERT_EQ(1u, done.size()) << c.body;
        EXPECT_EQ(c.ok, done[0].a1) << c.body;
        EXPECT_EQ(c.dtime, done[0].a2) << c.body;
        EXPECT_EQ(c.banned, IsAccountBanned()) << c.body;
    }
    // This compares the digits only: asString() gives the same text for a JSON number as for a
    // JSON string.
    EXPECT_EQ("1234567", LastPayload("brisklume_get_user")["id"].asString());
}

// Of the five elements only "c" and "me" survive; the bare 7 is dropped too, because it is not an
// object.
TEST_F(GameServerTest, RankingKeepsOnlyCompleteEntriesAndCountsOwnRankAmongThem) {
    Answer("qzv2_get_ranking",
           "[{\"pname\":\"a\",\"user_id\":1,\"avatar\":3,\"lv\":2},"             // no coin: skipped
           "{\"pname\":\"b\",\"user_id\":2,\"avatar\":1,\"lv\":-4,\"coin\":9},"  // negative level: skipped
           "{\"pname\":\"c\",\"user_id\":3,\"avatar\":1,\"lv\":4,\"coin\":901},"
           "7,"
           "{\"pname\":\"me\",\"user_id\":1234567,\"avatar\":5,\"lv\":8,\"coin\":51}]");
    server_->RequestRanking(true);
    Pump();
    const auto done = log_->Of(kMsgRankingLoaded);
    ASSERT_EQ(1u, done.size());
    EXPECT_EQ(1u, done[0].a1);
    EXPECT_EQ(1u, done[0].a2);
    const auto& ranking = server_->GetRanking();
    ASSERT_EQ(2u, ranking.size());
    // The reply carries coin and avatar one higher than the values kept: 901 becomes 900 and
    // avatar 1 becomes 0.
    EXPECT_EQ(900, ranking[0].coins);
    EXPECT_EQ(0, ranking[0].avatar);
    EXPECT_STREQ("me", ranking[1].name);
    // Rank is counted from 1 over the kept entries. "me" is fifth in the reply but second after
    // the skips, so the answer is 2.
    EXPECT_EQ(2, server_->GetOwnRank());
    const Json::Value payload = LastPayload("qzv2_get_ranking");
    EXPECT_EQ(1000, payload["lang"].asInt());
    EXPECT_EQ(1, payload["coin"].asInt());
}

// The long name is 62 + 2 = 64 bytes. A cut after 63 bytes would leave the lone lead byte C3, so
// the whole character has to go and 62 bytes remain.
TEST_F(GameServerTest, FollowListSkipsBannedAndCutsLongNamesAtACharacter) {
    const std::string longName = std::string(62, 'x') + "\xC3\xA9";  // the 2-byte character would end at byte 64
    Answer("brisklume_get_follow", "[{\"pname\":\"" + longName +
                                       "\",\"user_id\":8,\"avatar\":1,\"lv\":1},"
                                       "{\"pname\":\"z\",\"user_id\":9,\"avatar\":1,\"lv\":1,\"ban\":1}]");
    server_->RequestFollowList(true);
    Pump();
    ASSERT_EQ(1u, server_->GetFollowing().size());
    EXPECT_EQ(std::string(62, 'x'), server_->GetFollowing()[0].name);
    EXPECT_TRUE(server_->IsFollowingListLoaded());
    EXPECT_EQ(1, LastPayload("brisklume_get_follow")["following"].asInt());
}

TEST_F(GameServerTest, FollowAppendsPendingTargetAndThe51stIsRefused) {
    Answer("brisklume_follow", "1");
    // Holding the answer keeps the follow of 10 pending, so the follow of 11 meets a request still
    // in flight.
    cloud_->holdAnswers = true;
    server_->Follow(10);
    server_->Follow(11);  // one follow at a time: answered now as not done
    // Only the refusal of 11 can arrive here, since the answer for 10 is still held. That is why
    // the first logged message has a1 = 0 and the success comes second.
    Pump();
    EXPECT_EQ(10u, server_->GetPendingTarget());
    EXPECT_EQ(1u, cloud_->CountCalls("brisklume_follow"));
    ASSERT_EQ(1u, log_->Of(kMsgFollowDone).size());
    EXPECT_EQ(0u, log_->Of(kMsgFollowDone)[0].a1);
    cloud_->RunHeld();
    Pump();
    EXPECT_TRUE(server_->IsFollowing(10));
    EXPECT_FALSE(server_->IsFollowing(11));
    ASSERT_EQ(2u, log_->Of(kMsgFollowDone).size());
    EXPECT_EQ(1u, log_->Of(kMsgFollowDone)[1].a1);
    EXPECT_EQ(0u, server_->GetPendingTarget());
    // Answers must flow again before the loop, or the list would stop growing and the loop would
    // not end.
    cloud_->holdAnswers = false;
    // Target 10 already holds one place, so the loop adds kMaxFollowing - 1 more. Starting at 100
    // keeps the new ids clear of 10 and 11.
    for (uint32_t target = 100; server_->GetFollowing().size() < kMaxFollowing; ++target) {
        server_->Follow(target);
        Pump();
    }
    log_->entries.clear();
    // An unchanged call count afterwards shows that the full list is noticed locally, before
    // anything is sent.
    const size_t sent = cloud_->calls.size();
    server_->Follow(999);
    Pump();
    EXPECT_EQ(sent, cloud_->calls.size());
    ASSERT_EQ(1u, log_->Of(kMsgFollowDone).size());
    EXPECT_EQ(0u, log_->Of(kMsgFollowDone)[0].a1);
    ASSERT_FALSE(host_.messages.empty());
    EXPECT_EQ(std::make_pair(906, 50), host_.messages.back());

    // 11 was refused earlier and is not in the list, yet the request is still sent. Unfollowing
    // uses the same cloud function as following, told apart by delete_follow.
    server_->Unfollow(11);
    Pump();
    EXPECT_FALSE(server_->IsFollowing(11));
    EXPECT_EQ(1, LastPayload("brisklume_follow")["delete_follow"].asInt());
}

TEST_F(GameServerTest, UploadStoresTheSaveThenWritesTheUser) {
    Answer("qzv2_write_user", "1");
    // These 600 play seconds come back twice below, as the account's save revision and as dtime in
    // the user record.
    for (int i = 0; i < 600; ++i) AddPlaySecond();
    host_.appeal = 41;
    const uint8_t save[] = {1, 2, 3, 4};
    server_->UploadSave(save, sizeof save);
    Pump();
    // User id 1234567 is padded to nine digits and split in threes: 001/234/567.
    const std::string object = std::string(kStorageBucket) + "/v02/001/234/567.dat";
    ASSERT_EQ(1u, cloud_->objects.count(object));
    EXPECT_EQ(4u, cloud_->objects[object].size());
    EXPECT_EQ("binary/octet-stream", cloud_->contentTypes[object]);
    EXPECT_EQ(600u, GetAccountSaveRevision());
    const Json::Value user = LastPayload("qzv2_write_user");
    EXPECT_EQ(5001, user["coin"].asInt());
    EXPECT_EQ(31, user["diamond"].asInt());
    // The record is written one above the real value, the reverse of what reading a ranking does:
    // the host's appeal of 41 is sent as 42.
    EXPECT_EQ(42, user["appeal"].asInt());
    EXPECT_EQ(1, user["lv"].asInt());
    EXPECT_EQ(600, user["dtime"].asInt());
    EXPECT_EQ(1000, user["lang"].asInt());
    ASSERT_EQ(1u, log_->Of(kMsgUserWritten).size());
    EXPECT_EQ(1u, log_->Of(kMsgUserWritten)[0].a1);

    // Play seconds below the synced revision are refused without a transfer.
    SetAccountSaveRevision(601);
    // The first upload left its object here, so it has to go before an empty store can prove that
    // nothing was transferred.
    cloud_->objects.clear();
    server_->UploadSave(save, sizeof save);
    Pump();
    EXPECT_TRUE(cloud_->objects.empty());
    // The log still holds the first upload's success, so the refusal is the last entry, not the
    // first.
    EXPECT_EQ(0u, log_->Of(kMsgUserWritten).back().a1);
}

TEST_F(GameServerTest, FailedUploadShowsMessageAndReportsNotWritten) {
    cloud_->failTransfers = true;
    AddPlaySecond();
    const uint8_t save[] = {9};
    server_->UploadSave(save, sizeof save);
    Pump();
    // The user record is written only after the save has been stored, so a failed transfer must
    // not reach this function.
    EXPECT_EQ(0u, cloud_->CountCalls("qzv2_write_user"));
    ASSERT_EQ(1u, log_->Of(kMsgUserWritten).size());
    EXPECT_EQ(0u, log_->Of(kMsgUserWritten)[0].a1);
    ASSERT_EQ(1u, host_.messages.size());
    EXPECT_EQ(891, host_.messages[0].first);
    EXPECT_EQ(1u, GetAccountSaveRevision());
}

TEST_F(GameServerTest, FailedDownloadKeepsTheEarlierVisitFile) {
    // Starts at a nonzero value so that the 0 expected below must have been written by the call.
    uint32_t length = 7;
    EXPECT_EQ(nullptr, server_->ReadDownloadedSave(false, &length));
    EXPECT_EQ(0u, length);
    cloud_->objects[std::string(kStorageBucket) + "/" + MakeStorageKey(42)] = {5, 6, 7};
    server_->DownloadSave(42, false);
    Pump();
    server_->DownloadSave(43, false);  // no such object
    Pump();
    const auto done = log_->Of(kMsgSaveDownloaded);
    ASSERT_EQ(2u, done.size());
    EXPECT_EQ(1u, done[0].a1);
    EXPECT_EQ(0u, done[1].a1);
    // The failed download of 43 came last, yet the bytes are still those of 42: a failure must not
    // empty or replace the file.
    uint8_t* bytes = server_->ReadDownloadedSave(false, &length);
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ(3u, length);
    EXPECT_EQ(7, bytes[2]);
    // ReadDownloadedSave hands over a new[] array that the caller has to free.
    delete[] bytes;
    // The flag selects separate files. Both downloads passed false, so there is still nothing to
    // read for true.
    EXPECT_EQ(nullptr, server_->ReadDownloadedSave(true, &length));
}

TEST_F(GameServerTest, RefusedRequestsAnswerAtOnceWithoutSending) {
    // Replaces the id given in SetUp. With user id 0 there is no account to act for, and each
    // request below must stop before the cloud.
    SetAccountUserId(0);
    server_->RequestLogin();
    server_->Follow(5);
    server_->Unfollow(5);
    server_->RequestFollowList(false);
    server_->SendTip(5);
    server_->SendTour(5, 4);
    server_->RequestTourOutcome();
    server_->RequestTourVisitors();
    Pump();
    EXPECT_TRUE(cloud_->calls.empty());
    // Six of the eight requests must each report failure exactly once, so that a caller waiting
    // for the message is released. The two tour queries are checked only for sending nothing.
    for (uint32_t id :
         {kMsgLoginDone, kMsgFollowDone, kMsgUnfollowDone, kMsgFollowListLoaded, kMsgTipSent, kMsgTourSent}) {
        ASSERT_EQ(1u, log_->Of(id).size()) << id;
        EXPECT_EQ(0u, log_->Of(id)[0].a1) << id;
    }
}

// A search replaces one still in flight: the one answer shows the last query's results.
TEST_F(GameServerTest, SearchResultsAreThoseOfTheLastQuery) {
    // The reply repeats the name it was asked for, so the result shows which query produced it. A
    // search by id has no name in its payload and gets "by id".
    cloud_->functions["brisklume_get_user"] = [](const std::string& payload, std::string* reply) {
        Json::Value query;
        ParseJsonText(payload, &query);
        const std::string name = query.isMember("name") ? query["name"].asString() : "by id";
        *reply = "{\"statusCode\":200,\"body\":[{\"pname\":\"" + name + "\",\"user_id\":7,\"avatar\":1,\"lv\":1}]}";
        return true;
    };
    // Both searches have to be in flight together; answered one by one, each would produce its own
    // message.
    cloud_->holdAnswers = true;
    server_->SearchUserById(7);
    server_->SearchUserByName("carol");
    cloud_->RunHeld();
    Pump();
    ASSERT_EQ(1u, log_->Of(kMsgSearchDone).size());
    EXPECT_EQ(1u, log_->Of(kMsgSearchDone)[0].a1);
    ASSERT_EQ(1u, server_->GetSearchResults().size());
    EXPECT_STREQ("carol", server_->GetSearchResults()[0].name);
}

// Two quick visits: the visit file holds the hotel asked for last, announced once, even
// though the earlier download finished too.
TEST_F(GameServerTest, QuickVisitsLoadTheHotelAskedForLast) {
    // The two saves differ only in their second byte, 2 for user 42 and 3 for user 43, which tells
    // below whose save was kept.
    cloud_->objects[std::string(kStorageBucket) + "/" + MakeStorageKey(42)] = {4, 2};
    cloud_->objects[std::string(kStorageBucket) + "/" + MakeStorageKey(43)] = {4, 3};
    cloud_->holdAnswers = true;
    server_->DownloadSave(42, false);
    server_->DownloadSave(43, false);
    cloud_->RunHeld();
    Pump();
    const auto done = log_->Of(kMsgSaveDownloaded);
    ASSERT_EQ(1u, done.size());
    EXPECT_EQ(1u, done[0].a1);
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> bytes(server_->ReadDownloadedSave(false, &length));
    ASSERT_EQ(2u, length);
    EXPECT_EQ(3, bytes[1]);
}

// Groups are padded to three digits but the first is not cut to three: 4294967295 gives 4294, 967
// and 295. Ids above 999,999,999 therefore get a longer key instead of sharing one with a smaller
// id.
TEST(StorageKey, ThreeGroupsOfThreeDigits) {
    EXPECT_EQ("v02/000/000/000.dat", MakeStorageKey(0));
    EXPECT_EQ("v02/999/999/999.dat", MakeStorageKey(999999999));
    EXPECT_EQ("v02/001/234/567.dat", MakeStorageKey(1234567));
    EXPECT_EQ("v02/4294/967/295.dat", MakeStorageKey(4294967295u));
}

}  // namespace
