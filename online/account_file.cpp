#include "online/account_file.h"

#include <cstring>

#include "engine/files.h"
#include "online/cloud_backup.h"

namespace {
SAccountRecord gRecord{};

bool WriteRecord() {
    gRecord.marker = 1;
    return WriteDocumentFile(kAccountFileName, reinterpret_cast<const uint8_t*>(&gRecord), kAccountRecordSize) != 0;
}

// Bytes from outside (the file, the cloud backup) replace the record. A state of 1 is
// not one the game sets and reads as none; the e-mail is cut at its last byte so it
// always ends inside the field.
void AdoptRecord(const uint8_t* bytes) {
    std::memcpy(&gRecord, bytes, kAccountRecordSize);
    if (gRecord.secureState == 1) gRecord.secureState = kAccountNotSecured;
    gRecord.email[sizeof gRecord.email - 1] = '\0';
}
}  // namespace

bool LoadAccountFile() {
    uint32_t length = 0;
    uint8_t* bytes = ReadDocumentFile(kAccountFileName, &length);
    if (!bytes) {
        // An empty file reads as none too; either way the record is written out.
        WriteRecord();
        return false;
    }
    if (length == kAccountRecordSize) {
        AdoptRecord(bytes);
    } else {
        WriteRecord();
    }
    delete[] bytes;
    return true;
}

uint32_t GetAccountUserId() { return gRecord.userId; }
uint32_t GetAccountSaveRevision() { return gRecord.saveRevision; }
uint32_t GetAccountSecureState() { return gRecord.secureState; }
const char* GetAccountEmail() { return gRecord.email; }
bool IsAccountBanned() { return gRecord.banned != 0; }
bool IsAccountSecured() { return gRecord.userId != 0 && (gRecord.secureState == 1 || gRecord.secureState == 3); }

bool SetAccountUserId(uint32_t id) {
    gRecord.userId = id;
    gRecord.saveRevision = 1;  // the first upload of a new account is allowed at once
    return WriteRecord();
}

bool SetAccountSaveRevision(uint32_t revision) {
    gRecord.saveRevision = revision;
    return WriteRecord();
}

bool SetAccountBanned(bool flag) {
    gRecord.banned = flag ? 1 : 0;
    return WriteRecord();
}

bool SetAccountPendingEmail(const char* email) {
    gRecord.secureState = kAccountEmailPending;
    std::memset(gRecord.email, 0, sizeof gRecord.email);
    if (email) std::strncpy(gRecord.email, email, sizeof gRecord.email - 1);
    return WriteRecord();
}

bool MarkAccountSecured() {
    gRecord.secureState = kAccountSecured;
    return WriteRecord();
}

bool ResetAccountSecureState() {
    gRecord.secureState = kAccountNotSecured;
    return WriteRecord();
}

void ExportAccountRecord(uint8_t** bytes, uint32_t* length) {
    *bytes = new uint8_t[kAccountRecordSize];
    std::memcpy(*bytes, &gRecord, kAccountRecordSize);
    *length = kAccountRecordSize;
}

bool ImportAccountRecord(const uint8_t* bytes, uint32_t length) {
    if (!bytes || length != kAccountRecordSize) return false;
    AdoptRecord(bytes);
    return true;
}

void BackupAccountToCloud() {
    if (gRecord.userId != 0) UploadAccountBackup();
}

void ClearAccountRecord() { gRecord = SAccountRecord{}; }
