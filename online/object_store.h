// Save images in the object store: one object per player under a key made from the
// user id, downloads written to the temporary folder, and the end of each transfer
// announced on channel 108 (slot 1 = request id, slot 2 = ok). Of several downloads to one
// file only the latest requested writes it and is announced.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/cloud_protocol.h"

constexpr char kStorageContentType[] = "binary/octet-stream";
constexpr char kRestoreFileName[] = "qz_restore.bin";
constexpr char kVisitFileName[] = "qz_visit.bin";
constexpr uint32_t kMsgUploadDone = 32823;
constexpr uint32_t kMsgDownloadDone = 32824;

void UploadToStorage(uint32_t requestId, const char* bucket, const std::string& key, const uint8_t* bytes,
                     uint32_t length);
void DownloadFromStorage(uint32_t requestId, const char* bucket, const std::string& key, const char* fileName);
// Main thread: writes the data atomically to the temporary folder and announces the
// download; without data (or on a failed transfer) the earlier file stays.
void WriteDownloadedFile(uint32_t requestId, bool ok, const uint8_t* bytes, uint32_t length, const char* fileName);
// The whole file of the temporary folder (owned by the caller, delete[]), or null and
// length 0 when it is missing or empty.
uint8_t* ReadTempFile(const char* name, uint32_t* length);
void PostUploadDone(uint32_t requestId, bool ok);
void PostDownloadDone(uint32_t requestId, bool ok);

// The game's private folder inside $TMPDIR (or /tmp), created mode 0700; empty when it
// cannot be made safely.
std::string GetTemporaryFolder();
