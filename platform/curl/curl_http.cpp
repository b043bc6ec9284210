// The account service's HTTPS POST over libcurl.
#include <memory>

#include "platform/curl/curl_transfer.h"
#include "platform/http.h"

namespace {
class CCurlHttpClient : public IHttpClient {
public:
    void PostJson(const SHttpRequest& request, std::function<void(const SHttpResponse&)> done) override {
        SCurlTransfer transfer;
        transfer.method = "POST";
        transfer.url = request.url;
        transfer.headers = request.headers;
        transfer.body = request.body;
        transfer.timeoutSeconds = request.timeoutSeconds;
        // Runs on the worker's thread, and not at all for a request still queued when the client
        // is destroyed.
        mWorker.Run(std::move(transfer), [done](const SCurlResult& result) {
            SHttpResponse response;
            // True for any HTTP answer, a 404 too; a failed transfer gives false and an empty
            // body.
            response.received = result.received;
            response.status = result.status;
            response.body = result.body;
            done(response);
        });
    }

private:
    // Its destructor joins the thread, so done must not destroy the client.
    CCurlWorker mWorker;
};
}  // namespace

std::unique_ptr<IHttpClient> CreateCurlHttpClient() { return std::make_unique<CCurlHttpClient>(); }
