// The cloud back end over libcurl: functions are POSTs of JSON to
// <functions URL>/<name>, objects path-style PUT / GET of <store URL>/<bucket>/<key>.
// The install's identity is issued by the server (POST of the identity pool to the
// identity URL) with a secret; both are kept in "cloud_identity" (mode 0600) in the
// state folder, and every request carries them in headers.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/cloud.h"
#include "platform/curl/curl_transfer.h"
#include "protocol/cloud_protocol.h"
#include "protocol/json_text.h"

namespace {
constexpr long kCloudTimeoutSeconds = 30;
constexpr size_t kMaxIdentityFileBytes = 512;

bool IsSuccess(const SCurlResult& result) { return result.received && result.status >= 200 && result.status < 300; }

std::string Trimmed(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// An id and secret as the server issues them: printable, no spaces, bounded.
bool IsPlainToken(const std::string& text) {
    if (text.empty() || text.size() > 128) return false;
    for (unsigned char c : text)
        if (c <= 0x20 || c >= 0x7F) return false;
    return true;
}

// The file holds two lines, the id and the secret; anything else is no identity.
bool ReadIdentityFile(const std::string& path, std::string* id, std::string* secret) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[kMaxIdentityFileBytes];
    const ssize_t length = read(fd, buffer, sizeof buffer);
    close(fd);
    if (length <= 0) return false;
    const std::string text(buffer, static_cast<size_t>(length));
    const size_t first = text.find('\n');
    const size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    if (second == std::string::npos) return false;
    *id = text.substr(0, first);
    *secret = text.substr(first + 1, second - first - 1);
    return IsPlainToken(*id) && IsPlainToken(*secret);
}

// Written whole or not at all: a temporary file of mode 0600, synced, then renamed.
bool WriteIdentityFile(const std::string& path, const std::string& id, const std::string& secret) {
    const std::string temporary = path + ".tmp";
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string text = id + "\n" + secret + "\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    if (close(fd) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

class CCurlCloudService : public ICloudService {
public:
    explicit CCurlCloudService(const SCloudEndpoints& endpoints) : mEndpoints(endpoints) {
        mEndpoints.functionsUrl = Trimmed(mEndpoints.functionsUrl);
        mEndpoints.storeUrl = Trimmed(mEndpoints.storeUrl);
    }

    // Asking the server may take a round trip: it runs on the worker.
    void GetIdentityId(std::function<void(bool ok, const std::string& id)> answer) override {
        mWorker.Post([this, answer] {
            const bool ok = LoadIdentity();
            answer(ok, ok ? mIdentity : std::string());
        });
    }

    std::vector<std::pair<std::string, std::string>> GetCallerHeaders() override {
        std::lock_guard<std::mutex> lock(mIdentityMutex);
        if (mIdentity.empty()) return {};
        return {{kHeaderIdentityId, mIdentity}, {kHeaderIdentitySecret, mSecret}};
    }

    void Invoke(const std::string& function, const std::string& payload,
                std::function<void(bool ok, const std::string& reply)> answer) override {
        SCurlTransfer transfer = Request("POST", mEndpoints.functionsUrl + "/" + function);
        transfer.headers.emplace_back("Content-Type", "application/json");
        transfer.body = payload;
        Run(std::move(transfer), [answer](const SCurlResult& result) { answer(IsSuccess(result), result.body); });
    }

    void Upload(const std::string& bucket, const std::string& key, std::vector<uint8_t> bytes,
                const std::string& contentType, std::function<void(bool ok)> answer) override {
        if (mEndpoints.storeUrl.empty()) {
            answer(false);
            return;
        }
        SCurlTransfer transfer = Request("PUT", mEndpoints.storeUrl + "/" + bucket + "/" + key);
        transfer.headers.emplace_back("Content-Type", contentType);
        transfer.body.assign(bytes.begin(), bytes.end());
        Run(std::move(transfer), [answer](const SCurlResult& result) { answer(IsSuccess(result)); });
    }

    void Download(const std::string& bucket, const std::string& key,
                  std::function<void(bool ok, std::vector<uint8_t> bytes)> answer) override {
        if (mEndpoints.storeUrl.empty()) {
            answer(false, {});
            return;
        }
        Run(Request("GET", mEndpoints.storeUrl + "/" + bucket + "/" + key), [answer](const SCurlResult& result) {
            const bool ok = IsSuccess(result);
            answer(ok, ok ? std::vector<uint8_t>(result.body.begin(), result.body.end()) : std::vector<uint8_t>());
        });
    }

private:
    static SCurlTransfer Request(const char* method, std::string url) {
        SCurlTransfer transfer;
        transfer.method = method;
        transfer.url = std::move(url);
        transfer.timeoutSeconds = kCloudTimeoutSeconds;
        return transfer;
    }

    // The identity's headers are added on the worker, once the identity is had; without
    // one the request is not sent.
    void Run(SCurlTransfer transfer, std::function<void(const SCurlResult&)> done) {
        mWorker.Post([this, transfer = std::move(transfer), done]() mutable {
            if (!LoadIdentity()) {
                done(SCurlResult{});
                return;
            }
            for (auto& header : GetCallerHeaders()) transfer.headers.push_back(std::move(header));
            done(PerformCurlTransfer(transfer));
        });
    }

    // Worker thread only. The kept identity, or a new one from the server.
    bool LoadIdentity() {
        std::lock_guard<std::mutex> lock(mIdentityMutex);
        if (!mIdentity.empty()) return true;
        if (mEndpoints.identityPool.empty() || mEndpoints.stateFolder.empty() || mEndpoints.identityUrl.empty())
            return false;
        const std::string path = mEndpoints.stateFolder + "/cloud_identity";
        std::string id;
        std::string secret;
        if (!ReadIdentityFile(path, &id, &secret) && !AskServerForIdentity(&id, &secret)) return false;
        if (!WriteIdentityFile(path, id, secret)) return false;  // an identity not kept would be lost
        mIdentity = id;
        mSecret = secret;
        return true;
    }

    bool AskServerForIdentity(std::string* id, std::string* secret) const {
        Json::Value request(Json::objectValue);
        request["pool"] = mEndpoints.identityPool;
        SCurlTransfer transfer = Request("POST", mEndpoints.identityUrl);
        transfer.headers.emplace_back("Content-Type", "application/json");
        transfer.body = WriteJsonText(request, false);
        const SCurlResult result = PerformCurlTransfer(transfer);
        Json::Value reply;
        if (!IsSuccess(result) || !ParseJsonText(result.body, &reply) || !reply.isObject() ||
            !reply["identity_id"].isString() || !reply["secret"].isString())
            return false;
        *id = reply["identity_id"].asString();
        *secret = reply["secret"].asString();
        return IsPlainToken(*id) && IsPlainToken(*secret);
    }

    SCloudEndpoints mEndpoints;
    std::mutex mIdentityMutex;
    std::string mIdentity;
    std::string mSecret;
    CCurlWorker mWorker;  // last: joined before the members its jobs use go away
};
}  // namespace

std::unique_ptr<ICloudService> CreateCurlCloudService(const SCloudEndpoints& endpoints) {
    if (endpoints.functionsUrl.empty()) return nullptr;
    return std::make_unique<CCurlCloudService>(endpoints);
}
