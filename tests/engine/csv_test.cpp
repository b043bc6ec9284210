/*
 * Feeds byte strings to the CSV reader and checks its rows, its return value and the warnings it
 * prints, then how cells are read as numbers or text. The expected rows also hold source line
 * numbers, since blank lines are counted but give no row. Parse adds to what the table already
 * holds, so tests that need a clean start use a new table.
 */
#include "engine/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SParsedRow {
    int line;
    std::vector<std::string> cells;
    // The defaulted comparison covers the line and all cells; the vectors of rows are compared
    // through it.
    bool operator==(const SParsedRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SParsedRow. Without it a failed comparison would not print readable rows.
void PrintTo(const SParsedRow& row, std::ostream* out) {
    *out << "line " << row.line << ":";
    for (const std::string& cell : row.cells) *out << " [" << cell << "]";
}

std::vector<SParsedRow> Rows(const CCsvTable& table) {
    std::vector<SParsedRow> rows;
    for (size_t i = 0; i < table.GetRowCount(); ++i) {
        const SCsvRow* row = table.GetRow(static_cast<int>(i));
        rows.push_back({row->line, row->cells});
    }
    return rows;
}

// Compared byte for byte with what the reader prints, including the capital in one and not in the
// other.
const char kNotFollowed[] = "[CSV] Warning at line %d, closing double quote not followed by eof or comma.\n";
const char kNotClosed[] = "[CSV] warning at line %d, double quote not closed properly.\n";

std::string Warning(const char* format, int line) {
    char text[128];
    std::snprintf(text, sizeof(text), format, line);
    return text;
}

}  // namespace

TEST(CsvTable, ParsesLinesIntoRows) {
    struct Case {
        const char* name;
        std::string input;
        int result;
        std::vector<SParsedRow> rows;
        std::string output;  // what the reader prints
    };
    // A line of only spaces or tabs is skipped, but a line with no bytes at all ends the parse
    // with 0 and keeps the rows before it. The line feed that ends the last row does not count as
    // such a line: "b\n" is fine, "a,1\n\n" is not.
    const Case cases[] = {
        {"quoted commas and doubled quotes", "a,b\n\"c,d\",\"e\"\"f\"", 1, {{1, {"a", "b"}}, {2, {"c,d", "e\"f"}}}, ""},
        {"blank line counts but gives no row", "a\n  \t \nb\n", 1, {{1, {"a"}}, {3, {"b"}}}, ""},
        {"empty line stops the parse", "a\n\nb\n", 0, {{1, {"a"}}}, ""},
        {"two final line feeds also stop it", "a,1\n\n", 0, {{1, {"a", "1"}}}, ""},
        {"empty input", "", 1, {}, ""},
        {"leading line feed", "\na", 0, {}, ""},
        {"trailing comma gives an empty cell", "a,\n", 1, {{1, {"a", ""}}}, ""},
        {"empty cells between commas", ",,x", 1, {{1, {"", "", "x"}}}, ""},
        {"carriage return stays in the last cell", "a,b\r\nc\r\n", 1, {{1, {"a", "b\r"}}, {2, {"c\r"}}}, ""},
        {"quote followed by another byte",
         "z\n\"ab\"x,c\n",
         1,
         {{1, {"z"}}, {2, {"ab", "", "c"}}},
         Warning(kNotFollowed, 2) + Warning(kNotClosed, 2)},
        {"quote never closed", "\"ab", 1, {{1, {"ab"}}}, Warning(kNotClosed, 1)},
        {"quote never closed, more lines follow", "\"ab,c\nd", 1, {{1, {"ab,c"}}, {2, {"d"}}}, Warning(kNotClosed, 1)},
        {"closing quote at the end of the line", "\"a b\"", 1, {{1, {"a b"}}}, ""},
        {"stray NUL splits a field", std::string("a\0b,c", 5), 1, {{1, {"a", "b", "c"}}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCsvTable table;
        // Capturing has to begin before Parse and ends when the output is fetched, so each case
        // sees only its own warnings.
        testing::internal::CaptureStdout();
        // The size is passed along with the data, so a NUL inside the input does not end it.
        const int result =
            table.Parse(reinterpret_cast<const uint8_t*>(c.input.data()), static_cast<uint32_t>(c.input.size()));
        EXPECT_EQ(c.output, testing::internal::GetCapturedStdout());
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.rows, Rows(table));
    }
}

TEST(CsvTable, MissingRowGivesDefaultAndMissingColumnGivesZeroOrNull) {
    const std::string input = "word,1,-7\n  42x,+3\nlast\n";
    CCsvTable table;
    ASSERT_EQ(1, table.Parse(reinterpret_cast<const uint8_t*>(input.data()), static_cast<uint32_t>(input.size())));
    ASSERT_EQ(3u, table.GetRowCount());

    EXPECT_EQ(1, table.GetInt(0, 1, 99));
    EXPECT_EQ(-7, table.GetInt(0, 2, 99));
    // Leading spaces are skipped and reading stops at the first byte that is no digit, so "  42x"
    // gives 42.
    EXPECT_EQ(42, table.GetInt(1, 0, 99));
    EXPECT_EQ(3, table.GetInt(1, 1, 99));
    EXPECT_EQ(0, table.GetInt(0, 0, 99));  // no digits
    // The default is for a missing row only; a missing column in an existing row gives 0 below,
    // even though 99 was passed.
    EXPECT_EQ(99, table.GetInt(5, 0, 99));
    EXPECT_EQ(99, table.GetInt(-1, 0, 99));
    EXPECT_EQ(0, table.GetInt(0, 9, 99));
    EXPECT_EQ(0, table.GetInt(0, -1, 99));

    EXPECT_STREQ("word", table.GetString(0, 0, "default"));
    EXPECT_STREQ("default", table.GetString(5, 0, "default"));
    // Row 2 exists but has one cell, so the result is null and not the default. Callers have to
    // expect null here.
    EXPECT_EQ(nullptr, table.GetString(2, 9, "default"));

    table.Clear();
    EXPECT_EQ(0u, table.GetRowCount());
    EXPECT_STREQ("default", table.GetString(0, 0, "default"));
}

TEST(CsvTable, ParseAppendsToRowsAlreadyRead) {
    CCsvTable table;
    const std::string first = "a\n";
    const std::string second = "b\n";
    table.Parse(reinterpret_cast<const uint8_t*>(first.data()), static_cast<uint32_t>(first.size()));
    table.Parse(reinterpret_cast<const uint8_t*>(second.data()), static_cast<uint32_t>(second.size()));
    ASSERT_EQ(2u, table.GetRowCount());
    EXPECT_STREQ("b", table.GetString(1, 0, nullptr));
    EXPECT_EQ(1, table.GetRow(1)->line);
}

TEST(CsvTable, HugeNumbersSaturate) {
    const std::string input = "99999999999,-99999999999\n";
    CCsvTable table;
    table.Parse(reinterpret_cast<const uint8_t*>(input.data()), static_cast<uint32_t>(input.size()));
    // The value is beyond 2147483647 and must stop at the limit instead of wrapping round.
    EXPECT_EQ(INT32_MAX, table.GetInt(0, 0, 0));
    EXPECT_EQ(INT32_MIN, table.GetInt(0, 1, 0));
}
