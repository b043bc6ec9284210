// Quitting while a transfer runs: the worker aborts it instead of waiting out its timeout.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/curl/curl_transfer.h"

namespace {

TEST(CurlWorker, DestroyingTheWorkerAbortsATransferToASilentServer) {
    // A loopback server that takes the connection and never answers.
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ASSERT_EQ(0, listen(server, 4));
    socklen_t length = sizeof address;
    ASSERT_EQ(0, getsockname(server, reinterpret_cast<sockaddr*>(&address), &length));

    std::atomic<int> answers{0};
    std::atomic<bool> received{true};
    auto worker = std::make_unique<CCurlWorker>();
    SCurlTransfer transfer;
    transfer.method = "GET";
    transfer.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/save";
    transfer.timeoutSeconds = 30;
    worker->Run(transfer, [&](const SCurlResult& result) {
        received = result.received;
        ++answers;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the request is out and waiting

    const auto start = std::chrono::steady_clock::now();
    worker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(1, answers.load());
    EXPECT_FALSE(received.load());
    close(server);
}

}  // namespace
