// Bundle files read through a bounded memory cache; the game's own files read whole
// and replaced atomically.
#include "engine/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/clock.h"
#include "engine/resource_cache.h"

#ifndef LUMBREVALE_INSTALL_SHARE
#define LUMBREVALE_INSTALL_SHARE "/usr/local/share/lumbrevale"
#endif

namespace {

constexpr size_t kFolderPathLimit = 1024;    // bytes, terminator included
constexpr size_t kDocumentPathLimit = 2048;  // bytes, terminator included

// The position in this table is the resource index, so inserting a line shifts every index after
// it. Entries 12 to 14 have no file, and reading one of them returns null.
const char* const kResourceNames[kResourceCount] = {
    "Data/images/ui00.png",
    "Data/images/bg_tile.png",
    "Data/images/buildings00.png",
    "Data/images/char001.png",
    "Data/images/char002.png",
    "Data/images/char003.png",
    "Data/images/char004.png",
    "Data/images/char005.png",
    "Data/images/char006.png",
    "Data/m10.bin",
    "Data/images/image.mp3",
    "Data/tcid.bin",
    nullptr,
    nullptr,
    nullptr,
    "Data/lang/english.bin",
    "Data/lang/simplified.bin",
    "Data/lang/traditional.bin",
    "Data/lang/japanese.bin",
    "Data/lang/portuguese.bin",
    "Data/lang/germany.bin",
    "Data/lang/spanish.bin",
    "Data/lang/russian.bin",
    "Data/lang/korean.bin",
};

// Whole files and ranges share this one cache and differ only in how their keys are made.
CResourceCache gCache;
std::string gDocumentsDir;
std::string gCachesDir;
std::string gDocumentsOverride;
// Backs the pointer that GetBundlePath returns, so the next successful call replaces the text.
std::string gBundlePathBuffer;
uint32_t gDiskReads = 0;

bool IsDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}

// The HOME variable wins over the password database, which is asked only when HOME is unset or
// empty.
std::string HomeDirectory() {
    std::string home = NonEmptyEnv("HOME");
    if (!home.empty()) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
}

// $<variable>/lumbrevale, or <home>/<fallback>/lumbrevale when the variable is unset
// or empty; empty when neither is known or the path would not fit its buffer.
std::string UserFolder(const char* variable, const char* fallback) {
    std::string base = NonEmptyEnv(variable);
    if (base.empty()) {
        const std::string home = HomeDirectory();
        if (home.empty()) return {};
        base = home + "/" + fallback;
    }
    std::string path = base + "/lumbrevale";
    return path.size() < kFolderPathLimit ? path : std::string();
}

// Works out both folders again and creates them. An empty folder name afterwards means there is
// none, and DocumentPath then refuses every name.
void LocateUserFolders() {
    if (!gDocumentsOverride.empty()) {
        gDocumentsDir = gDocumentsOverride;
        // A harness run with its own data folder leaves the user's folders alone.
        gCachesDir = gDocumentsOverride + "/cache";
    } else {
        gDocumentsDir = UserFolder("XDG_DATA_HOME", ".local/share");
        gCachesDir = UserFolder("XDG_CACHE_HOME", ".cache");
    }
    // UserFolder has checked its own results already; this catches an override that is too long,
    // also once "/cache" has been added.
    if (gDocumentsDir.size() >= kFolderPathLimit) gDocumentsDir.clear();
    if (gCachesDir.size() >= kFolderPathLimit) gCachesDir.clear();
    if (!gDocumentsDir.empty()) MakeDirectories(gDocumentsDir);
    if (!gCachesDir.empty()) MakeDirectories(gCachesDir);
}

const std::string& ExecutableBundleDir() {
    // Worked out once, on the first call; a bundle folder that appears later is not noticed.
    static const std::string dir = [] {
        char exe[4096];
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
        if (n <= 0) return std::string();
        // readlink writes no terminator, so the length comes from its return value. Cutting at the
        // last slash then removes the program name: "/opt/game/run" becomes "/opt/game" and then
        // "/opt/game/bundle".
        std::string path(exe, static_cast<size_t>(n));
        path.resize(path.rfind('/'));
        path += "/bundle";
        return IsDirectory(path) ? path : std::string();
    }();
    return dir;
}

std::string BundleRoot() {
    std::string setting = NonEmptyEnv("LUMBREVALE_BUNDLE");
    // The variable is taken as it stands, without a check that the folder exists, so a wrong
    // setting does not fall through to the other two places.
    if (!setting.empty()) return setting;
    if (!ExecutableBundleDir().empty()) return ExecutableBundleDir();
    const std::string installed = std::string(LUMBREVALE_INSTALL_SHARE) + "/bundle";
    return IsDirectory(installed) ? installed : std::string();
}

// One write may take only part of the bytes, so the loop moves on by what was accepted. A call
// interrupted by a signal is repeated, and a write that accepts nothing counts as failure.
bool WriteAll(int fd, const uint8_t* bytes, uint32_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        length -= static_cast<uint32_t>(n);
    }
    return true;
}

