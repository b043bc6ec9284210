// The account backup kept by the game's server: the record is PUT and GOT as JSON at
// <backup URL>/<name>, {"type": ..., "fields": {<field>: <hex bytes>}}, with the
// identity headers of the cloud service. The server keeps it for the user the identity
// owns, so it outlives the data folder.
#include <memory>

#include "platform/cloud.h"
#include "platform/clouddb.h"
#include "platform/curl/curl_transfer.h"
#include "protocol/json_text.h"

namespace {
constexpr long kBackupTimeoutSeconds = 15;
constexpr size_t kMaxFieldBytes = 64u * 1024u;

std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 15]);
    }
    return text;
}

bool FromHex(const std::string& text, std::vector<uint8_t>* bytes) {
    if (text.size() % 2 != 0 || text.size() / 2 > kMaxFieldBytes) return false;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes->push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return true;
}

class CCurlCloudDatabase : public ICloudDatabase {
public:
    CCurlCloudDatabase(std::string url, ICloudService* identity) : mUrl(std::move(url)), mIdentity(identity) {
        while (!mUrl.empty() && mUrl.back() == '/') mUrl.pop_back();
    }

    // The server is the account: there is one once the install has its identity, which
    // may still be on its way from the server when the title screen first asks.
    void GetAccountStatus(std::function<void(ECloudAccountStatus)> answer) override {
        if (!mIdentity) {
            answer(kCloudAccountCouldNotDetermine);
            return;
        }
        mIdentity->GetIdentityId(
            [answer](bool ok, const std::string&) { answer(ok ? kCloudAccountAvailable : kCloudAccountNoAccount); });
    }

    void FetchRecord(const std::string& name, std::function<void(bool ok, const SCloudRecord&)> answer) override {
        mWorker.Run(Request("GET", name), [name, answer](const SCurlResult& result) {
            SCloudRecord record;
            record.name = name;
            Json::Value reply;
            bool ok = result.received && result.status == 200 && ParseJsonText(result.body, &reply) &&
                      reply.isObject() && reply["type"].isString() && reply["fields"].isObject();
            if (ok) {
                record.type = reply["type"].asString();
                for (const std::string& field : reply["fields"].getMemberNames()) {
                    const Json::Value& value = reply["fields"][field];
                    ok = ok && value.isString() && FromHex(value.asString(), &record.fields[field]);
                }
            }
            answer(ok, record);
        });
    }

    void SaveRecord(const SCloudRecord& record, std::function<void(bool ok)> answer) override {
        Json::Value body(Json::objectValue);
        body["type"] = record.type;
        body["fields"] = Json::Value(Json::objectValue);
        for (const auto& [field, bytes] : record.fields) body["fields"][field] = ToHex(bytes);
        SCurlTransfer transfer = Request("PUT", record.name);
        transfer.headers.emplace_back("Content-Type", "application/json");
        transfer.body = WriteJsonText(body, false);
        mWorker.Run(std::move(transfer),
                    [answer](const SCurlResult& result) { answer(result.received && result.status == 200); });
    }

private:
    SCurlTransfer Request(const char* method, const std::string& name) {
        SCurlTransfer transfer;
        transfer.method = method;
        transfer.url = mUrl + "/" + name;
        transfer.timeoutSeconds = kBackupTimeoutSeconds;
        if (mIdentity) transfer.headers = mIdentity->GetCallerHeaders();
        return transfer;
    }

    std::string mUrl;
    ICloudService* mIdentity;
    CCurlWorker mWorker;  // last: joined before the members its jobs use go away
};
}  // namespace

std::unique_ptr<ICloudDatabase> CreateCurlCloudDatabase(const std::string& url, ICloudService* identity) {
    if (url.empty()) return nullptr;
    return std::make_unique<CCurlCloudDatabase>(url, identity);
}
