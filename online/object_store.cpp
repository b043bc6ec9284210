#include "online/object_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/event_manager.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "platform/cloud.h"

namespace {
uint64_t gDownloadSerial = 0;
std::map<std::string, uint64_t> gLatestDownload;  // file name -> serial of its latest download

bool IsLatestDownload(const std::string& name, uint64_t serial) {
    auto it = gLatestDownload.find(name);
    return it != gLatestDownload.end() && it->second == serial;
}

void Announce(uint32_t messageId, uint32_t requestId, bool ok) {
    SEventMessage message(messageId, requestId, ok ? 1 : 0, 0, 0, 0);
    BroadcastMessage(kChannelCloudTransport, &message, 0.0f);
}

std::string TempFilePath(const char* name) {
    const std::string folder = GetTemporaryFolder();
    if (folder.empty() || !name || name[0] == '\0') return {};
    return folder + "/" + name;
}
}  // namespace

// Downloaded saves are read back as another player's hotel. A shared /tmp lets any
// user plant a file under a fixed name, so they live in a folder only we can open.
std::string GetTemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string folder = (base && base[0] != '\0') ? base : "/tmp";
    folder += "/lumbrevale-" + std::to_string(static_cast<unsigned long>(getuid()));
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0077) != 0)
        return {};
    return folder;
}

void UploadToStorage(uint32_t requestId, const char* bucket, const std::string& key, const uint8_t* bytes,
                     uint32_t length) {
    ICloudService* service = GetCloudService();
    if (!service || !bytes) {
        PostToMainQueue([requestId] { PostUploadDone(requestId, false); });
        return;
    }
    std::vector<uint8_t> copy(bytes, bytes + length);
    service->Upload(bucket, key, std::move(copy), kStorageContentType,
                    [requestId](bool ok) { PostToMainQueue([requestId, ok] { PostUploadDone(requestId, ok); }); });
}

void DownloadFromStorage(uint32_t requestId, const char* bucket, const std::string& key, const char* fileName) {
    ICloudService* service = GetCloudService();
    const std::string name = fileName ? fileName : "";
    // Every download of one file name writes the same file: only the latest request may
    // write it and answer, so an earlier one that finishes later cannot put its hotel
    // there in place of the one asked for last.
    const uint64_t serial = ++gDownloadSerial;
    gLatestDownload[name] = serial;
    if (!service) {
        PostToMainQueue([requestId, name, serial] {
            if (IsLatestDownload(name, serial)) WriteDownloadedFile(requestId, false, nullptr, 0, name.c_str());
        });
        return;
    }
    service->Download(bucket, key, [requestId, name, serial](bool ok, std::vector<uint8_t> bytes) {
        PostToMainQueue([requestId, name, serial, ok, bytes = std::move(bytes)] {
            if (!IsLatestDownload(name, serial)) return;
            WriteDownloadedFile(requestId, ok, bytes.data(), static_cast<uint32_t>(bytes.size()), name.c_str());
        });
    });
}

void WriteDownloadedFile(uint32_t requestId, bool ok, const uint8_t* bytes, uint32_t length, const char* fileName) {
    bool written = false;
    if (ok && bytes && length > 0) {
        const std::string path = TempFilePath(fileName);
        written = !path.empty() && WriteFile(path.c_str(), bytes, length) != 0;
    }
    PostDownloadDone(requestId, written);
}

uint8_t* ReadTempFile(const char* name, uint32_t* length) {
    *length = 0;
    const std::string path = TempFilePath(name);
    if (path.empty()) return nullptr;
    return ReadFile(path.c_str(), length);
}

void PostUploadDone(uint32_t requestId, bool ok) { Announce(kMsgUploadDone, requestId, ok); }
void PostDownloadDone(uint32_t requestId, bool ok) { Announce(kMsgDownloadDone, requestId, ok); }
