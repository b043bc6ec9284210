/*
 * Stores each hotel as one file whose path is the folder plus its key. Both Write and Read go
 * through PathOf, which yields an empty path for a key ParseStorageKey rejects, and both apply the
 * same size limit. Write fills a temporary file and renames it, so Read needs no lock to see a
 * whole old or whole new hotel.
 */
#include "server/hotel_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "protocol/cloud_protocol.h"
#include "server/secrets.h"

namespace {
constexpr size_t kMaxHotelBytes = 16u * 1024u * 1024u;

bool MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST; }

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 counts as failure too, or the loop might never end.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}
}  // namespace

std::string CHotelFiles::PathOf(const std::string& key) const {
    uint32_t userId = 0;
    if (!ParseStorageKey(key, &userId)) return {};
    return mFolder + "/" + key;
}

bool CHotelFiles::Write(const std::string& key, const std::string& bytes) {
    const std::string path = PathOf(key);
    if (path.empty() || bytes.size() > kMaxHotelBytes) return false;
    // "v02/001/234/567.dat": make each folder of the key in turn.
    std::string folder = mFolder;
    if (!MakeFolder(folder)) return false;
    size_t start = 0;
    // For the example key the folders are v02, v02/001 and v02/001/234; the last one stays in
    // folder for SyncFolder.
    for (size_t slash = key.find('/'); slash != std::string::npos; slash = key.find('/', start)) {
        folder = mFolder + "/" + key.substr(0, slash);
        if (!MakeFolder(folder)) return false;
        start = slash + 1;
    }
    // Lies beside the target, so rename stays within one file system.
    const std::string temporary = path + ".tmp-" + RandomHex(8);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Synced before the rename, so the final name cannot reach disk ahead of its contents.
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // False here can come after the new file is already in place.
    return SyncFolder(folder);
}

bool CHotelFiles::Read(const std::string& key, std::string* bytes) const {
    const std::string path = PathOf(key);
    if (path.empty()) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) <= kMaxHotelBytes;
    if (ok) {
        bytes->resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (ok && done < bytes->size()) {
            const ssize_t n = read(fd, bytes->data() + done, bytes->size() - done);
            if (n < 0 && errno == EINTR) continue;
            // An end of file before the expected size is a failure; bytes may then be partly
            // filled.
            ok = n > 0;
            if (ok) done += static_cast<size_t>(n);
        }
    }
    close(fd);
    return ok;
}
