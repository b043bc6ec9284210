// A thin layer over SQLite: one connection, statements that are always prepared and
// bound (no SQL is ever built from input), and transactions that roll back unless
// they are committed.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

class CStatement {
public:
    CStatement(sqlite3* db, const char* sql);
    ~CStatement();
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    CStatement& Bind(int index, int64_t value);
    CStatement& Bind(int index, const std::string& text);
    CStatement& BindBlob(int index, const std::vector<uint8_t>& bytes);
    // true while a row is there; false when done or on an error (see Failed).
    bool Step();
    bool Failed() const { return mFailed; }
    int64_t Int(int column) const;
    std::string Text(int column) const;
    std::vector<uint8_t> Blob(int column) const;

private:
    sqlite3_stmt* mStatement = nullptr;
    bool mFailed = false;
};

class CDatabase {
public:
    CDatabase() = default;
    ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Opens (creating) the file in WAL mode with full sync; false with a message on failure.
    bool Open(const std::string& path, std::string* error);
    // Runs fixed SQL text of the program itself (schema, pragmas).
    bool Exec(const char* sql);
    sqlite3* Handle() const { return mDb; }
    int64_t LastInsertId() const { return sqlite3_last_insert_rowid(mDb); }
    int Changes() const { return sqlite3_changes(mDb); }

private:
    sqlite3* mDb = nullptr;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless Commit succeeded.
class CTransaction {
public:
    explicit CTransaction(CDatabase& db);
    ~CTransaction();
    bool Began() const { return mBegan; }
    bool Commit();

private:
    CDatabase& mDb;
    bool mBegan = false;
    bool mDone = false;
};
