// The server's data: one SQLite file (WAL, every change in a transaction) for players,
// identities, follows, tips, tours, one-time codes and account backups, and the hotel
// files beside it. One connection, used under one lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "server/hotel_files.h"
#include "server/sqlite_db.h"

class CServerStore {
public:
    explicit CServerStore(const std::string& folder);
    // Opens or creates the database, its tables and the server's own settings (the
    // identity pool and the API key, made once and kept).
    bool Open(std::string* error);

    const std::string& Folder() const { return mFolder; }
    const std::string& IdentityPool() const { return mIdentityPool; }
    const std::string& ApiKey() const { return mApiKey; }
    CHotelFiles& Hotels() { return mHotels; }

    // Callers hold Lock() for every use of Db().
    std::mutex& Lock() { return mMutex; }
    CDatabase& Db() { return mDb; }

    // A new identity of the pool and its secret; false when none can be made.
    bool IssueIdentity(std::string* id, std::string* secret);
    // true when the identity exists and the secret is its own.
    bool Authenticate(const std::string& id, const std::string& secret);

private:
    std::string LoadOrMakeSetting(const char* key, const std::string& fresh);

    std::string mFolder;
    CHotelFiles mHotels;
    std::mutex mMutex;
    CDatabase mDb;
    std::string mIdentityPool;
    std::string mApiKey;
};

// Whether the identity owns the user (must be called with the lock held).
bool OwnsUser(CDatabase& db, const std::string& identity, uint32_t userId);
// The user the identity last made or rescued, when it still owns it; 0 otherwise.
uint32_t CurrentUserOf(CDatabase& db, const std::string& identity);
