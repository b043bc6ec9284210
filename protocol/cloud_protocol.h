// What the game and its server agree on: the names of the cloud functions, the object
// store's bucket and keys, the account service's paths and error names, the headers
// that carry a caller's identity, and the limits both sides hold to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Cloud functions, POSTed as JSON to <functions URL>/<name>.
constexpr char kFunctionNewId[] = "brisklume_new_id";
constexpr char kFunctionGetUser[] = "brisklume_get_user";
constexpr char kFunctionWriteUser[] = "qzv2_write_user";
constexpr char kFunctionFollow[] = "brisklume_follow";
constexpr char kFunctionGetFollow[] = "brisklume_get_follow";
constexpr char kFunctionGetRanking[] = "qzv2_get_ranking";
constexpr char kFunctionWriteTip[] = "qzv2_write_tip";
constexpr char kFunctionGetTip[] = "qzv2_get_tip";
constexpr char kFunctionWriteTour[] = "qzv2_write_tour";
constexpr char kFunctionUpdateTour[] = "qzv2_update_tour";
constexpr char kFunctionFetchTours[] = "qzv2_fetch_tours";
constexpr char kCloudGameId[] = "qz";

// Headers of every call: the install's identity and its secret.
constexpr char kHeaderIdentityId[] = "x-identity-id";
constexpr char kHeaderIdentitySecret[] = "x-identity-secret";
constexpr char kHeaderApiKey[] = "x-api-key";

// Object store: <store URL>/<bucket>/<key>.
constexpr char kStorageBucket[] = "lumbrevale";
// "v02/%03d/%03d/%03d.dat" of n / 1000000, (n mod 1000000) / 1000 and n mod 1000.
std::string MakeStorageKey(uint32_t userId);
// The user id of a key exactly as MakeStorageKey writes it; false for any other text.
bool ParseStorageKey(const std::string& key, uint32_t* userId);

// Account service: POSTs to <account host>/v1/... .
constexpr char kSecureAccountPath[] = "/v1/secure_account";
constexpr char kRescueAccountPath[] = "/v1/rescue_account";
// The application id of the game at the social network, as the account service expects it.
constexpr char kAccountGameId[] = "618204937215846";
// Error names of the account service's replies, in the order of their codes 2, 3, ...
constexpr const char* kAccountErrorNames[] = {
    "SendMailError",       "QueryError",    "ExpireError",   "AlreadySecuredError", "AlreadySecuredUserIdError",
    "InvalidPayloadError", "FacebookError", "NotFoundError", "SuppressedError",
};
constexpr int32_t kAccountErrorFirstCode = 2;

// Cloud-database backup: the record at <backup URL>/<record name>.
constexpr char kBackupRecordName[] = "ManualSave";
constexpr char kBackupRecordType[] = "save_data";
constexpr char kBackupDataField[] = "data";
constexpr size_t kBackupRecordBytes = 296;   // the account record, whole
constexpr size_t kBackupUserIdOffset = 264;  // its u32 user id, little-endian

// Names longer than this (in bytes) are refused; the game keeps names in 64-byte fields.
constexpr size_t kMaxPlayerNameBytes = 63;
constexpr size_t kMaxEmailBytes = 255;
constexpr uint32_t kMaxFollowing = 50;
