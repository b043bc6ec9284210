// CSV reader over a block of bytes in memory: rows of text cells, each row knowing
// the 1-based input line it came from. Only line feeds split lines; a quoted field
// may hold commas and doubled quotes but not a line feed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SCsvRow {
    std::vector<std::string> cells;
    int line = 0;

    // Splits one NUL-terminated line (length counts the terminator) into cells.
    void Parse(const char* text, uint32_t length, int lineNumber);
    void Clear() { cells.clear(); }
};

class CCsvTable {
public:
    // Appends one row per line that holds more than spaces and tabs. 1 on success,
    // 0 when an empty line stopped the parse (the rows before it stay).
    int Parse(const uint8_t* data, uint32_t length);
    // Missing row: the default. Missing column: 0. Otherwise the cell as a decimal
    // integer (leading white space and a sign allowed; 0 without digits).
    int GetInt(int row, int column, int defaultValue) const;
    // Missing row: the default. Missing column: null. The text lives as long as the
    // table does.
    const char* GetString(int row, int column, const char* defaultValue) const;
    void Clear() { mRows.clear(); }

    size_t GetRowCount() const { return mRows.size(); }
    const SCsvRow* GetRow(int row) const;

private:
    std::vector<std::unique_ptr<SCsvRow>> mRows;
    std::vector<char> mScratch;
};

// Reads one field at *cursor (with *remaining bytes left) into *field and advances
// both past what it consumed; false when nothing remains. Malformed quoting prints
// a warning naming the line and keeps what the field holds.
bool ReadCsvField(const char** cursor, uint32_t* remaining, std::string* field, int line);
