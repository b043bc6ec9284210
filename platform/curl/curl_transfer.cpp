#include "platform/curl/curl_transfer.h"

#include <curl/curl.h>

namespace {
constexpr size_t kMaxBodyBytes = 32u * 1024u * 1024u;

std::once_flag gCurlInit;
// Set on a worker's thread: the flag that says the worker is going away.
thread_local const std::atomic<bool>* tAbortFlag = nullptr;

int AbortWhenStopping(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

// Requests carry the install's secret and the API key: plain HTTP would show them to
// anyone on the path, so it is allowed to the loopback interface only.
bool IsAllowedTransferUrl(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return true;
    for (const char* prefix : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
        if (url.rfind(prefix, 0) == 0) return true;
    return false;
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    std::string* body = static_cast<std::string*>(user);
    const size_t bytes = size * count;
    if (body->size() + bytes > kMaxBodyBytes) return 0;  // aborts the transfer
    body->append(data, bytes);
    return bytes;
}
}  // namespace

SCurlResult PerformCurlTransfer(const SCurlTransfer& transfer) {
    std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    SCurlResult result;
    if (!IsAllowedTransferUrl(transfer.url)) return result;
    CURL* curl = curl_easy_init();
    if (!curl) return result;
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : transfer.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // A PUT or POST with no Expect header: the loopback and object stores answer at once.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);  // a redirect never carries the key elsewhere
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, transfer.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, transfer.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    if (tAbortFlag) {
        // Called about once a second, and more often while data moves.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(tAbortFlag));
    }
    if (transfer.method == "POST" || transfer.method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
        if (transfer.method == "PUT") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    }
    if (curl_easy_perform(curl) == CURLE_OK) {
        result.received = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    } else {
        result.body.clear();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

CCurlWorker::CCurlWorker() : mThread([this] { Loop(); }) {}

CCurlWorker::~CCurlWorker() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mAbort = true;
    mWake.notify_all();
    mThread.join();
}

void CCurlWorker::Run(SCurlTransfer transfer, std::function<void(const SCurlResult&)> done) {
    Post([transfer = std::move(transfer), done = std::move(done)] {
        const SCurlResult result = PerformCurlTransfer(transfer);
        if (done) done(result);
    });
}

void CCurlWorker::Post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mQueue.push_back(std::move(task));
    }
    mWake.notify_one();
}

// Work still queued at shutdown is dropped unanswered.
void CCurlWorker::Loop() {
    tAbortFlag = &mAbort;
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
            if (mStopping) return;
            task = std::move(mQueue.front());
            mQueue.pop_front();
        }
        task();
    }
}
