// The player's online identity, kept apart from the save: user id, the play-seconds
// revision of the last save synced with the server, the banned flag and the state of
// securing the account by e-mail. Stored whole as "acct.bin" in the Documents folder.
#pragma once

#include <cstddef>
#include <cstdint>

// 296 bytes, little-endian; the file holds exactly these bytes.
struct SAccountRecord {
    uint32_t marker;        // 1, set before every write
    uint32_t secureState;   // 0 none, 2 e-mail submitted and waiting for the code, 3 secured
    char email[256];        // NUL-terminated; the last byte is always 0
    uint32_t userId;        // 0 = none
    uint32_t saveRevision;  // play seconds of the last save stored on the server
    uint8_t banned;
    uint8_t reserved[23];
};
static_assert(sizeof(SAccountRecord) == 296, "the account record is 296 bytes");
static_assert(offsetof(SAccountRecord, userId) == 264 && offsetof(SAccountRecord, banned) == 272,
              "account record field offsets");

constexpr char kAccountFileName[] = "acct.bin";
constexpr uint32_t kAccountRecordSize = sizeof(SAccountRecord);

enum EAccountSecureState : uint32_t {
    kAccountNotSecured = 0,
    kAccountEmailPending = 2,
    kAccountSecured = 3,
};

bool LoadAccountFile();
uint32_t GetAccountUserId();
uint32_t GetAccountSaveRevision();
uint32_t GetAccountSecureState();
const char* GetAccountEmail();
bool IsAccountBanned();
bool IsAccountSecured();

// Each setter changes the record and rewrites the file; false when the write failed
// (the record keeps the change).
bool SetAccountUserId(uint32_t id);
bool SetAccountSaveRevision(uint32_t revision);
bool SetAccountBanned(bool flag);
bool SetAccountPendingEmail(const char* email);
bool MarkAccountSecured();
bool ResetAccountSecureState();

// A copy of the record (owned by the caller, delete[]) and its length.
void ExportAccountRecord(uint8_t** bytes, uint32_t* length);
// Only exactly 296 bytes are accepted; the file is not written.
bool ImportAccountRecord(const uint8_t* bytes, uint32_t length);
// After a successful user write: uploads the record to the cloud database.
void BackupAccountToCloud();

// Back to the all-zero record of a fresh start (tests, new installation).
void ClearAccountRecord();
