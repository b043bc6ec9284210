// One worker thread that runs libcurl transfers (and other work) in order and calls
// their completions on that thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SCurlTransfer {
    std::string method;  // "GET", "POST", "PUT"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long timeoutSeconds = 15;
};

struct SCurlResult {
    bool received = false;
    long status = 0;
    std::string body;
};

// Runs the transfer on the calling thread; bodies above 32 MiB are refused. On a worker's
// thread a transfer still running when the worker is destroyed is aborted (no answer).
SCurlResult PerformCurlTransfer(const SCurlTransfer& transfer);

class CCurlWorker {
public:
    CCurlWorker();
    ~CCurlWorker();
    CCurlWorker(const CCurlWorker&) = delete;
    CCurlWorker& operator=(const CCurlWorker&) = delete;

    void Run(SCurlTransfer transfer, std::function<void(const SCurlResult&)> done);
    // Runs any work on the worker thread, in order with the transfers.
    void Post(std::function<void()> task);
    // Destroying the worker aborts the transfer it is running: quitting never waits for a
    // slow or silent server.

private:
    void Loop();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mQueue;
    bool mStopping = false;
    std::atomic<bool> mAbort{false};
    std::thread mThread;
};
