// Backup of the account record to the player's private cloud database, so that a
// reinstalled game finds its user id again. The end of a fetch is announced as 32825
// on channel 109 (slot 1 = ok).
#pragma once

#include <cstdint>

#include "protocol/cloud_protocol.h"

constexpr uint32_t kMsgBackupFetched = 32825;

int InitCloudBackup();
void ReleaseCloudBackup();
// true while one is running (nothing new starts) and when one was started; false
// without a cloud database.
bool UploadAccountBackup();
bool DownloadAccountBackup();
void PostBackupFetched(bool ok);
