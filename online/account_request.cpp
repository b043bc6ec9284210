/*
 * Sends account requests as JSON and brings their outcome back to a handler on the main thread.
 * PostAccountRequest checks and copies the members, then sends; the answer, or a refusal to send,
 * goes through the main queue to DispatchAccountReply. That turns it into a code, parks the
 * request and text in gReplies under a fresh serial and posts the serial, with which the handler
 * collects them once through TakeAccountReply. gReplies and gNextSerial have no lock, so they must
 * stay on the main thread.
 */
#include "online/account_request.h"

#include <climits>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "engine/event_manager.h"
#include "engine/main_queue.h"
#include "platform/cloud.h"
#include "platform/http.h"
#include "protocol/cloud_protocol.h"
#include "protocol/json_text.h"

namespace {
struct SAccountReply {
    Json::Value request;
    std::string text;
};

std::unique_ptr<IHttpClient> gInstalledClient;
std::map<uint32_t, SAccountReply> gReplies;  // waiting to be taken by their handler
uint32_t gNextSerial = 1;

// The API key travels in a header; sending it over plain HTTP would show it to anyone
// on the path, so only HTTPS is allowed, apart from the loopback interface.
bool IsAllowedUrl(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return true;
    // The colon or slash after the host keeps out a longer host name that merely begins with
    // localhost.
    return url.rfind("http://127.0.0.1:", 0) == 0 || url.rfind("http://127.0.0.1/", 0) == 0 ||
           url.rfind("http://localhost:", 0) == 0 || url.rfind("http://localhost/", 0) == 0;
}
}  // namespace

void SetHttpClient(std::unique_ptr<IHttpClient> client) { gInstalledClient = std::move(client); }
IHttpClient* GetHttpClient() { return gInstalledClient.get(); }

int32_t GetAccountReplyCode(const std::string& body) {
    Json::Value value;
    // A null or numeric "error" still counts as present, so it does not pass as success but gives
    // kAccountReplyNoAnswer below.
    if (!ParseJsonText(body, &value) || !value.isObject() || !value.isMember("error")) return kAccountReplyOk;
    const Json::Value& error = value["error"];
    if (!error.isString()) return kAccountReplyNoAnswer;
    const std::string name = error.asString();
    // The code is the name's index plus kAccountErrorFirstCode, so reordering kAccountErrorNames
    // changes the codes handlers see.
    for (size_t i = 0; i < std::size(kAccountErrorNames); ++i)
        if (name == kAccountErrorNames[i]) return static_cast<int32_t>(i) + kAccountErrorFirstCode;
    return kAccountReplyNoAnswer;
}

void PostAccountRequest(const std::string& url, const Json::Value& object, uint32_t handlerId, uint32_t tag,
                        const std::string& apiKey) {
    Json::Value body(Json::objectValue);
    bool built = object.isObject();
    if (built) {
        for (const std::string& name : object.getMemberNames()) {
            const Json::Value& member = object[name];
            if (member.isString() || (member.isIntegral() && !member.isBool())) {
                body[name] = member;
            } else {
                built = false;
                break;
            }
        }
    }
    IHttpClient* client = GetHttpClient();
    if (!built || !client || !IsAllowedUrl(url)) {
        // Status 0 becomes kAccountReplyNoAnswer, so a request that was never sent reaches the
        // handler by the same message as a lost one.
        PostToMainQueue([handlerId, tag, object] { DispatchAccountReply(handlerId, tag, object, 0, {}); });
        return;
    }
    SHttpRequest request;
    request.url = url;
    request.body = WriteJsonText(body, false);
    request.headers = {{"Content-Type", "application/json"}, {kHeaderApiKey, apiKey}};
    // The service acts only for users this install's identity owns.
    if (ICloudService* cloud = GetCloudService())
        for (auto& header : cloud->GetCallerHeaders()) request.headers.push_back(std::move(header));
    request.timeoutSeconds = kAccountTimeoutSeconds;
    client->PostJson(request, [handlerId, tag, object](const SHttpResponse& response) {
        const long status = response.received ? response.status : 0;
        PostToMainQueue([handlerId, tag, object, status, text = response.body] {
            DispatchAccountReply(handlerId, tag, object, status, text);
        });
    });
}

// A 200 is judged by its body, another positive status becomes the code itself (404 gives 404),
// and 0 stays at kAccountReplyNoAnswer.
void DispatchAccountReply(uint32_t handlerId, uint32_t tag, Json::Value request, long status, std::string body) {
    int32_t code = kAccountReplyNoAnswer;
    if (status == 200) {
        code = GetAccountReplyCode(body);
    } else if (status > 0 && status <= INT32_MAX) {
        code = static_cast<int32_t>(status);
    }
    const uint32_t serial = gNextSerial++;
    // Stored before the message is posted, so the serial can be redeemed as soon as the handler
    // sees it.
    SAccountReply& reply = gReplies[serial];
    reply.request = std::move(request);
    if (code == kAccountReplyOk) reply.text = std::move(body);
    SEventMessage message(kMsgAccountReply, tag, serial, static_cast<uint32_t>(code), 0, 0);
    PostMessageToId(handlerId, &message, 0.0f);
}

// Either output may be null; the entry is erased all the same.
bool TakeAccountReply(uint32_t serial, Json::Value* request, std::string* text) {
    auto found = gReplies.find(serial);
    if (found == gReplies.end()) return false;
    if (request) *request = std::move(found->second.request);
    if (text) *text = std::move(found->second.text);
    gReplies.erase(found);
    return true;
}

// gNextSerial keeps counting, so a late message with an old serial cannot pick up a newer reply.
void ClearAccountReplies() { gReplies.clear(); }
