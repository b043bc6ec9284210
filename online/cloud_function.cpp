/*
 * Runs the server's named functions, one call at a time per kind, and keeps the last reply of each
 * kind in its slot. CallCloudFunction answers from the slot while the reply is fresh, or else
 * invokes the service; the completion is checked, queued to the main thread and ended by
 * FinishCloudFunction, which fills the slot and announces it. Listeners then read the text with
 * ParseCloudFunctionReply. Calls need the identity that InitCloudCredentials requests, and serial
 * numbers keep late replies out of newer calls.
 */
#include "online/cloud_function.h"

#include <cstring>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/main_queue.h"
#include "online/online_settings.h"
#include "platform/cloud.h"
#include "protocol/cloud_protocol.h"
#include "protocol/json_text.h"

// Indexed by ECloudFunctionKind, so the order must match the enum. Several kinds share a function
// and differ in their parameters, yet each has its own slot, so a follow and an unfollow can run
// side by side.
const SCloudFunction kCloudFunctions[kCloudFunctionCount] = {
    {kFunctionNewId, 0},        {kFunctionGetUser, 0},     {kFunctionWriteUser, 0},   {kFunctionFollow, 0},
    {kFunctionFollow, 0},       {kFunctionGetFollow, 300}, {kFunctionGetFollow, 300}, {kFunctionGetRanking, 300},
    {kFunctionGetRanking, 300}, {kFunctionGetUser, 0},     {kFunctionWriteTip, 0},    {kFunctionGetTip, 0},
    {kFunctionWriteTour, 0},    {kFunctionUpdateTour, 0},  {kFunctionFetchTours, 0},
};

namespace {
struct SCloudFunctionSlot {
    bool busy = false;
    uint32_t serial = 0;  // of the call whose reply the slot waits for
    int32_t status = kCloudStatusOk;
    uint32_t time = 0;  // wall-clock seconds of the last completed call; 0 = never
    std::unique_ptr<std::string> reply;
};

SCloudFunctionSlot gSlots[kCloudFunctionCount];
std::unique_ptr<ICloudService> gInstalledService;
bool gHasProvider = false;
std::string gIdentityId;
// Bumped on every init and release, so that an identity answer of an earlier run is dropped.
uint32_t gCredentialGeneration = 0;

bool IsValidKind(int kind) { return kind >= 0 && kind < kCloudFunctionCount; }

// Replies are kept only when they are JSON objects; anything else is a failed call. A
// reply to a call the slot no longer waits for (a newer call replaced it, or the
// credentials were renewed since) is dropped: it would be read as the answer to the newer
// request.
void OnCloudFunctionCompleted(int kind, uint32_t serial, bool ok, const std::string& reply) {
    int32_t status = kCloudStatusFailed;
    std::string text;
    if (ok) {
        Json::Value value;
        if (ParseJsonText(reply, &value) && value.isObject()) {
            text = WriteJsonText(value, true);
            status = kCloudStatusOk;
        }
    }
    PostToMainQueue([kind, serial, status, text = std::move(text)] {
        // Compared on the main thread at the moment of delivery, so a call replaced while this
        // step was queued is caught as well.
        if (serial != gSlots[kind].serial) return;
        FinishCloudFunction(kind, status, status == kCloudStatusOk ? text.c_str() : nullptr);
    });
}

// The message id carries the kind: kCloudUnfollow, 4, is announced as 32792 + 4 = 32796.
void Announce(int kind, int32_t status) {
    SEventMessage message(kMsgCloudFunctionDone + static_cast<uint32_t>(kind), static_cast<uint32_t>(status), 0, 0, 0,
                          0);
    BroadcastMessage(kChannelCloudTransport, &message, 0.0f);
}
}  // namespace

void SetCloudService(std::unique_ptr<ICloudService> service) { gInstalledService = std::move(service); }
ICloudService* GetCloudService() { return gInstalledService.get(); }

static void ForgetCallsInFlight() {
    for (SCloudFunctionSlot& slot : gSlots) ++slot.serial;
}

// Waiting calls are disowned along with the emptying of the slots, so their replies cannot refill
// them. Until the identity arrives through the queue, calls that need the server end with
// kCloudStatusNoIdentity; the return value is 1 with or without a provider.
int InitCloudCredentials() {
    ++gCredentialGeneration;
    ForgetCallsInFlight();
    gIdentityId.clear();
    ResetCloudFunctionSlots();
    ICloudService* service = GetCloudService();
    gHasProvider = service && !GetOnlineSetting(kSettingIdentityPool).empty();
    if (!gHasProvider) return 1;
    const uint32_t generation = gCredentialGeneration;
    service->GetIdentityId([generation](bool ok, const std::string& id) {
        PostToMainQueue([generation, ok, id] {
            if (generation != gCredentialGeneration) return;
            if (ok && !id.empty()) {
                gIdentityId = id;
            } else {
                gHasProvider = false;  // no identity for the rest of the run
            }
        });
    });
    return 1;
}

void ReleaseCloudCredentials() {
    ++gCredentialGeneration;
    ForgetCallsInFlight();
    ClearCloudFunctionSlots();
    gHasProvider = false;
    gIdentityId.clear();
}

bool HasCloudIdentity() { return gHasProvider && !gIdentityId.empty() && GetCloudService(); }
const char* GetCloudIdentityId() { return gIdentityId.c_str(); }