// The paths are put together on the stack: the autosave writes from its worker every few
// seconds, and a path too long for the system fails to open all the same.
void SyncFolderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    char folder[PATH_MAX];
    // A name without a slash lies in the working directory, and a slash at the very start means
    // the root folder.
    if (slash == nullptr) {
        std::strcpy(folder, ".");
    } else if (slash == path) {
        std::strcpy(folder, "/");
    } else {
        const size_t n = static_cast<size_t>(slash - path);
        if (n >= sizeof folder) return;
        std::memcpy(folder, path, n);
        folder[n] = '\0';
    }
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Syncing the folder puts the renamed entry itself on the disk, not just the file's contents.
    // WriteFile has already replaced the file by then, so a failure here is not reported.
    fsync(fd);
    close(fd);
}

std::string DocumentPath(const char* name) {
    if (!name || gDocumentsDir.empty()) return {};
    std::string path = gDocumentsDir + "/" + name;
    return path.size() < kDocumentPathLimit ? path : std::string();
}

}  // namespace

bool MakeDirectories(const std::string& path) {
    if (path.empty()) return false;
    // The search starts at 1 to step over a leading slash. For "/a/b/c" the loop creates "/a" and
    // "/a/b", and the call after it creates "/a/b/c".
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // EEXIST is also what mkdir reports when a plain file holds the name, so the last part is
    // checked to be a folder.
    return IsDirectory(path);
}

// Until this or SetDocumentsDirectoryOverride has run, the documents folder is empty, and document
// reads and writes fail.
int InitFileSystem() {
    gCache.Clear();
    LocateUserFolders();
    return 1;
}

void PurgeResourceCache() { ClearResourceCache(); }
void ClearResourceCache() { gCache.Clear(); }
void TrimResourceCache() { gCache.Trim(); }

// Takes effect at once, and an empty directory returns to the user's own folders. The cache of
// bundle files is left as it is.
void SetDocumentsDirectoryOverride(const std::string& directory) {
    gDocumentsOverride = directory;
    LocateUserFolders();
}

const std::string& GetDocumentsDirectory() { return gDocumentsDir; }
const std::string& GetCachesDirectory() { return gCachesDir; }

std::string GetBundleFilePath(const std::string& relativePath) {
    const std::string root = BundleRoot();
    if (root.empty()) return {};
    return root + "/" + relativePath;
}

const char* GetBundlePath(const char* name) {
    if (!name) return nullptr;
    std::string path = GetBundleFilePath(name);
    if (path.empty() || path.size() >= kFolderPathLimit) return nullptr;
    struct stat info;
    // Only regular files pass, so a folder of that name gives null. The buffer is changed after
    // this check, which leaves the earlier path in place when a call fails.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    gBundlePathBuffer = std::move(path);
    return gBundlePathBuffer.c_str();
}

const char* GetResourceName(int index) {
    return index >= 0 && index < kResourceCount ? kResourceNames[index] : nullptr;
}

// The caller owns the returned array and frees it with delete[]. An empty file gives null and
// length 0, just like a missing or unreadable one.
uint8_t* ReadFile(const char* path, uint32_t* length) {
    if (length) *length = 0;
    if (!path) return nullptr;
    FILE* file = std::fopen(path, "rb");
    if (!file) return nullptr;
    struct stat info;
    uint8_t* bytes = nullptr;
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        static_cast<uint64_t>(info.st_size) <= UINT32_MAX) {
        const uint32_t size = static_cast<uint32_t>(info.st_size);
        bytes = new uint8_t[size];
        // Fewer bytes than the size promised count as failure, so a caller never gets a partly
        // filled array.
        if (std::fread(bytes, 1, size, file) == size) {
            if (length) *length = size;
        } else {
            delete[] bytes;
            bytes = nullptr;
        }
    }
    std::fclose(file);
    return bytes;
}

namespace {
constexpr char kTemporaryMark[] = ".tmp";
constexpr size_t kTemporaryMarkBytes = sizeof kTemporaryMark - 1;
constexpr size_t kTemporaryUniqueBytes = 6;  // what mkostemp puts in place of XXXXXX

bool IsTemporaryName(const char* name) {
    const size_t length = std::strlen(name);
    // At least one character must stand before the mark. In "save.dat.tmpAb3xY9", 18 characters
    // long, the mark is looked for at 18 - 6 - 4 = 8, and the six characters after it must be
    // letters or digits.
    if (length <= kTemporaryMarkBytes + kTemporaryUniqueBytes) return false;
    const char* mark = name + length - kTemporaryUniqueBytes - kTemporaryMarkBytes;
    if (std::strncmp(mark, kTemporaryMark, kTemporaryMarkBytes) != 0) return false;
    for (const char* c = mark + kTemporaryMarkBytes; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
    }
    return true;
}
}  // namespace

