/*
 * Checks the per-language text tables, first as bytes in memory and then as files on disk. The
 * table tests build a well-formed language file, load it through LoadBytes and look texts up, or
 * damage one spot and expect the load to fail. The last test writes such files into a scratch
 * bundle directory and drives the global LoadTextTable, GetText and FreeTextTable. It changes an
 * environment variable, so it puts the old value back at the end.
 */
#include "text/localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/files.h"

namespace fs = std::filesystem;

namespace {

// The lowest byte goes first: 910, or 0x38E, is stored as 8E 03 00 00. The four bytes must already
// exist, since indexing does not grow the vector.
void PutLittleEndian32(std::vector<uint8_t>* bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) (*bytes)[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// A language file whose text i is prefix + i; the last string is stored first so
// that offsets are not simply in file order.
std::vector<uint8_t> MakeLanguageFile(const std::string& prefix) {
    // The count and offsets start as zeroed space; the offsets are filled in at the end, once the
    // place of each string is known.
    std::vector<uint8_t> bytes(CTextTable::kStringsStart, 0);
    PutLittleEndian32(&bytes, 0, kTextCount);
    std::vector<uint32_t> offsets(kTextCount);
    for (uint32_t k = 0; k < kTextCount; ++k) {
        const uint32_t id = kTextCount - 1 - k;
        // Offsets count from kStringsStart. With prefix "t", text 910 comes first at offset 0 and,
        // being four characters and a NUL, puts text 909 at offset 5.
        offsets[id] = static_cast<uint32_t>(bytes.size() - CTextTable::kStringsStart);
        const std::string text = prefix + std::to_string(id);
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    for (uint32_t i = 0; i < kTextCount; ++i) PutLittleEndian32(&bytes, 4 + i * 4, offsets[i]);
    return bytes;
}

bool LoadBytes(CTextTable* table, const std::vector<uint8_t>& bytes) {
    // An exact-size copy, so that a read past the end is caught by the sanitizers.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return table->Load(std::move(copy), static_cast<uint32_t>(bytes.size()));
}

}  // namespace

TEST(TextTable, LooksUpEveryIdAndNothingPastTheLast) {
    CTextTable table;
    ASSERT_TRUE(LoadBytes(&table, MakeLanguageFile("t")));
    EXPECT_STREQ("t0", table.Get(0));
    EXPECT_STREQ("t455", table.Get(455));
    EXPECT_STREQ("t910", table.Get(910));
    EXPECT_STREQ("", table.Get(911));
    EXPECT_STREQ("", table.Get(0xFFFFFFFFu));
}

TEST(TextTable, MalformedFilesCountAsMissing) {
    const std::vector<uint8_t> good = MakeLanguageFile("t");
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>*)> damage;
    };
    const Case cases[] = {
        {"empty", [](std::vector<uint8_t>* b) { b->clear(); }},
        {"shorter than the offset table", [](std::vector<uint8_t>* b) { b->resize(3000); }},
        {"no strings at all", [](std::vector<uint8_t>* b) { b->resize(CTextTable::kStringsStart); }},
        {"count of 910", [](std::vector<uint8_t>* b) { PutLittleEndian32(b, 0, 910); }},
        {"offset past the end", [](std::vector<uint8_t>* b) { PutLittleEndian32(b, 4 + 17 * 4, 0x7FFFFFFF); }},
        {"offset just past the end",
         [](std::vector<uint8_t>* b) {
             // This offset equals the length of the string area, so it names the first byte after
             // it, where a bounds check that is off by one would show.
             PutLittleEndian32(b, 4 + 910 * 4, static_cast<uint32_t>(b->size() - CTextTable::kStringsStart));
         }},
        {"no final NUL", [](std::vector<uint8_t>* b) { b->back() = 'x'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        c.damage(&bytes);
        CTextTable table;
        // A good table goes in first, so the checks below also show that a failed load drops the
        // old texts.
        ASSERT_TRUE(LoadBytes(&table, good));
        EXPECT_FALSE(LoadBytes(&table, bytes));
        EXPECT_FALSE(table.IsLoaded());
        EXPECT_STREQ("", table.Get(0));
        EXPECT_STREQ("", table.Get(910));
    }
}

TEST(TextTable, LanguageOptionPicksItsResource) {
    struct Case {
        int language;
        int resource;
    };
    // Languages 0, 1, 5 and 8 give 15 plus the language, so 5 gives 20; the last three values fall
    // back to 15.
    const Case cases[] = {{0, 15}, {1, 16}, {5, 20}, {8, 23}, {9, 15}, {200, 15}, {-1, 15}};
    for (const Case& c : cases) EXPECT_EQ(c.resource, GetLanguageResourceIndex(c.language)) << c.language;
    EXPECT_STREQ("Data/lang/germany.bin", GetResourceName(GetLanguageResourceIndex(5)));
}

TEST(TextTable, LoadingALanguageReplacesEveryText) {
    // mkdtemp writes the chosen name over the six X's, so this has to be a writable array.
    char pattern[] = "/tmp/lumbrevale-lang-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const fs::path root = pattern;
    const char* oldBundle = std::getenv("LUMBREVALE_BUNDLE");
    // Copied because setenv may invalidate the string getenv returned; oldBundle is later only
    // tested for null.
    const std::string savedBundle = oldBundle ? oldBundle : "";
    setenv("LUMBREVALE_BUNDLE", root.c_str(), 1);
    ClearResourceCache();
    const auto put = [&](int resource, const std::vector<uint8_t>& bytes) {
        const fs::path path = root / GetResourceName(resource);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    put(15, MakeLanguageFile("en"));
    put(20, MakeLanguageFile("de"));
    std::vector<uint8_t> broken = MakeLanguageFile("ja");
    broken.resize(100);
    put(18, broken);

    LoadTextTable(5);
    EXPECT_STREQ("de910", GetText(910));
    LoadTextTable(12);
    EXPECT_STREQ("en0", GetText(0));
    EXPECT_STREQ("en910", GetText(910));
    EXPECT_STREQ("", GetText(911));
    LoadTextTable(3);  // malformed: every text is empty
    EXPECT_STREQ("", GetText(0));
    LoadTextTable(7);  // no file
    EXPECT_STREQ("", GetText(0));
    LoadTextTable(0);
    FreeTextTable();
    EXPECT_STREQ("", GetText(0));

    ClearResourceCache();
    if (oldBundle)
        setenv("LUMBREVALE_BUNDLE", savedBundle.c_str(), 1);
    else
        unsetenv("LUMBREVALE_BUNDLE");
    fs::remove_all(root);
}
