/*
 * Turns a block of bytes into rows of text cells. CCsvTable::Parse cuts the input at line feeds,
 * copies each line into a scratch buffer with a NUL behind it and hands it to SCsvRow::Parse,
 * which calls ReadCsvField until nothing remains. The look-ups then return a cell as text or as a
 * number, and treat a missing row differently from a missing column.
 */
#include "engine/csv.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void WarnQuoteNotFollowedByComma(int line) {
    std::printf("[CSV] Warning at line %d, closing double quote not followed by eof or comma.\n", line);
}
void WarnQuoteNotClosed(int line) {
    std::printf("[CSV] warning at line %d, double quote not closed properly.\n", line);
}

bool HoldsMoreThanBlanks(const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (text[i] != ' ' && text[i] != '\t') return true;
    return false;
}

}  // namespace

bool ReadCsvField(const char** cursor, uint32_t* remaining, std::string* field, int line) {
    field->clear();
    if (*remaining == 0) return false;
    const char* p = *cursor;
    uint32_t left = *remaining;
    const auto finish = [&](bool result) {
        *cursor = p;
        *remaining = left;
        return result;
    };
    if (*p != '"') {
        bool readAny = false;
        while (left > 0) {
            const char c = *p++;
            --left;
            // Reading just the terminator already counts as a field, so the line "a," gives two
            // cells, "a" and an empty one.
            readAny = true;
            if (c == ',' || c == '\0') return finish(true);
            field->push_back(c);
        }
        return finish(readAny);
    }
    ++p;
    --left;
    while (left > 0) {
        const char c = *p;
        if (c == '\0') {
            ++p;
            --left;
            WarnQuoteNotClosed(line);
            return finish(true);
        }
        if (c != '"') {
            field->push_back(c);
            ++p;
            --left;
            continue;
        }
        // When the input has no terminator, the closing quote can be the last byte, and p[1] below
        // would read past the end.
        if (left == 1) {
            ++p;
            --left;
            return finish(true);
        }
        const char next = p[1];
        p += 2;
        left -= 2;
        // A doubled quote stands for one quote in the text, so "a""b" becomes a"b.
        if (next == '"') {
            field->push_back('"');
            continue;
        }
        if (next == ',' || next == '\0') return finish(true);
        WarnQuoteNotFollowedByComma(line);
        WarnQuoteNotClosed(line);
        return finish(true);
    }
    WarnQuoteNotClosed(line);
    return finish(true);
}

void SCsvRow::Parse(const char* text, uint32_t length, int lineNumber) {
    // The cells are added to those already there, so a row that is parsed again needs Clear first.
    line = lineNumber;
    std::string field;
    while (ReadCsvField(&text, &length, &field, lineNumber)) cells.push_back(field);
}

int CCsvTable::Parse(const uint8_t* data, uint32_t length) {
    if (length == 0) return 1;
    const char* text = reinterpret_cast<const char*>(data);
    uint32_t position = 0;
    int lineNumber = 0;
    while (position < length) {
        const void* feed = std::memchr(text + position, '\n', length - position);
        const uint32_t end = feed ? static_cast<uint32_t>(static_cast<const char*>(feed) - text) : length;
        const uint32_t lineLength = end - position;
        // A line holding only a carriage return has length 1, so it does not stop the parse but
        // becomes a row with one cell.
        if (lineLength == 0) return 0;
        mScratch.assign(text + position, text + end);
        mScratch.push_back('\0');
        // Blank lines are counted too, so a row's line number can run ahead of its index.
        ++lineNumber;
        if (HoldsMoreThanBlanks(mScratch.data(), lineLength)) {
            auto row = std::make_unique<SCsvRow>();
            row->Parse(mScratch.data(), lineLength + 1, lineNumber);
            mRows.push_back(std::move(row));
        }
        position = feed ? end + 1 : end;
    }
    return 1;
}

const SCsvRow* CCsvTable::GetRow(int row) const {
    return row >= 0 && static_cast<size_t>(row) < mRows.size() ? mRows[static_cast<size_t>(row)].get() : nullptr;
}

int CCsvTable::GetInt(int row, int column, int defaultValue) const {
    const SCsvRow* r = GetRow(row);
    if (!r) return defaultValue;
    if (column < 0 || static_cast<size_t>(column) >= r->cells.size()) return 0;
    // strtol rather than atoi: an out-of-range number saturates instead of being
    // undefined.
    const long value = std::strtol(r->cells[static_cast<size_t>(column)].c_str(), nullptr, 10);
    // A long can be wider than an int, so the value is clamped: 3000000000 gives 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

const char* CCsvTable::GetString(int row, int column, const char* defaultValue) const {
    const SCsvRow* r = GetRow(row);
    if (!r) return defaultValue;
    if (column < 0 || static_cast<size_t>(column) >= r->cells.size()) return nullptr;
    return r->cells[static_cast<size_t>(column)].c_str();
}
