// The bundled word list, unmasked with the key the game is built with.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode hands over the bytes exactly as stored, which the mask needs. A file that can't be
// opened gives an empty string, so the test's first assertion reports it.
std::string ReadUnmasked() {
    std::ifstream in(std::string(LUMBREVALE_BUNDLE_BUILD_DIR) + "/Data/tcid.bin", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // XOR with one fixed byte undoes itself, so the same operation both masks the text and
    // restores it.
    for (char& c : text) c = char(uint8_t(c) ^ uint8_t(LUMBREVALE_WORDLIST_MASK));
    return text;
}

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

TEST(BundleWordList, UnmasksToHeaderAndRowsOfFiveColumns) {
    std::string text = ReadUnmasked();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');

    std::istringstream lines(text);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "id,word,at_start,at_end,anywhere");
    std::set<std::string> flagSets;
    bool latin = false, kana = false;
    int rows = 0;
    while (std::getline(lines, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        // Splitting on commas yields no field after a trailing comma: 1,a,0,0,1 gives five fields,
        // but 1,a,0,0, gives four and fails the count.
        for (std::string s; std::getline(fields, s, ',');) f.push_back(s);
        ASSERT_EQ(f.size(), 5u) << line;
        ASSERT_FALSE(f[1].empty());
        // Joined in column order, so flags 1, 0 and 0 become 100, the form looked up at the end.
        flagSets.insert(f[2] + f[3] + f[4]);
        (IsAscii(f[1]) ? latin : kana) = true;
        ++rows;
    }
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(latin);
    EXPECT_TRUE(kana);
    // Each position rule of the filter, and a word banned only as a whole token.
    for (const char* flags : {"100", "010", "001", "000"}) EXPECT_TRUE(flagSets.count(flags)) << flags;
}
