// HTTPS requests of the account service: POST of a JSON body with headers and a
// timeout. The completion runs on a worker thread; the caller hands it to the main
// thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SHttpRequest {
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 15;
};

struct SHttpResponse {
    bool received = false;  // false: no answer (transport error, timeout)
    long status = 0;
    std::string body;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual void PostJson(const SHttpRequest& request, std::function<void(const SHttpResponse&)> done) = 0;
};

// Installed by the app; none installed means every request fails with no answer.
void SetHttpClient(std::unique_ptr<IHttpClient> client);
IHttpClient* GetHttpClient();

// The libcurl client: no cookies, no cache, no redirects followed, http and https only.
std::unique_ptr<IHttpClient> CreateCurlHttpClient();
