/*
 * Decides whether this process may run on a data folder, using a non-blocking flock on a file
 * there. ClaimDataFolder tries the lock first and turns to the holder's socket only when the lock
 * is busy. The open descriptor carries the lock, so the CDataFolderLock must outlive all use of
 * the folder.
 */
#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/sdl/single_instance.h"

namespace {
// A game that has just taken the lock needs a moment before it listens.
constexpr int kHandOverAttempts = 20;
constexpr auto kHandOverRetry = std::chrono::milliseconds(100);
}  // namespace

CDataFolderLock::~CDataFolderLock() {
    if (mFd >= 0) close(mFd);
}

ELockResult CDataFolderLock::Lock(const std::string& dataFolder) {
    // A new descriptor would conflict with the lock we already hold and report busy, so a held
    // lock answers at once.
    if (mFd >= 0) return ELockResult::kLocked;
    if (dataFolder.empty()) return ELockResult::kFailed;
    const std::string path = dataFolder + "/" + kInstanceLockFileName;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return ELockResult::kFailed;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        mFd = fd;
        return ELockResult::kLocked;
    }
    // Read errno before close, which may overwrite it.
    const bool busy = errno == EWOULDBLOCK;
    close(fd);
    return busy ? ELockResult::kBusy : ELockResult::kFailed;
}

EInstanceClaim ClaimDataFolder(CDataFolderLock* lock, const std::string& dataFolder, const std::string& launchUrl) {
    const ELockResult result = lock->Lock(dataFolder);
    if (result == ELockResult::kLocked) return EInstanceClaim::kClaimed;
    if (result == ELockResult::kFailed) return EInstanceClaim::kNoLock;
    const std::string socketPath = GetInstanceSocketPath(dataFolder);
    // Twenty tries 100 ms apart give the holder about two seconds to start listening.
    for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
        if (ForwardUrlToRunningInstance(socketPath, launchUrl)) return EInstanceClaim::kHandedOver;
        std::this_thread::sleep_for(kHandOverRetry);
    }
    return EInstanceClaim::kUnreachable;
}
