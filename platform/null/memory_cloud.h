// The in-memory cloud of the null backend: functions answered by scripted handlers,
// objects kept in a map, and requests recorded. Answers are given at once, or held
// until RunHeld when holdAnswers is set (to see a call in flight).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/cloud.h"
#include "platform/http.h"

class CMemoryCloudService : public ICloudService {
public:
    struct SCall {
        std::string function;
        std::string payload;
    };
    // Returns false for a failed call; the reply text otherwise.
    using FunctionHandler = std::function<bool(const std::string& payload, std::string* reply)>;

    void GetIdentityId(std::function<void(bool ok, const std::string& id)> answer) override;
    std::vector<std::pair<std::string, std::string>> GetCallerHeaders() override;
    void Invoke(const std::string& function, const std::string& payload,
                std::function<void(bool ok, const std::string& reply)> answer) override;
    void Upload(const std::string& bucket, const std::string& key, std::vector<uint8_t> bytes,
                const std::string& contentType, std::function<void(bool ok)> answer) override;
    void Download(const std::string& bucket, const std::string& key,
                  std::function<void(bool ok, std::vector<uint8_t> bytes)> answer) override;

    void RunHeld();
    size_t CountCalls(const std::string& function) const;

    std::string identityId = "us-east-1:00000000-0000-4000-8000-000000000000";
    bool identityOk = true;
    bool failTransfers = false;
    bool holdAnswers = false;
    std::map<std::string, FunctionHandler> functions;     // by function name
    std::map<std::string, std::vector<uint8_t>> objects;  // by "bucket/key"
    std::map<std::string, std::string> contentTypes;      // by "bucket/key"
    std::vector<SCall> calls;

private:
    void Answer(std::function<void()> answer);
    std::vector<std::function<void()>> mHeld;
};

// Records account-service requests and answers each with the scripted response.
class CRecordingHttpClient : public IHttpClient {
public:
    void PostJson(const SHttpRequest& request, std::function<void(const SHttpResponse&)> done) override;

    std::function<SHttpResponse(const SHttpRequest&)> respond;  // none: no answer
    std::vector<SHttpRequest> requests;
};
