/*
 * Copies the account record to and from the cloud database. Both directions ask for the account
 * status first, return to the main thread through the queue and touch the database only when the
 * account is available. A busy flag per direction stays set until its last step, so a second start
 * joins the one running. A fetch ends in OnBackupFetched, which imports the record and announces
 * the result, while an upload ends without a message.
 */
#include "online/cloud_backup.h"

#include <vector>

#include "engine/event_manager.h"
#include "engine/main_queue.h"
#include "online/account_file.h"
#include "platform/clouddb.h"
#include "platform/store.h"

namespace {
bool gUploadBusy = false;
bool gFetchBusy = false;
std::unique_ptr<ICloudDatabase> gInstalledDatabase;

void SaveBackupRecord() {
    // Looked up again, because the database may have been replaced or removed while the status was
    // awaited.
    ICloudDatabase* database = GetCloudDatabase();
    if (!database) {
        gUploadBusy = false;
        return;
    }
    uint8_t* bytes = nullptr;
    uint32_t length = 0;
    ExportAccountRecord(&bytes, &length);
    SCloudRecord record;
    record.name = kBackupRecordName;
    record.type = kBackupRecordType;
    record.fields[kBackupDataField].assign(bytes, bytes + length);
    delete[] bytes;
    // The result of the save is ignored; the flag is released either way so that a later upload
    // can start.
    database->SaveRecord(record, [](bool) { PostToMainQueue([] { gUploadBusy = false; }); });
}

void OnBackupFetched(bool ok, const std::vector<uint8_t>* data) {
    // Cleared before the announcement, so a handler can start another fetch at once.
    gFetchBusy = false;
    if (!ok || !data || !ImportAccountRecord(data->data(), static_cast<uint32_t>(data->size()))) {
        PostBackupFetched(false);
        return;
    }
    // The restored account has synced nothing yet: the next login compares with the server.
    SetAccountSaveRevision(0);
    PostBackupFetched(true);
}

void FetchBackupRecord() {
    ICloudDatabase* database = GetCloudDatabase();
    if (!database) {
        OnBackupFetched(false, nullptr);
        return;
    }
    // A record without the data field counts as not found. The bytes are copied because the queued
    // step runs outside this callback and its reference to the record.
    database->FetchRecord(kBackupRecordName, [](bool ok, const SCloudRecord& record) {
        std::vector<uint8_t> data;
        bool found = false;
        if (ok) {
            auto field = record.fields.find(kBackupDataField);
            if (field != record.fields.end()) {
                data = field->second;
                found = true;
            }
        }
        PostToMainQueue([found, data = std::move(data)] { OnBackupFetched(found, &data); });
    });
}
}  // namespace

void SetCloudDatabase(std::unique_ptr<ICloudDatabase> database) { gInstalledDatabase = std::move(database); }
ICloudDatabase* GetCloudDatabase() { return gInstalledDatabase.get(); }

int InitCloudBackup() {
    gUploadBusy = false;
    gFetchBusy = false;
    return 1;
}

void ReleaseCloudBackup() {
    gUploadBusy = false;
    gFetchBusy = false;
}

bool UploadAccountBackup() {
    if (gUploadBusy) return true;
    ICloudDatabase* database = GetCloudDatabase();
    // The backup holds the save, and with it what a sandbox store credited.
    if (!database || IsSandboxStoreInstalled()) return false;
    gUploadBusy = true;
    database->GetAccountStatus([](ECloudAccountStatus status) {
        PostToMainQueue([status] {
            if (status == kCloudAccountAvailable) {
                SaveBackupRecord();
            } else {
                gUploadBusy = false;
            }
        });
    });
    return true;
}

// Without a database the caller learns it from the false return alone; once true is returned, a
// failure comes as an announcement.
bool DownloadAccountBackup() {
    if (gFetchBusy) return true;
    ICloudDatabase* database = GetCloudDatabase();
    if (!database) return false;
    gFetchBusy = true;
    database->GetAccountStatus([](ECloudAccountStatus status) {
        PostToMainQueue([status] {
            if (status == kCloudAccountAvailable) {
                FetchBackupRecord();
            } else {
                gFetchBusy = false;
                PostBackupFetched(false);
            }
        });
    });
    return true;
}

void PostBackupFetched(bool ok) {
    SEventMessage message(kMsgBackupFetched, ok ? 1 : 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelCloudBackup, &message, 0.0f);
}
