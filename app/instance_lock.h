// One game per data folder. The first start takes an advisory lock on a file in the folder
// and keeps it for the life of the process; a second start on that folder hands its launch
// URL (or a request to come to the front) to the game holding it and exits without
// touching the save.
#pragma once

#include <string>

constexpr const char* kInstanceLockFileName = "instance.lock";

enum class ELockResult { kLocked, kBusy, kFailed };

// Held for the life of the process; the system drops it when the process ends, killed or not.
class CDataFolderLock {
public:
    CDataFolderLock() = default;
    ~CDataFolderLock();
    CDataFolderLock(const CDataFolderLock&) = delete;
    CDataFolderLock& operator=(const CDataFolderLock&) = delete;

    // kBusy: another process holds the folder; kFailed: no lock file can be made there.
    ELockResult Lock(const std::string& dataFolder);

private:
    int mFd = -1;
};

enum class EInstanceClaim {
    kClaimed,      // this process runs the game on the folder
    kHandedOver,   // the running game took the request: exit normally
    kUnreachable,  // the folder is in use and its game does not answer: exit with an error
    kNoLock,       // the lock file cannot be made: exit with an error
};

// Locks the folder, or hands the URL (empty: "come to the front") to the game that holds it.
EInstanceClaim ClaimDataFolder(CDataFolderLock* lock, const std::string& dataFolder, const std::string& launchUrl);
