// The curl backends against lumbrevale-server: the identity the server issues is kept
// for the install in a private file, and no request goes out in the clear or unanswered.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/main_queue.h"
#include "platform/cloud.h"
#include "platform/http.h"
#include "server/server_process.h"

namespace {

// Runs main-queue work on the calling thread until done() holds, for at most ten seconds. A
// timeout is not reported here; the caller's next check has to catch it.
template <typename Done>
void WaitFor(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        DrainMainQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Each test gets its own server process and an empty state folder, so no identity carries over
// from one test to another.
class CurlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumbrevale-curl-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mRoot = pattern;
        std::filesystem::create_directories(mRoot / "state");
        server_ = std::make_unique<CServerProcess>((mRoot / "server").string());
        ASSERT_TRUE(server_->Start());
        settings_ = server_->GameSettings();
    }
    void TearDown() override {
        // The server is stopped before the folder it works in is deleted.
        server_.reset();
        std::filesystem::remove_all(mRoot);
    }

    // Only the pool varies between callers. The other values come from the running server's
    // settings, and at() throws if one of them is absent.
    SCloudEndpoints Endpoints(const std::string& pool) const {
        return {settings_.at("LUMBREVALE_FUNCTIONS_URL"), settings_.at("LUMBREVALE_STORE_URL"), pool,
                (mRoot / "state").string(), settings_.at("LUMBREVALE_IDENTITY_URL")};
    }

    // Turns the callback into a plain return value. An empty string means either a refusal or no
    // answer within the time WaitFor allows.
    std::string IdentityOf(ICloudService& cloud) {
        std::string identity;
        bool answered = false;
        cloud.GetIdentityId([&](bool ok, const std::string& id) {
            // The results are stored from the main queue, so they are written on the same thread
            // that polls answered. ok and id are copied because the callback's arguments may be
            // gone by the time this runs.
            PostToMainQueue([&, ok, id] {
                identity = ok ? id : "";
                answered = true;
            });
        });
        WaitFor([&] { return answered; });
        return identity;
    }

    std::filesystem::path mRoot;
    std::unique_ptr<CServerProcess> server_;
    std::map<std::string, std::string> settings_;
};

TEST_F(CurlBackendTest, TheIssuedIdentityIsKeptPrivatelyForTheInstall) {
    // A pool the server does not serve gets no identity, and nothing is kept.
    auto stranger = CreateCurlCloudService(Endpoints("us-east-1:00000000-0000-4000-8000-000000000000"));
    EXPECT_EQ("", IdentityOf(*stranger));
    EXPECT_TRUE(stranger->GetCallerHeaders().empty());
    EXPECT_FALSE(std::filesystem::exists(mRoot / "state" / "cloud_identity"));

    auto cloud = CreateCurlCloudService(Endpoints(settings_.at("LUMBREVALE_IDENTITY_POOL")));
    const std::string identity = IdentityOf(*cloud);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(0u, identity.rfind("us-east-1:", 0));
    // The prefix "us-east-1:" has 10 characters and a UUID in text form has 36, which makes 46.
    EXPECT_EQ(46u, identity.size());
    struct stat info {};
    ASSERT_EQ(0, stat((mRoot / "state" / "cloud_identity").c_str(), &info));
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(0600u, info.st_mode & 0777);
    const auto headers = cloud->GetCallerHeaders();
    ASSERT_EQ(2u, headers.size());
    EXPECT_EQ(identity, headers[0].second);
    EXPECT_EQ(64u, headers[1].second.size());

    // The next start of the game finds the same identity without asking.
    auto again = CreateCurlCloudService(Endpoints(settings_.at("LUMBREVALE_IDENTITY_POOL")));
    EXPECT_EQ(identity, IdentityOf(*again));
    // Equal headers mean that the second value was kept along with the identity and not made anew.
    EXPECT_EQ(headers, again->GetCallerHeaders());
}

TEST_F(CurlBackendTest, PlainHttpAwayFromLoopbackAndDeadPeersGetNoAnswer) {
    auto http = CreateCurlHttpClient();
    SHttpRequest request;
    request.body = "{}";
    request.headers = {{"Content-Type", "application/json"}, {"x-api-key", "k"}};
    // A plain int is enough, as it is raised and read only on the thread that drains the main
    // queue.
    int answers = 0;
    SHttpResponse remote;
    SHttpResponse closed;
    // Both start as true, so the final checks pass only if each callback really delivered a
    // response that was not received.
    remote.received = closed.received = true;
    request.url = "http://192.0.2.1/v1/secure_account";  // would carry the key in the clear
    http->PostJson(request, [&](const SHttpResponse& response) {
        remote = response;
        PostToMainQueue([&] { ++answers; });
    });
    request.url = "http://127.0.0.1:1/v1/secure_account";  // nothing listens there
    http->PostJson(request, [&](const SHttpResponse& response) {
        closed = response;
        PostToMainQueue([&] { ++answers; });
    });
    WaitFor([&] { return answers == 2; });
    EXPECT_FALSE(remote.received);
    EXPECT_FALSE(closed.received);
}

}  // namespace
