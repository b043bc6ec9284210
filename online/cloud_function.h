// The named cloud functions of the game server: one call slot per kind, the call with
// its payload and short-term cache, the stored reply text and its envelope, and the
// cloud identity that authorises calls and object-store transfers.
#pragma once

#include <json/json.h>

#include <cstdint>

enum ECloudFunctionKind : int {
    kCloudNewId = 0,
    kCloudGetUser = 1,
    kCloudWriteUser = 2,
    kCloudFollow = 3,
    kCloudUnfollow = 4,
    kCloudGetFollowing = 5,
    kCloudGetFollowers = 6,
    kCloudRankingByCoins = 7,
    kCloudRankingByAppeal = 8,
    kCloudSearchUser = 9,
    kCloudWriteTip = 10,
    kCloudGetTips = 11,
    kCloudWriteTour = 12,
    kCloudUpdateTour = 13,
    kCloudFetchTours = 14,
};
constexpr int kCloudFunctionCount = 15;

// Status of a call.
constexpr int32_t kCloudStatusOk = 200;
constexpr int32_t kCloudStatusFailed = 300;      // transport error or a reply that is not a JSON object
constexpr int32_t kCloudStatusNoIdentity = 301;  // nothing was sent
constexpr int32_t kCloudStatusNoFunction = 310;
constexpr int32_t kCloudStatusNoReply = 319;  // no reply text, or text that is not JSON

// Announced on channel 108 when a call of a kind ends: message id = base + kind, slot 1 = status.
constexpr uint32_t kMsgCloudFunctionDone = 32792;
constexpr uint32_t kCloudCacheSeconds = 300;

struct SCloudFunction {
    const char* name;
    uint32_t cacheSeconds;  // 0: never reused
};
extern const SCloudFunction kCloudFunctions[kCloudFunctionCount];

int InitCloudCredentials();
void ReleaseCloudCredentials();
bool HasCloudIdentity();
const char* GetCloudIdentityId();

void ResetCloudFunctionSlots();
void ClearCloudFunctionSlots();

// Parameters: a JSON object whose integer, string and string-array members are sent.
void CallCloudFunction(int kind, const Json::Value& parameters, bool force);
void FinishCloudFunction(int kind, int32_t status, const char* text);
const char* GetCloudFunctionReply(int kind);
uint32_t GetCloudFunctionTime(int kind);
bool IsCloudFunctionBusy(int kind);
void InvalidateCloudFunctionCache(int kind);
// Parses the stored reply of the kind into value; status becomes 319 when there is
// none or it is not JSON, else the reply's "statusCode" when it has one; serverTime
// is the reply's "time" (unchanged when absent). Always true.
bool ParseCloudFunctionReply(int kind, Json::Value* value, int32_t* status, uint32_t* serverTime);

// The payload object sent for the parameters (exposed for tests and the fuzz target).
Json::Value BuildCloudFunctionPayload(const Json::Value& parameters);
