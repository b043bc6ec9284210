/*
 * Errors are remembered rather than thrown: a statement that fails to prepare, bind or step stays
 * failed, so a chain of calls needs one check of Failed at the end. Transactions run their BEGIN,
 * COMMIT and ROLLBACK through CDatabase::Exec, on the same connection as the statements between
 * them.
 */
#include "server/sqlite_db.h"

CStatement::CStatement(sqlite3* db, const char* sql) {
    // The null tail means that text after the first statement is ignored, so each object runs one
    // statement.
    if (sqlite3_prepare_v2(db, sql, -1, &mStatement, nullptr) != SQLITE_OK) mFailed = true;
}

CStatement::~CStatement() { sqlite3_finalize(mStatement); }

CStatement& CStatement::Bind(int index, int64_t value) {
    if (!mStatement || sqlite3_bind_int64(mStatement, index, value) != SQLITE_OK) mFailed = true;
    return *this;
}

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may
// be bound.
CStatement& CStatement::Bind(int index, const std::string& text) {
    if (!mStatement ||
        sqlite3_bind_text(mStatement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        mFailed = true;
    return *this;
}

CStatement& CStatement::BindBlob(int index, const std::vector<uint8_t>& bytes) {
    if (!mStatement || sqlite3_bind_blob(mStatement, index, bytes.data(), static_cast<int>(bytes.size()),
                                         SQLITE_TRANSIENT) != SQLITE_OK)
        mFailed = true;
    return *this;
}

// An INSERT that succeeds returns no row and so gives false here; callers tell success from error
// with Failed.
bool CStatement::Step() {
    if (mFailed || !mStatement) return false;
    const int result = sqlite3_step(mStatement);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) mFailed = true;
    return false;
}

int64_t CStatement::Int(int column) const { return sqlite3_column_int64(mStatement, column); }

std::string CStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(mStatement, column);
    // Asked after sqlite3_column_text, so the length is that of the UTF-8 text just fetched.
    const int length = sqlite3_column_bytes(mStatement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(length)) : std::string();
}

std::vector<uint8_t> CStatement::Blob(int column) const {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(mStatement, column));
    const int length = sqlite3_column_bytes(mStatement, column);
    // SQLite returns null for an empty blob as well as for NULL, so both become an empty vector.
    return bytes ? std::vector<uint8_t>(bytes, bytes + length) : std::vector<uint8_t>();
}

// sqlite3_close refuses while statements are still open, so each CStatement must be destroyed
// before its database.
CDatabase::~CDatabase() { sqlite3_close(mDb); }

bool CDatabase::Open(const std::string& path, std::string* error) {
    // NOMUTEX turns off SQLite's own locking of the connection, so users on several threads must
    // take turns. A failed open can still leave a handle, which supplies the message and is closed
    // by the destructor.
    if (sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        *error = mDb ? sqlite3_errmsg(mDb) : "cannot open the database";
        return false;
    }
    sqlite3_busy_timeout(mDb, 5000);
    // These must run outside a transaction, where SQLite would refuse or ignore them.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") || !Exec("PRAGMA foreign_keys=ON")) {
        *error = sqlite3_errmsg(mDb);
        return false;
    }
    return true;
}

bool CDatabase::Exec(const char* sql) {
    // journal_mode answers with a row; step through whatever comes back.
    CStatement statement(mDb, sql);
    while (statement.Step()) {
    }
    return !statement.Failed();
}

// IMMEDIATE takes the write lock now, so a busy database shows up in Began rather than at the
// first write. Transactions do not nest: an inner BEGIN fails, and mBegan stays false so its
// destructor leaves the outer one alone.
CTransaction::CTransaction(CDatabase& db) : mDb(db) { mBegan = mDb.Exec("BEGIN IMMEDIATE"); }

CTransaction::~CTransaction() {
    if (mBegan && !mDone) mDb.Exec("ROLLBACK");
}

bool CTransaction::Commit() {
    if (!mBegan || mDone) return false;
    // A COMMIT that fails leaves mDone false, and the destructor then rolls back.
    mDone = mDb.Exec("COMMIT");
    return mDone;
}
