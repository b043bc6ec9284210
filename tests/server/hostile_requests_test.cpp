// Requests no game sends: acting as another player, no or a wrong secret, bodies too
// large, text that is not JSON, names the game would never send, keys outside the
// store, and more requests than a player makes. The server refuses each one.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/cloud.h"
#include "platform/curl/curl_transfer.h"
#include "protocol/cloud_protocol.h"
#include "protocol/json_text.h"
#include "server/server_process.h"

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Gives each test a new server and two players. The tests mix one player's headers with the
// other's id to see which of the two the server goes by.
class HostileRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique suffix over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lumbrevale-hostile-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mRoot = pattern;
        server_ = std::make_unique<CServerProcess>((mRoot / "server").string());
        ASSERT_TRUE(server_->Start());
        // Must be filled before NewPlayer runs, which reads its addresses from here.
        settings_ = server_->GameSettings();
        ann_ = NewPlayer("ann", &annId_);
        bob_ = NewPlayer("bob", &bobId_);
        // Zero is what NewPlayer reports when the server's reply does not parse, so the tests can
        // rely on real ids.
        ASSERT_NE(0u, annId_);
        ASSERT_NE(0u, bobId_);
    }
    void TearDown() override {
        // The server's data folder lies under mRoot, so the server goes before the folder is
        // removed.
        server_.reset();
        std::filesystem::remove_all(mRoot);
    }

    // An install's identity as the game gets it, and a user made for it.
    Headers NewPlayer(const std::string& name, uint32_t* userId) {
        // A state folder for each name keeps the two installs' identities apart.
        const std::filesystem::path state = mRoot / name;
        std::filesystem::create_directories(state);
        auto cloud = CreateCurlCloudService({settings_.at("LUMBREVALE_FUNCTIONS_URL"), "",
                                             settings_.at("LUMBREVALE_IDENTITY_POOL"), state.string(),
                                             settings_.at("LUMBREVALE_IDENTITY_URL")});
        std::atomic<bool> answered{false};
        cloud->GetIdentityId([&](bool, const std::string&) { answered = true; });
        // Waits at most 1000 * 5 ms = 5 seconds. Running out of time is not reported here; the
        // code goes on with whatever headers the service has.
        for (int i = 0; i < 1000 && !answered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Headers headers = cloud->GetCallerHeaders();
        Json::Value reply;
        const SCurlResult made = Call(headers, kFunctionNewId, "{\"game_id\":\"qz\"}");
        *userId = ParseJsonText(made.body, &reply) ? reply["body"].asUInt() : 0;
        return headers;
    }

    // Adds no headers of its own, so a test decides exactly what identity, secret or key the
    // server sees.
    SCurlResult Send(const char* method, const std::string& url, const Headers& headers, const std::string& body) {
        SCurlTransfer transfer;
        transfer.method = method;
        transfer.url = url;
        transfer.headers = headers;
        transfer.body = body;
        return PerformCurlTransfer(transfer);
    }
    SCurlResult Call(const Headers& headers, const std::string& function, const std::string& body) {
        return Send("POST", settings_.at("LUMBREVALE_FUNCTIONS_URL") + "/" + function, headers, body);
    }
    // The functions take ids as JSON strings, so 7 becomes "7" with its quotes. The account
    // service requests below send the bare number instead.
    static std::string Id(uint32_t id) { return "\"" + std::to_string(id) + "\""; }
    std::string WriteUser(uint32_t id, const std::string& nameJson) const {
        return "{\"game_id\":\"qz\",\"id\":" + Id(id) +
               ",\"coin\":1,\"lv\":1,\"avatar\":1,\"appeal\":1,\"name\":" + nameJson +
               ",\"lang\":1000,\"dtime\":5,\"diamond\":1}";
    }

    std::filesystem::path mRoot;
    std::unique_ptr<CServerProcess> server_;
    std::map<std::string, std::string> settings_;
    // The tests rely on the order of these headers: entry 0 alone is not enough to be let in, and
    // entry 1 holds the secret.
    Headers ann_;
    Headers bob_;
    uint32_t annId_ = 0;
    uint32_t bobId_ = 0;
};

