// Reading the gettext catalogues the language files are built from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/lang/lang_catalog.cpp"  // build tool code, not part of the game's libraries

namespace {

const char* const kHeader = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// Writes a catalogue of the header and body to a scratch file and reads it for two ids. The
// file is named by the process: the tests of this file run side by side.
bool Load(const std::string& body, std::vector<lang::CatalogEntry>& entries, std::string& error) {
    const std::string path = testing::TempDir() + "lang_catalog_test_" + std::to_string(getpid()) + ".po";
    std::ofstream(path) << kHeader << body;
    const bool ok = lang::LoadCatalog(path, 2, entries, error);
    std::remove(path.c_str());
    return ok;
}

}  // namespace

TEST(LangCatalog, ReadsEachTextByItsIdWithFlags) {
    std::vector<lang::CatalogEntry> entries;
    std::string error;
    ASSERT_TRUE(
        Load("#. the sell button\nmsgctxt \"1\"\nmsgid \"Sell\"\nmsgstr \"Verkaufen\"\n\n"
             "#, fuzzy, c-format\nmsgctxt \"0\"\nmsgid \"%d coins\"\nmsgstr \"%d Münzen\"\n\n"
             "#~ msgctxt \"1\"\n#~ msgid \"Old\"\n#~ msgstr \"Alt\"\n",
             entries, error))
        << error;
    EXPECT_EQ(entries[1].source, "Sell");
    EXPECT_EQ(entries[1].translation, "Verkaufen");
    EXPECT_FALSE(entries[1].cFormat);
    EXPECT_TRUE(entries[0].cFormat);
    EXPECT_TRUE(entries[0].fuzzy);
}

TEST(LangCatalog, RefusesCataloguesThatCannotAddressEveryText) {
    const struct {
        const char* body;
        const char* why;
    } cases[] = {
        {"msgctxt \"0\"\nmsgid \"a\"\nmsgstr \"\"\n", "text 1 is missing"},
        {"msgctxt \"0\"\nmsgid \"a\"\nmsgstr \"\"\nmsgctxt \"0\"\nmsgid \"b\"\nmsgstr \"\"\n"
         "msgctxt \"1\"\nmsgid \"c\"\nmsgstr \"\"\n",
         "given twice"},
        {"msgctxt \"sell\"\nmsgid \"a\"\nmsgstr \"\"\n", "no text id"},
        {"msgctxt \"2\"\nmsgid \"a\"\nmsgstr \"\"\n", "no text id"},
        {"msgctxt \"01\"\nmsgid \"a\"\nmsgstr \"\"\n", "no text id"},
        {"msgid \"a\"\nmsgstr \"\"\n", "no text id"},
        {"msgctxt \"0\"\nmsgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"\"\n", "plural"},
        {"msgctxt \"0\"\nmsgid \"a\nmsgstr \"\"\n", ""},  // an unterminated string
    };
    for (const auto& c : cases) {
        std::vector<lang::CatalogEntry> entries;
        std::string error;
        EXPECT_FALSE(Load(c.body, entries, error)) << c.body;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.body << " gave: " << error;
    }
}
