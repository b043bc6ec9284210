// The curl backends against the loopback back end: cloud functions, object-store
// transfers and the account service, each answered on a worker thread and brought to
// the main thread through the main queue.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "backend/loopback_backend.h"
#include "engine/main_queue.h"
#include "platform/cloud.h"
#include "platform/http.h"

namespace {

template <typename Done>
void WaitFor(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        DrainMainQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class CurlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumbrevale-curl-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mState = pattern;
        SCloudEndpoints endpoints{backend_.BaseUrl() + "/functions/", backend_.BaseUrl() + "/store",
                                  "us-east-1:11111111-2222-4333-8444-555555555555", mState.string()};
        cloud_ = CreateCurlCloudService(endpoints);
        ASSERT_NE(nullptr, cloud_);
    }
    void TearDown() override {
        cloud_.reset();
        std::filesystem::remove_all(mState);
    }

    CLoopbackBackend backend_;
    std::unique_ptr<ICloudService> cloud_;
    std::filesystem::path mState;
};

TEST_F(CurlBackendTest, FunctionCallCarriesTheIdentityAndReturnsTheReply) {
    backend_.SetFunctionReply("qzv2_get_tip", "{\"statusCode\":200,\"body\":[]}");
    std::string identity;
    cloud_->GetIdentityId([&](bool ok, const std::string& id) { identity = ok ? id : "failed"; });
    EXPECT_EQ(0u, identity.rfind("us-east-1:", 0));
    EXPECT_EQ(46u, identity.size());

    int answers = 0;
    std::string reply;
    bool missingOk = true;
    cloud_->Invoke("qzv2_get_tip", "{\"game_id\":\"qz\"}", [&](bool ok, const std::string& text) {
        reply = ok ? text : "failed";
        PostToMainQueue([&] { ++answers; });
    });
    cloud_->Invoke("unknown_function", "{}", [&](bool ok, const std::string&) {
        missingOk = ok;
        PostToMainQueue([&] { ++answers; });
    });
    WaitFor([&] { return answers == 2; });
    EXPECT_EQ("{\"statusCode\":200,\"body\":[]}", reply);
    EXPECT_FALSE(missingOk);
    const auto requests = backend_.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ("/functions/qzv2_get_tip", requests[0].path);
    EXPECT_EQ(identity, requests[0].headers.at("x-identity-id"));
    EXPECT_EQ("{\"game_id\":\"qz\"}", requests[0].body);

    // The identity is kept for the install.
    auto again = CreateCurlCloudService({backend_.BaseUrl(), "", "us-east-1:x", mState.string()});
    std::string second;
    again->GetIdentityId([&](bool, const std::string& id) { second = id; });
    EXPECT_EQ(identity, second);
}

TEST_F(CurlBackendTest, UploadedObjectDownloadsByteForByte) {
    const std::vector<uint8_t> save = {0, 1, 2, 255, 0, 7};
    bool uploaded = false;
    bool done = false;
    cloud_->Upload("lumbrevale", "v02/000/000/042.dat", save, "binary/octet-stream", [&](bool ok) {
        uploaded = ok;
        PostToMainQueue([&] { done = true; });
    });
    WaitFor([&] { return done; });
    ASSERT_TRUE(uploaded);
    EXPECT_TRUE(backend_.HasObject("/lumbrevale/v02/000/000/042.dat"));
    EXPECT_EQ("binary/octet-stream", backend_.Requests().back().headers.at("Content-Type"));

    std::vector<uint8_t> downloaded;
    bool missingOk = true;
    int answers = 0;
    cloud_->Download("lumbrevale", "v02/000/000/042.dat", [&](bool ok, std::vector<uint8_t> bytes) {
        if (ok) downloaded = std::move(bytes);
        PostToMainQueue([&] { ++answers; });
    });
    cloud_->Download("lumbrevale", "v02/000/000/043.dat", [&](bool ok, std::vector<uint8_t>) {
        missingOk = ok;
        PostToMainQueue([&] { ++answers; });
    });
    WaitFor([&] { return answers == 2; });
    EXPECT_EQ(save, downloaded);
    EXPECT_FALSE(missingOk);
}

TEST_F(CurlBackendTest, AccountPostSendsHeadersAndReportsStatusOrNoAnswer) {
    auto http = CreateCurlHttpClient();
    backend_.SetAccountReply(403, "{}");
    SHttpRequest request;
    request.url = backend_.BaseUrl() + "/account/v1/secure_account";
    request.body = "{\"user_id\":1}";
    request.headers = {{"Content-Type", "application/json"}, {"x-api-key", "k"}};
    SHttpResponse answer;
    SHttpResponse closed;
    closed.received = true;
    int answers = 0;
    http->PostJson(request, [&](const SHttpResponse& response) {
        answer = response;
        PostToMainQueue([&] { ++answers; });
    });
    request.url = "http://127.0.0.1:1/account/v1/secure_account";  // nothing listens there
    http->PostJson(request, [&](const SHttpResponse& response) {
        closed = response;
        PostToMainQueue([&] { ++answers; });
    });
    WaitFor([&] { return answers == 2; });
    EXPECT_TRUE(answer.received);
    EXPECT_EQ(403, answer.status);
    EXPECT_FALSE(closed.received);
    const auto requests = backend_.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("k", requests[0].headers.at("x-api-key"));
    EXPECT_EQ("{\"user_id\":1}", requests[0].body);
}

}  // namespace