TEST_F(HostileRequestsTest, NoPlayerActsAsAnother) {
    // Shows that the server accepts this body from its owner, so the 403 for the same kind of body
    // below comes from the sender. It also gives Ann a stored user.
    ASSERT_EQ(200, Call(ann_, kFunctionWriteUser, WriteUser(annId_, "\"Ann\"")).status);
    struct Case {
        const char* what;
        std::string function;
        std::string body;
    };
    const Case cases[] = {
        {"write another's user", kFunctionWriteUser, WriteUser(annId_, "\"Bob\"")},
        {"follow as another", kFunctionFollow,
         "{\"game_id\":\"qz\",\"id\":" + Id(annId_) + ",\"target_id\":" + Id(bobId_) + "}"},
        {"read another's follows", kFunctionGetFollow, "{\"game_id\":\"qz\",\"id\":" + Id(annId_) + "}"},
        {"tip as another", kFunctionWriteTip,
         "{\"game_id\":\"qz\",\"src_id\":" + Id(annId_) + ",\"target_id\":" + Id(bobId_) +
             ",\"avatar\":1,\"name\":\"x\"}"},
        {"tour as another", kFunctionWriteTour,
         "{\"game_id\":\"qz\",\"src_id\":" + Id(annId_) + ",\"target_id\":" + Id(bobId_) +
             ",\"lv\":1,\"avatar\":1,\"name\":\"x\",\"duration\":2}"},
        {"take another's tour visitors", kFunctionFetchTours, "{\"game_id\":\"qz\",\"user_id\":" + Id(annId_) + "}"},
    };
    // Every body names Ann as the acting user while the headers are Bob's. The expected answer is
    // 403, not 401: Bob is known, but not allowed to do this.
    for (const Case& c : cases) EXPECT_EQ(403, Call(bob_, c.function, c.body).status) << c.what;

    const std::string store = settings_.at("LUMBREVALE_STORE_URL") + "/" + kStorageBucket + "/";
    EXPECT_EQ(403, Send("PUT", store + MakeStorageKey(annId_), bob_, "not Ann's hotel").status);
    EXPECT_EQ(200, Send("PUT", store + MakeStorageKey(bobId_), bob_, "Bob's hotel").status);
    EXPECT_EQ("Bob's hotel", Send("GET", store + MakeStorageKey(bobId_), ann_, "").body);  // visiting is open

    // Ann's account record is Ann's: Bob can neither store one for her nor read hers.
    std::string record(2 * kBackupRecordBytes, '0');
    const std::string littleEndianId = [&] {
        // Eight hex digits and the terminator. The lowest byte comes first, so id 258 (0x00000102)
        // is written as "02010000".
        char hex[9];
        const uint32_t id = annId_;
        std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", id & 255, (id >> 8) & 255, (id >> 16) & 255, id >> 24);
        return std::string(hex);
    }();
    // The record is hex text with two characters to a byte, so the byte offset is doubled and the
    // four-byte id takes 8 characters. Replacing 8 with 8 keeps the record's length.
    record.replace(2 * kBackupUserIdOffset, 8, littleEndianId);
    const std::string backup = settings_.at("LUMBREVALE_BACKUP_URL") + "/" + kBackupRecordName;
    const std::string body = "{\"type\":\"save_data\",\"fields\":{\"data\":\"" + record + "\"}}";
    // Bob tries before Ann has stored anything, so the refusal must come from the id inside the
    // record and not from an existing copy.
    EXPECT_EQ(403, Send("PUT", backup, bob_, body).status);
    EXPECT_EQ(200, Send("PUT", backup, ann_, body).status);
    // The address is the same for both players and the headers select the record. Bob therefore
    // gets 404 for having none, not 403.
    EXPECT_EQ(404, Send("GET", backup, bob_, "").status);
    EXPECT_NE(std::string::npos, Send("GET", backup, ann_, "").body.find(littleEndianId));

    // The account service too: Bob cannot secure Ann's account.
    Headers keyed = bob_;
    // A missing API key is also answered with 403, so the key is added to make sure that the
    // refusal is about the account.
    keyed.emplace_back(kHeaderApiKey, settings_.at("LUMBREVALE_API_KEY"));
    const std::string secure = settings_.at("LUMBREVALE_ACCOUNT_HOST") + kSecureAccountPath;
    EXPECT_EQ(403, Send("POST", secure, keyed,
                        "{\"game_id\":\"" + std::string(kAccountGameId) + "\",\"user_id\":" + std::to_string(annId_) +
                            ",\"email\":\"a@b.c\",\"lang\":\"en\"}")
                       .status);
}

