/*
 * Open prepares the folder, the schema and the two lasting settings, and must succeed before
 * identities are issued or checked. IssueIdentity and Authenticate take the store's mutex
 * themselves. The free functions at the end take the bare database instead and leave locking to
 * the caller, so they can be part of a longer locked operation.
 */
#include "server/server_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>

#include "server/secrets.h"

namespace {
// This runs at each start, and IF NOT EXISTS leaves present tables alone, so editing a column here
// does not change a database that already has the table. AUTOINCREMENT hands out user ids from 1
// and does not reuse them, which leaves 0 free to mean "no user" in identities.user_id.
const char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS identities(
  id TEXT PRIMARY KEY, secret_hash BLOB NOT NULL, user_id INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS users(
  user_id INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL, name TEXT NOT NULL DEFAULT '',
  coin INTEGER NOT NULL DEFAULT 0, lv INTEGER NOT NULL DEFAULT 0, avatar INTEGER NOT NULL DEFAULT 0,
  appeal INTEGER NOT NULL DEFAULT 0, lang INTEGER NOT NULL DEFAULT 0, dtime INTEGER NOT NULL DEFAULT 0,
  diamond INTEGER NOT NULL DEFAULT 0, ban INTEGER NOT NULL DEFAULT 0, written INTEGER NOT NULL DEFAULT 0,
  email TEXT NOT NULL DEFAULT '', secured INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS users_by_name ON users(name COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS users_by_email ON users(email COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS follows(user_id INTEGER NOT NULL, target_id INTEGER NOT NULL,
  PRIMARY KEY(user_id, target_id));
CREATE INDEX IF NOT EXISTS follows_by_target ON follows(target_id);
CREATE TABLE IF NOT EXISTS tips(tip_id INTEGER PRIMARY KEY AUTOINCREMENT, target_id INTEGER NOT NULL,
  src_id INTEGER NOT NULL, name TEXT NOT NULL, avatar INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tips_by_target ON tips(target_id);
CREATE TABLE IF NOT EXISTS tours(src_id INTEGER PRIMARY KEY, target_id INTEGER NOT NULL, lv INTEGER NOT NULL,
  avatar INTEGER NOT NULL, name TEXT NOT NULL, duration INTEGER NOT NULL, created INTEGER NOT NULL,
  seen INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS tours_by_target ON tours(target_id);
CREATE TABLE IF NOT EXISTS codes(user_id INTEGER NOT NULL, purpose TEXT NOT NULL, email TEXT NOT NULL,
  code_hash BLOB NOT NULL, expires INTEGER NOT NULL, attempts INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(user_id, purpose));
CREATE TABLE IF NOT EXISTS backups(user_id INTEGER PRIMARY KEY, data BLOB NOT NULL);
)sql";

// Letters and digits only, as the game's API-key setting expects.
std::string RandomKey(size_t length) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string key;
    // Twice the bytes needed, to make up for those skipped below: a 40-letter key draws 80 bytes,
    // and about 3 in 100 are skipped. If the random source fails the text is empty, the loop does
    // not run and the result is empty.
    const std::string random = RandomHex(length * 2);
    for (size_t i = 0; i + 1 < random.size() && key.size() < length; i += 2) {
        const unsigned value = static_cast<unsigned>(std::stoul(random.substr(i, 2), nullptr, 16));
        // Below the limit, "c8" is 200, and 200 % 62 = 14 picks 'O'.
        if (value >= 248) continue;  // 248 = 4 x 62: keeps every letter equally likely
        key.push_back(kAlphabet[value % 62]);
    }
    return key.size() == length ? key : std::string();
}
}  // namespace

CServerStore::CServerStore(const std::string& folder) : mFolder(folder), mHotels(folder + "/hotels") {}

bool CServerStore::Open(std::string* error) {
    // mkdir makes just the last folder of the path, so its parent must exist. An existing folder
    // is fine and keeps its own permissions.
    if (mkdir(mFolder.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = "cannot make the data folder " + mFolder;
        return false;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mDb.Open(mFolder + "/lumbrevale.sqlite", error)) return false;
    // Tables and settings are committed together; a failure on the way rolls all of them back when
    // this object goes out of scope.
    CTransaction transaction(mDb);
    bool ok = transaction.Began();
    // The schema is several statements: run them one by one.
    const char* sql = kSchema;
    while (ok && *sql) {
        sqlite3_stmt* statement = nullptr;
        const char* rest = nullptr;
        // Prepare compiles one statement and points rest at the text after it, which moves the
        // loop forward.
        if (sqlite3_prepare_v2(mDb.Handle(), sql, -1, &statement, &rest) != SQLITE_OK) {
            ok = false;
            break;
        }
        // The white space after the last statement compiles to a null statement, which is not an
        // error and has nothing to run.
        if (statement && sqlite3_step(statement) != SQLITE_DONE) ok = false;
        sqlite3_finalize(statement);
        sql = rest;
    }
    if (ok) {
        // Both fresh values are made at each start, but they are dropped when the setting is
        // already stored.
        mIdentityPool = LoadOrMakeSetting("identity_pool", "us-east-1:" + RandomUuid());
        mApiKey = LoadOrMakeSetting("api_key", RandomKey(40));
        ok = !mIdentityPool.empty() && !mApiKey.empty() && transaction.Commit();
    }
    if (!ok) *error = std::string("cannot set up the database: ") + sqlite3_errmsg(mDb.Handle());
    return ok;
}

// Runs under the lock and transaction that Open holds; taking the mutex here would deadlock.
std::string CServerStore::LoadOrMakeSetting(const char* key, const std::string& fresh) {
    CStatement select(mDb.Handle(), "SELECT value FROM settings WHERE key = ?");
    // Step is also false on an error, but the insert below cannot overwrite a stored value: the
    // primary key makes it fail.
    if (select.Bind(1, std::string(key)).Step()) return select.Text(0);
    if (fresh.empty()) return {};
    CStatement insert(mDb.Handle(), "INSERT INTO settings(key, value) VALUES(?, ?)");
    insert.Bind(1, std::string(key)).Bind(2, fresh).Step();
    return insert.Failed() ? std::string() : fresh;
}

bool CServerStore::IssueIdentity(std::string* id, std::string* secret) {
    const std::string uuid = RandomUuid();
    // 32 random bytes give a secret of 64 hex characters.
    const std::string made = RandomHex(32);
    if (uuid.empty() || made.empty()) return false;
    const size_t colon = mIdentityPool.find(':');
    // Keeps the pool's part before the colon, so a pool "us-east-1:X" issues "us-east-1:" followed
    // by the new UUID.
    const std::string issued = mIdentityPool.substr(0, colon) + ":" + uuid;
    std::lock_guard<std::mutex> lock(mMutex);
    CTransaction transaction(mDb);
    CStatement insert(mDb.Handle(), "INSERT INTO identities(id, secret_hash, created) VALUES(?, ?, ?)");
    // The table gets just the hash, so the plain secret can be handed out this once and not read
    // back later.
    insert.Bind(1, issued).BindBlob(2, HashSecret(made)).Bind(3, static_cast<int64_t>(std::time(nullptr))).Step();
    // The outputs are set after the commit, so a caller never receives an identity that was not
    // stored.
    if (insert.Failed() || !transaction.Commit()) return false;
    *id = issued;
    *secret = made;
    return true;
}

bool CServerStore::Authenticate(const std::string& id, const std::string& secret) {
    const std::vector<uint8_t> offered = HashSecret(secret);
    std::vector<uint8_t> stored;
    {
        // The lock covers the lookup alone; hashing and comparing run outside it.
        std::lock_guard<std::mutex> lock(mMutex);
        CStatement select(mDb.Handle(), "SELECT secret_hash FROM identities WHERE id = ?");
        if (select.Bind(1, id).Step()) stored = select.Blob(0);
    }
    // An unknown identity costs the same comparison as a known one.
    if (stored.empty()) stored.assign(32, 0);
    return SameHash(offered, stored) && !id.empty();
}

// A database error also answers false, so a failed lookup denies ownership.
bool OwnsUser(CDatabase& db, const std::string& identity, uint32_t userId) {
    if (userId == 0) return false;
    CStatement select(db.Handle(), "SELECT 1 FROM users WHERE user_id = ? AND identity = ?");
    return select.Bind(1, static_cast<int64_t>(userId)).Bind(2, identity).Step();
}

// The link must hold in both directions. If identity A still points at user 7 but that user's row
// now names identity B, the join finds no row and A gets 0.
uint32_t CurrentUserOf(CDatabase& db, const std::string& identity) {
    CStatement select(db.Handle(),
                      "SELECT users.user_id FROM identities JOIN users ON users.user_id = identities.user_id "
                      "WHERE identities.id = ? AND users.identity = identities.id");
    return select.Bind(1, identity).Step() ? static_cast<uint32_t>(select.Int(0)) : 0;
}