// Clears away what WriteFile leaves when the program ends before the rename. It must not run while
// a write to the same folder is under way, because that write's temporary file matches the pattern
// too and its rename would then fail.
int RemoveStrayTemporaryFiles(const std::string& folder) {
    DIR* dir = folder.empty() ? nullptr : opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info;
        // lstat looks at a symbolic link itself, so links are left alone. Only files that were
        // really removed are counted.
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && unlink(path.c_str()) == 0) ++removed;
    }
    closedir(dir);
    return removed;
}

// Writes a temporary file beside the target and renames it over the target, so a reader sees
// either the old contents or the new ones. Being in the same folder keeps both on one file system,
// which rename needs. On failure the old file stays untouched.
int WriteFile(const char* path, const uint8_t* bytes, uint32_t length) {
    if (!path || (!bytes && length)) return 0;
    char temporary[PATH_MAX];
    const int made = std::snprintf(temporary, sizeof temporary, "%s%sXXXXXX", path, kTemporaryMark);
    // snprintf returns the length it wanted to write, so a result at or above the buffer size
    // means the name was cut.
    if (made < 0 || static_cast<size_t>(made) >= sizeof temporary) return 0;
    const int fd = mkostemp(temporary, O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat existing;
    // mkostemp creates the file readable and writable by its owner alone. A file being replaced
    // passes on its permission bits; a new one keeps the narrow ones.
    if (stat(path, &existing) == 0 && S_ISREG(existing.st_mode)) fchmod(fd, existing.st_mode & 07777);
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    bool ok = WriteAll(fd, bytes, length) && fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when writing has
    // failed.
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temporary, path) == 0;
    if (!ok) {
        unlink(temporary);
        return 0;
    }
    SyncFolderOf(path);
    return 1;
}

int WriteDocumentFile(const char* name, const uint8_t* bytes, uint32_t length) {
    const std::string path = DocumentPath(name);
    return path.empty() ? 0 : WriteFile(path.c_str(), bytes, length);
}

uint8_t* ReadDocumentFile(const char* name, uint32_t* length) {
    if (length) *length = 0;
    const std::string path = DocumentPath(name);
    return path.empty() ? nullptr : ReadFile(path.c_str(), length);
}

// Tries the cache first and goes to the disk on a miss, storing what it read for later calls. The
// caller frees the array with delete[] after a disk read.
uint8_t* ReadResource(int index, uint32_t* length) {
    if (length) *length = 0;
    const char* name = GetResourceName(index);
    if (!name) return nullptr;
    const uint64_t key = CResourceCache::WholeFileKey(index);
    // Flag 0 takes the second already cached by the clock, which is enough for a cache time stamp.
    if (uint8_t* cached = gCache.CopyOut(key, GetCurrentTimeSec(0), length)) return cached;
    const char* path = GetBundlePath(name);
    if (!path) return nullptr;
    ++gDiskReads;
    uint32_t size = 0;
    uint8_t* bytes = ReadFile(path, &size);
    if (!bytes) return nullptr;
    gCache.Insert(key, bytes, size, GetCurrentTimeSec(0));
    if (length) *length = size;
    return bytes;
}

// Returns the whole range or null, never a shorter piece: with a file of 100 bytes, offset 90 and
// length 20 ask for byte 110 and fail. The sum is made in 64 bits so that a large offset cannot
// wrap round and pass the check.
uint8_t* ReadResourceRange(int index, uint32_t offset, uint32_t length) {
    if (length == 0) return nullptr;
    const char* name = GetResourceName(index);
    if (!name) return nullptr;
    uint64_t key = 0;
    // A range too long for its key is read from the disk every time rather than
    // cached under a key another range shares.
    const bool cacheable = CResourceCache::RangeKey(index, offset, length, &key);
    if (cacheable) {
        if (uint8_t* cached = gCache.CopyOut(key, GetCurrentTimeSec(0), nullptr)) return cached;
    }
    const char* path = GetBundlePath(name);
    if (!path) return nullptr;
    // Counted before the file is opened, so an attempt that fails is included, while a cache hit
    // is not.
    ++gDiskReads;
    FILE* file = std::fopen(path, "rb");
    if (!file) return nullptr;
    uint8_t* bytes = nullptr;
    struct stat info;
    // The size is checked first so that a range past the end allocates nothing.
    if (fstat(fileno(file), &info) == 0 &&
        static_cast<uint64_t>(offset) + length <= static_cast<uint64_t>(info.st_size) &&
        fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0) {
        bytes = new uint8_t[length];
        if (std::fread(bytes, 1, length, file) != length) {
            delete[] bytes;
            bytes = nullptr;
        }
    }
    std::fclose(file);
    if (bytes && cacheable) gCache.Insert(key, bytes, length, GetCurrentTimeSec(0));
    return bytes;
}

uint32_t GetResourceDiskReads() { return gDiskReads; }