TEST_F(HostileRequestsTest, WrongSecretsKeysAndMalformedRequestsAreRefused) {
    Headers wrongSecret = ann_;
    // Changes one character and is sure to change it: an 'a' becomes 'b', anything else becomes
    // 'a'. The secret keeps its length.
    wrongSecret[1].second[0] = wrongSecret[1].second[0] == 'a' ? 'b' : 'a';
    const std::string ranking = "{\"game_id\":\"qz\",\"coin\":1}";
    EXPECT_EQ(401, Call({}, kFunctionGetRanking, ranking).status);
    EXPECT_EQ(401, Call(wrongSecret, kFunctionGetRanking, ranking).status);
    // The first header without the secret is refused like no headers at all.
    EXPECT_EQ(401, Call({ann_[0]}, kFunctionGetRanking, ranking).status);

    struct Case {
        const char* what;
        std::string body;
        long status;
    };
    const Case cases[] = {
        {"not JSON", "{\"game_id\":\"qz\",", 400},
        {"not an object", "[1,2]", 400},
        {"another game", "{\"game_id\":\"zz\",\"coin\":1}", 400},
        {"oversized", "{\"game_id\":\"qz\",\"pad\":\"" + std::string(100 * 1024, 'x') + "\"}", 413},
    };
    // The headers are valid in every case, so the status depends on the body alone.
    for (const Case& c : cases) EXPECT_EQ(c.status, Call(ann_, kFunctionGetRanking, c.body).status) << c.what;
    EXPECT_EQ(404, Call(ann_, "no_such_function", ranking).status);

    // Names are kept as sent within 63 bytes, never with control characters.
    const std::pair<std::string, long> names[] = {
        {"\"" + std::string(63, 'n') + "\"", 200},
        {"\"" + std::string(64, 'n') + "\"", 400},
        {"\"tab\\there\"", 400},
        {"\"bell\\u0007\"", 400},
        {"\"\\u00e9t\\u00e9 <b>&amp;</b>\"", 200},
    };
    // Order matters: each accepted name replaces the one before, and the accented name must stay
    // last because the check below reads it back.
    for (const auto& [name, status] : names)
        EXPECT_EQ(status, Call(ann_, kFunctionWriteUser, WriteUser(annId_, name)).status) << name;
    Json::Value found;
    ASSERT_TRUE(
        ParseJsonText(Call(ann_, kFunctionGetUser, "{\"game_id\":\"qz\",\"id\":" + Id(annId_) + "}").body, &found));
    EXPECT_EQ("\xC3\xA9t\xC3\xA9 <b>&amp;</b>", found["body"][0]["pname"].asString());

    // Keys name the one form the game writes, nothing else.
    const std::string store = settings_.at("LUMBREVALE_STORE_URL") + "/";
    const std::string keys[] = {"lumbrevale/v02/000/000/1.dat", "lumbrevale/v02/../../lumbrevale.sqlite",
                                "lumbrevale/v02/000/000/%2e%2e", "other/" + MakeStorageKey(annId_)};
    // The store address has no bucket here because each key brings its own first part. The last
    // key has a valid form but sits under another bucket name.
    for (const std::string& key : keys) EXPECT_EQ(404, Send("PUT", store + key, ann_, "x").status) << key;
    // The key is Ann's own and well formed, so only the 17 MiB body can be the reason for the
    // refusal.
    EXPECT_EQ(413, Send("PUT", store + kStorageBucket + "/" + MakeStorageKey(annId_), ann_,
                        std::string(17u * 1024u * 1024u, 'h'))
                       .status);

    // The account service needs the API key.
    const std::string rescue = settings_.at("LUMBREVALE_ACCOUNT_HOST") + kRescueAccountPath;
    const std::string request = "{\"game_id\":\"" + std::string(kAccountGameId) + "\",\"email\":\"a@b.c\"}";
    // Valid player headers do not replace the API key.
    EXPECT_EQ(403, Send("POST", rescue, ann_, request).status);
    Headers keyed = ann_;
    keyed.emplace_back(kHeaderApiKey, settings_.at("LUMBREVALE_API_KEY"));
    EXPECT_EQ(200, Send("POST", rescue, keyed, request).status);
    // No account was secured with this address, yet the status above is 200: the failure is told
    // in the body, so a caller has to read it.
    EXPECT_NE(std::string::npos, Send("POST", rescue, keyed, request).body.find("NotFoundError"));
}

TEST_F(HostileRequestsTest, APlayerOverTheRateIsHeldBackAndOthersAreNot) {
    const std::string ranking = "{\"game_id\":\"qz\",\"coin\":1}";
    // However slowly a busy machine sends, the bucket (a burst of 100, 20 a second) runs
    // dry well before 1,000 calls; then the same player is held back while another is not.
    int calls = 0;
    while (calls < 1000 && Call(ann_, kFunctionGetRanking, ranking).status != 429) ++calls;
    // The loop counts answers up to the first 429, so 1000 would mean the player was never held
    // back. At 100 calls a second the bucket loses a net 80 a second and is empty after about 125
    // calls.
    EXPECT_LT(calls, 1000);
    EXPECT_GE(calls, 50);  // the burst let the first calls through
    // Bob asks right after Ann was refused, so a limit shared by all players would show here.
    EXPECT_EQ(200, Call(bob_, kFunctionGetRanking, ranking).status);
}

}  // namespace
