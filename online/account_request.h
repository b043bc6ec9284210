// HTTPS requests of the account service and the codes of its answers. A reply is
// posted to the waiting handler by id as a message: slot 1 tag, slot 2 request serial,
// slot 3 code; the handler takes the request object and reply text by that serial.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

// Codes of an account reply.
enum EAccountReplyCode : int32_t {
    kAccountReplyOk = 0,
    kAccountReplyNoAnswer = 1,
    kAccountReplySendMail = 2,
    kAccountReplyQuery = 3,
    kAccountReplyExpired = 4,
    kAccountReplyAlreadySecured = 5,
    kAccountReplyAlreadySecuredUserId = 6,
    kAccountReplyInvalidPayload = 7,
    kAccountReplyFacebook = 8,
    kAccountReplyNotFound = 9,
    kAccountReplySuppressed = 10,
};

constexpr uint32_t kMsgAccountReply = 32800;  // posted to the waiting handler
constexpr int kAccountTimeoutSeconds = 15;

// The code of a 200 reply body: its "error" name looked up; none or unparsable -> 0;
// an unknown name -> 1.
int32_t GetAccountReplyCode(const std::string& body);

// Sends the object's top-level members (integers as numbers, strings as strings; any
// other member fails the request with code 1 at once) with "x-api-key".
void PostAccountRequest(const std::string& url, const Json::Value& object, uint32_t handlerId, uint32_t tag,
                        const std::string& apiKey);
// Main thread: turns an outcome into the message to the handler.
void DispatchAccountReply(uint32_t handlerId, uint32_t tag, Json::Value request, long status, std::string body);
// The request object and the reply text (empty unless the code is 0) of a posted
// reply; false when the serial is unknown or was taken already.
bool TakeAccountReply(uint32_t serial, Json::Value* request, std::string* text);
// Drops replies nobody took (shutdown).
void ClearAccountReplies();