// The serial is left alone: starting again from 0 could let an old reply match a new call.
void ResetCloudFunctionSlots() {
    for (SCloudFunctionSlot& slot : gSlots) {
        slot.busy = false;
        slot.status = kCloudStatusOk;
        slot.reply.reset();
    }
}

void ClearCloudFunctionSlots() { ResetCloudFunctionSlots(); }

// Members of other kinds, such as booleans, null and nested objects, are left out without an
// error. A parameter named game_id would replace the constant set first. An integer above the
// signed range wraps: 4294967295 is sent as -1.
Json::Value BuildCloudFunctionPayload(const Json::Value& parameters) {
    Json::Value payload(Json::objectValue);
    payload["game_id"] = kCloudGameId;
    if (!parameters.isObject()) return payload;
    for (const std::string& name : parameters.getMemberNames()) {
        const Json::Value& member = parameters[name];
        if (member.isString()) {
            payload[name] = member.asString();
        } else if (member.isIntegral() && !member.isBool()) {
            // Sent as a 32-bit integer number, as the functions read it.
            payload[name] = member.isInt64() ? static_cast<Json::Int>(member.asInt64())
                                             : static_cast<Json::Int>(static_cast<uint32_t>(member.asUInt64()));
        } else if (member.isArray()) {
            Json::Value list(Json::arrayValue);
            for (const Json::Value& element : member) {
                // Copying stops at the first element that is not a string: ["a", 1, "b"] is sent
                // as ["a"].
                if (!element.isString()) break;
                list.append(element.asString());
            }
            payload[name] = list;
        }
    }
    return payload;
}

void CallCloudFunction(int kind, const Json::Value& parameters, bool force) {
    if (!IsValidKind(kind)) return;
    const SCloudFunction& function = kCloudFunctions[kind];
    if (!function.name || function.name[0] == '\0') {
        FinishCloudFunction(kind, kCloudStatusNoFunction, nullptr);
        return;
    }
    SCloudFunctionSlot& slot = gSlots[kind];
    // Nothing is announced for the refused call; the one running announces the kind when it ends.
    if (slot.busy && !force) return;
    if (function.cacheSeconds > 0) {
        // The cache is consulted even for a forced call. With 300 seconds, a reply completed at
        // 1000 is reused at 1299 and requested again at 1300.
        const uint32_t now = GetCurrentTimeSec(0);
        if (slot.time > now) slot.time = now;  // clock set back
        // Reused only while the reply text is still held: a slot reset frees the text but keeps the time.
        if (slot.time != 0 && now - slot.time < function.cacheSeconds && slot.status == kCloudStatusOk && slot.reply) {
            Announce(kind, kCloudStatusOk);
            return;
        }
    }
    slot.busy = true;
    // With force, the new serial disowns the call still running.
    const uint32_t serial = ++slot.serial;
    if (!HasCloudIdentity()) {
        FinishCloudFunction(kind, kCloudStatusNoIdentity, nullptr);
        return;
    }
    slot.status = kCloudStatusOk;
    const std::string payload = WriteJsonText(BuildCloudFunctionPayload(parameters), false);
    GetCloudService()->Invoke(function.name, payload, [kind, serial](bool ok, const std::string& reply) {
        OnCloudFunctionCompleted(kind, serial, ok, reply);
    });
}

// Ends a call, failed or not. The slot is filled before the announcement, so a listener can read
// the reply straight away. The time is stamped on failure too, but the cache accepts only status
// 200.
void FinishCloudFunction(int kind, int32_t status, const char* text) {
    if (!IsValidKind(kind)) return;
    SCloudFunctionSlot& slot = gSlots[kind];
    slot.busy = false;
    slot.status = status;
    slot.time = GetCurrentTimeSec(0);
    slot.reply = text ? std::make_unique<std::string>(text) : nullptr;
    Announce(kind, status);
}

// The pointer belongs to the slot and holds until the kind finishes again or the slots are reset.
const char* GetCloudFunctionReply(int kind) {
    if (!IsValidKind(kind) || !gSlots[kind].reply) return nullptr;
    return gSlots[kind].reply->c_str();
}

uint32_t GetCloudFunctionTime(int kind) { return IsValidKind(kind) ? gSlots[kind].time : 0; }
bool IsCloudFunctionBusy(int kind) { return IsValidKind(kind) && gSlots[kind].busy; }

// Time 0 reads as never completed, so the next call goes to the server, although the old text
// stays readable.
void InvalidateCloudFunctionCache(int kind) {
    if (IsValidKind(kind)) gSlots[kind].time = 0;
}

bool ParseCloudFunctionReply(int kind, Json::Value* value, int32_t* status, uint32_t* serverTime) {
    const char* text = GetCloudFunctionReply(kind);
    if (!text) {
        *status = kCloudStatusNoReply;
        return true;
    }
    if (!ParseJsonText(text, text + std::strlen(text), value, true)) {
        *status = kCloudStatusNoReply;
        return true;
    }
    if (value->isObject()) {
        // Indexing a non-const value adds a null member when the name is absent; null is no int,
        // so status then keeps what the caller passed in.
        const Json::Value& code = (*value)["statusCode"];
        if (code.isInt()) *status = code.asInt();
        const Json::Value& time = (*value)["time"];
        if (time.isNumeric() && serverTime) {
            const double seconds = time.asDouble();
            // Converting a double outside the range of uint32_t is undefined, so such a time is
            // ignored.
            if (seconds >= 0.0 && seconds <= 4294967295.0) *serverTime = static_cast<uint32_t>(seconds);
        }
    }
    return true;
}
