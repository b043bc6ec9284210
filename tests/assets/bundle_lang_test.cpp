// The bundled language files: 911 texts each, offsets inside the file, NUL-terminated UTF-8.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> ReadLanguage(const std::string& name) {
    std::ifstream in(std::string(LUMBREVALE_BUNDLE_BUILD_DIR) + "/Data/lang/" + name + ".bin", std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

constexpr int kTexts = 911;
constexpr size_t kStringsStart = 4 + 4 * kTexts;

// Text `id` of a file already checked to be well formed.
std::string TextOf(const std::vector<uint8_t>& file, int id) {
    return reinterpret_cast<const char*>(file.data() + kStringsStart + Le32(&file[4 + 4 * id]));
}

bool IsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (n < 0 || i + n >= s.size() + (n == 0)) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

TEST(BundleLanguages, EveryFileHoldsAllTextsAsNulTerminatedUtf8) {
    for (const char* name : {"english", "simplified", "traditional", "japanese", "portuguese", "germany", "spanish",
                             "russian", "korean"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> file = ReadLanguage(name);
        ASSERT_GT(file.size(), kStringsStart);
        ASSERT_EQ(Le32(&file[0]), uint32_t(kTexts));
        for (int id = 0; id < kTexts; ++id) {
            uint64_t start = kStringsStart + uint64_t(Le32(&file[4 + 4 * id]));
            ASSERT_LT(start, file.size()) << "text " << id;
            const uint8_t* end = static_cast<const uint8_t*>(memchr(&file[start], 0, file.size() - start));
            ASSERT_NE(end, nullptr) << "text " << id << " is not NUL-terminated";
            EXPECT_TRUE(IsUtf8(std::string(reinterpret_cast<const char*>(&file[start]), end - &file[start])))
                << "text " << id;
        }
    }
}

TEST(BundleLanguages, TextsReadWhatTheirCallersExpect) {
    std::vector<uint8_t> english = ReadLanguage("english");
    ASSERT_GT(english.size(), kStringsStart);
    struct Case {
        int id;
        const char* text;
    };
    // Names the game builds from the table, and the two notification formats.
    // Names the game builds from the table, the notification formats, and captions whose
    // meaning once drifted from what their buttons and boxes do.
    const Case cases[] = {
        {21, "Guest Room"},  // building type 0
        {24, "Reception"},   // building type 3
        {371, "Tie Shop"},   // building type 350
        {668, "%s: your guests are waiting for you!"},
        {637, "Tours"},
        {569, "English"},
        {522, "Tap a building to leave a tip!"},  // hint over a visited hotel
        {14, "Sell"},                             // info bar action buttons
        {7, "Info"},
        {13, "Flip"},
        {20, "Upgrade"},
        {6, "Finish"},
        {614, "Sell %s for %d coins?"},
        {552, "Finish upgrading %s now\nfor %d diamonds?"},
        {554, "Finish building %s now\nfor %d diamonds?"},
        {627, "Stop"},    // the cancel box's confirming button
        {696, "Notice"},  // every plain message box's title
        {567, "A new day has begun!"},
        {646, "Upgrade to Lv.%d"},
        {881, "Secure Your Account"},
        {904, "Turn on Notifications"},
        {500, "Follow %s?"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextOf(english, c.id), c.text) << "text " << c.id;

    // Each language reads its own words, with the arguments in the order its callers pass:
    // the coins or diamonds come first in Korean and Chinese where the callers swap them,
    // and Traditional Chinese keeps the English order for the sell question.
    const struct {
        const char* language;
        int id;
        const char* text;
    } translated[] = {
        {"germany", 668, "%s: Deine G\xC3\xA4ste warten auf dich!"},
        {"germany", 614, "%s f\xC3\xBCr %d M\xC3\xBCnzen verkaufen?"},
        {"japanese", 614, "%s\xE3\x82\x92%d\xE3\x82\xB3\xE3\x82\xA4\xE3\x83\xB3\xE3\x81\xA7\xE5\xA3\xB2\xE5\x8D\xB4\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x99\xE3\x81\x8B\xEF\xBC\x9F"},
    };
    for (const auto& t : translated) {
        std::vector<uint8_t> table = ReadLanguage(t.language);
        ASSERT_GT(table.size(), kStringsStart) << t.language;
        EXPECT_EQ(TextOf(table, t.id), t.text) << t.language << " text " << t.id;
    }
    const struct {
        const char* language;
        int id;
        bool number_first;
    } orders[] = {
        {"korean", 552, true},       {"korean", 554, true},      {"korean", 614, true},
        {"simplified", 552, true},   {"simplified", 554, true},  {"simplified", 614, true},
        {"traditional", 552, true},  {"traditional", 554, true}, {"traditional", 614, false},
        {"japanese", 552, false},    {"russian", 554, false},    {"germany", 614, false},
    };
    for (const auto& o : orders) {
        const std::string text = TextOf(ReadLanguage(o.language), o.id);
        const size_t d = text.find("%d"), s = text.find("%s");
        ASSERT_NE(d, std::string::npos) << o.language << " text " << o.id;
        ASSERT_NE(s, std::string::npos) << o.language << " text " << o.id;
        EXPECT_EQ(d < s, o.number_first) << o.language << " text " << o.id << ": " << text;
    }
}

TEST(BundleLanguages, TutorialGuideSaysFullSentences) {
    std::vector<uint8_t> english = ReadLanguage("english");
    ASSERT_GT(english.size(), kStringsStart);
    // Every text the guide character of the tutorial steps shows in its speech box.
    for (int id : {773, 774, 775, 776, 777, 778, 780, 781, 782, 783, 784, 786}) {
        const std::string text = TextOf(english, id);
        ASSERT_FALSE(text.empty()) << "text " << id;
        EXPECT_NE(std::string(".!?").find(text.back()), std::string::npos) << "text " << id << ": " << text;
    }
}
