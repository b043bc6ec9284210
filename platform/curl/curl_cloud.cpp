// The cloud back end over libcurl: functions are POSTs of JSON to
// <functions URL>/<name>, objects path-style PUT / GET of <store URL>/<bucket>/<key>.
// Every request names the install's identity in "x-identity-id".
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>

#include "platform/cloud.h"
#include "platform/curl/curl_transfer.h"

namespace {
constexpr long kCloudTimeoutSeconds = 30;

bool IsSuccess(const SCurlResult& result) { return result.received && result.status >= 200 && result.status < 300; }

std::string Trimmed(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// A version 4 UUID from the kernel's random source; empty when it cannot be read.
std::string NewUuid() {
    unsigned char bytes[16];
    const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    const bool ok = read(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    close(fd);
    if (!ok) return {};
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

class CCurlCloudService : public ICloudService {
public:
    explicit CCurlCloudService(const SCloudEndpoints& endpoints) : mEndpoints(endpoints) {
        mEndpoints.functionsUrl = Trimmed(mEndpoints.functionsUrl);
        mEndpoints.storeUrl = Trimmed(mEndpoints.storeUrl);
    }

    void GetIdentityId(std::function<void(bool ok, const std::string& id)> answer) override {
        const std::string id = LoadIdentity();
        answer(!id.empty(), id);
    }

    void Invoke(const std::string& function, const std::string& payload,
                std::function<void(bool ok, const std::string& reply)> answer) override {
        SCurlTransfer transfer = Request("POST", mEndpoints.functionsUrl + "/" + function);
        transfer.headers.emplace_back("Content-Type", "application/json");
        transfer.body = payload;
        mWorker.Run(std::move(transfer),
                    [answer](const SCurlResult& result) { answer(IsSuccess(result), result.body); });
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
        mWorker.Run(std::move(transfer), [answer](const SCurlResult& result) { answer(IsSuccess(result)); });
    }

    void Download(const std::string& bucket, const std::string& key,
                  std::function<void(bool ok, std::vector<uint8_t> bytes)> answer) override {
        if (mEndpoints.storeUrl.empty()) {
            answer(false, {});
            return;
        }
        mWorker.Run(
            Request("GET", mEndpoints.storeUrl + "/" + bucket + "/" + key), [answer](const SCurlResult& result) {
                const bool ok = IsSuccess(result);
                answer(ok, ok ? std::vector<uint8_t>(result.body.begin(), result.body.end()) : std::vector<uint8_t>());
            });
    }

private:
    SCurlTransfer Request(const char* method, std::string url) {
        SCurlTransfer transfer;
        transfer.method = method;
        transfer.url = std::move(url);
        transfer.timeoutSeconds = kCloudTimeoutSeconds;
        transfer.headers.emplace_back("x-identity-id", LoadIdentity());
        return transfer;
    }

    // "<region>:<uuid>", made once per install and kept in the state folder (mode 0600).
    std::string LoadIdentity() {
        std::lock_guard<std::mutex> lock(mIdentityMutex);
        if (!mIdentity.empty() || mEndpoints.identityPool.empty() || mEndpoints.stateFolder.empty()) return mIdentity;
        const std::string path = mEndpoints.stateFolder + "/cloud_identity";
        std::ifstream in(path);
        std::string stored;
        if (in && std::getline(in, stored) && stored.size() > 36 && stored.size() < 128) {
            mIdentity = stored;
            return mIdentity;
        }
        const size_t colon = mEndpoints.identityPool.find(':');
        const std::string region = colon == std::string::npos ? "us-east-1" : mEndpoints.identityPool.substr(0, colon);
        const std::string uuid = NewUuid();
        if (uuid.empty()) return {};
        const std::string id = region + ":" + uuid;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            const std::string line = id + "\n";
            const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
            close(fd);
            if (!written) unlink(path.c_str());
        }
        mIdentity = id;
        return mIdentity;
    }

    SCloudEndpoints mEndpoints;
    std::mutex mIdentityMutex;
    std::string mIdentity;
    CCurlWorker mWorker;  // last: joined before the members its jobs use go away
};
}  // namespace

std::unique_ptr<ICloudService> CreateCurlCloudService(const SCloudEndpoints& endpoints) {
    if (endpoints.functionsUrl.empty()) return nullptr;
    return std::make_unique<CCurlCloudService>(endpoints);
}
