/*
 * Checks the player's profile: balances, builders, settings, the save section and the language
 * chosen at the first start. The fixture sets the locale and the default name before it resets the
 * profile, because the reset reads both. Tests then change the profile through its functions, or
 * spoil single bytes of a saved section and load it back. The last two tests need no profile; they
 * check how language codes and locale variables become a language number.
 */
#include "gamedata/player_profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/preferred_language.h"
#include "gamedata/progress.h"
#include "test_world.h"

namespace {

class PlayerProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before ResetProfile, which takes the language from the system. German is
        // language 5, the value the new game test expects.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // Text 588 becomes the name of a new player, so it must be there before the reset.
        world.texts[588] = "Hotelier";
        ResetProgress();
        ResetProfile();
    }
    void TearDown() override { unsetenv("LC_ALL"); }

    std::vector<uint8_t> Saved() {
        std::vector<uint8_t> bytes(GetProfileSaveSize());
        EXPECT_TRUE(SaveProfile(bytes.data(), bytes.size()));
        return bytes;
    }
    // Writes the low byte first, as the section stores its numbers. The four bytes from at on must
    // lie inside b.
    static void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }

    CTestWorld world;
};

TEST_F(PlayerProfileTest, NewGameStartsWithMoneyDiamondsBuildersAndSystemLanguage) {
    EXPECT_EQ(5000u, GetMoney());
    EXPECT_EQ(30u, GetDiamonds());
    EXPECT_EQ(2u, GetBuilderCount());
    EXPECT_TRUE(IsMusicOn());
    EXPECT_TRUE(IsSoundOn());
    EXPECT_TRUE(IsNotificationOn());
    EXPECT_TRUE(IsGuestTapOn());
    EXPECT_EQ(5u, GetLanguage());
    // The reset does not just store the language, it also has its texts loaded.
    EXPECT_EQ(5, world.loadedLanguage);
    EXPECT_STREQ("Hotelier", GetPlayerName());
    EXPECT_EQ(0u, GetTutorialStep());
}

TEST_F(PlayerProfileTest, BalancesRefuseNegativeAndOverflowingResults) {
    // One more than the balance. The result would be -1, so the whole change is refused and the
    // balance is not cut to 0.
    EXPECT_FALSE(AddMoney(-5001));
    EXPECT_EQ(5000u, GetMoney());
    EXPECT_TRUE(AddMoney(-5000));
    EXPECT_EQ(0u, GetMoney());
    // INT32_MAX is the highest balance. One more is refused instead of wrapping round to a
    // negative value.
    EXPECT_TRUE(AddMoney(INT32_MAX));
    EXPECT_FALSE(AddMoney(1));
    EXPECT_EQ(static_cast<uint32_t>(INT32_MAX), GetMoney());

    EXPECT_FALSE(AddDiamonds(-31));
    EXPECT_EQ(30u, GetDiamonds());
    EXPECT_TRUE(AddDiamonds(-30));
    EXPECT_EQ(0u, GetDiamonds());
}

TEST_F(PlayerProfileTest, DiamondBuildersCost1000Then1500) {
    EXPECT_EQ(1000u, GetBuilderDiamondPrice());
    EXPECT_FALSE(BuyBuilderWithDiamonds());  // 30 diamonds
    // 30 + 2470 gives 2500, exactly the 1000 and 1500 of two builders.
    ASSERT_TRUE(AddDiamonds(2470));
    EXPECT_TRUE(BuyBuilderWithDiamonds());
    EXPECT_EQ(1500u, GetDiamonds());
    EXPECT_EQ(3u, GetBuilderCount());
    EXPECT_EQ(1500u, GetBuilderDiamondPrice());
    EXPECT_TRUE(BuyBuilderWithDiamonds());
    EXPECT_EQ(0u, GetDiamonds());
    EXPECT_EQ(4u, GetBuilderCount());
}

TEST_F(PlayerProfileTest, MoneyBuilderCostsAMillion) {
    EXPECT_EQ(1000000u, GetBuilderMoneyPrice());
    EXPECT_FALSE(BuyBuilderWithMoney());
    // Brings the starting 5000 up to exactly one million.
    ASSERT_TRUE(AddMoney(995000));
    EXPECT_TRUE(BuyBuilderWithMoney());
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(1u, GetMoneyBuilderCount());
    // The two builders of a new game and the one bought with money.
    EXPECT_EQ(3u, GetBuilderCount());
    ASSERT_TRUE(AddMoney(2000000));
    EXPECT_FALSE(BuyBuilderWithMoney());  // only one can be kept
    // The refused purchase must not take the money, although there is enough of it.
    EXPECT_EQ(2000000u, GetMoney());
}

TEST_F(PlayerProfileTest, LabelModeSkipsNoBubblesWithoutCollectAll) {
    // The last step goes from 3 to 0: mode 4 is left out until collect all is bought.
    const uint8_t withoutCollectAll[] = {1, 2, 3, 0};
    for (uint8_t expected : withoutCollectAll) {
        CycleLabelMode();
        EXPECT_EQ(expected, GetLabelMode());
    }
    ASSERT_TRUE(BuyCollectAll());
    const uint8_t withCollectAll[] = {1, 2, 3, 4, 0};
    for (uint8_t expected : withCollectAll) {
        CycleLabelMode();
        EXPECT_EQ(expected, GetLabelMode());
    }
}

TEST_F(PlayerProfileTest, TutorialStopsAtStepEight) {
    // More calls than there are steps, so the last four must have no effect.
    for (int i = 0; i < 12; ++i) AdvanceTutorialStep();
    EXPECT_EQ(8u, GetTutorialStep());
    EXPECT_TRUE(IsTutorialDone());
}

TEST_F(PlayerProfileTest, LongNameIsCutInsideTheField) {
    const std::string longName(100, 'x');
    SetPlayerName(longName.c_str());
    // The field has 64 bytes, and the last one is kept for the terminator.
    EXPECT_EQ(63u, std::strlen(GetPlayerName()));
}

TEST_F(PlayerProfileTest, SaveAndLoadRoundTripKeepsReservedBytes) {
    ASSERT_TRUE(AddMoney(1234));
    SetAvatarId(7);
    SetNotificationOn(false);
    SetNearFloorSearch(true);
    AddPlaySecond();
    std::vector<uint8_t> bytes = Saved();
    ASSERT_EQ(224u, bytes.size());
    EXPECT_EQ(1, bytes[105]);  // notifications stored inverted
    bytes[200] = 0xAB;         // a reserved byte from a newer writer
    // Puts the values back to those of a new game, so what is checked below can only come from the
    // load.
    ResetProfile();
    ASSERT_TRUE(LoadProfile(bytes.data(), bytes.size()));
    EXPECT_EQ(6234u, GetMoney());
    EXPECT_EQ(7u, GetAvatarId());
    EXPECT_FALSE(IsNotificationOn());
    EXPECT_TRUE(IsNearFloorSearchOn());
    EXPECT_EQ(1u, GetPlaySeconds());
    // Compares all 224 bytes, so byte 200 must pass through load and save although no function
    // here reads it.
    EXPECT_EQ(bytes, Saved());
    EXPECT_FALSE(LoadProfile(bytes.data(), 223));
}

TEST_F(PlayerProfileTest, LoadedValuesAreBroughtIntoRange) {
    // Starts from a valid section and spoils single fields. The load has to succeed and correct
    // each of them, rather than refuse the player's whole progress.
    std::vector<uint8_t> bytes = Saved();
    // Read as a signed number this is -16, which becomes 0.
    PutU32(bytes, 4, 0xFFFFFFF0u);            // money that would read as negative
    PutU32(bytes, 8, 0x80000000u);            // diamonds likewise
    bytes[12] = 7;                            // music
    PutU32(bytes, 16, 42);                    // language
    // Fills bytes 28 to 91, the whole name field, so the loader has to put in the terminator
    // itself.
    std::memset(bytes.data() + 28, 'n', 64);  // name without terminator
    PutU32(bytes, 100, 99);                   // tutorial step
    bytes[107] = 9;                           // label mode
    bytes[120] = 3;                           // money builders
    ASSERT_TRUE(LoadProfile(bytes.data(), bytes.size()));
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(0u, GetDiamonds());
    EXPECT_TRUE(IsMusicOn());
    EXPECT_EQ(0u, GetLanguage());
    EXPECT_EQ(63u, std::strlen(GetPlayerName()));
    EXPECT_EQ(8u, GetTutorialStep());
    EXPECT_EQ(0, GetLabelMode());
    EXPECT_EQ(1u, GetMoneyBuilderCount());
    // The corrected single money builder counts on top of the usual two; the 3 from the section
    // would have given five.
    EXPECT_EQ(3u, GetBuilderCount());
}

TEST(PreferredLanguage, CodeToLanguageId) {
    struct Case {
        const char* code;
        uint32_t id;
    };
    // A longer code counts only if a hyphen follows the known part and something follows the
    // hyphen: "dex", "english" and "pt-" give 0. Chinese needs its script named, so "zh-CN" gives
    // 0 as well.
    const Case cases[] = {
        {"en", 0},    {"en-GB", 0},   {"zh-Hans", 1}, {"zh-Hans-CN", 1}, {"zh-Hant", 2}, {"ja-JP", 3},
        {"pt-BR", 4}, {"de", 5},      {"es-MX", 6},   {"ru", 7},         {"ko-KR", 8},   {"zh-CN", 0},
        {"fr", 0},    {"english", 0}, {"pt-", 0},     {"dex", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.id, LanguageIdFromCode(c.code)) << c.code;
}

// The desktop's language at the first start: the locale variables in their order, and
// LANGUAGE's list read as gettext reads it (its first language the game has wins; it is
// left aside in the C locale).
TEST(PreferredLanguage, DesktopLocaleAndLanguageListGiveTheLanguage) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* language;
        uint32_t id;
    };
    // A null leaves the variable unset, while an empty string sets it to nothing. Here zh_CN does
    // give a language, unlike the code "zh-CN" in the test above.
    const Case cases[] = {
        {nullptr, "ja_JP.UTF-8", nullptr, 3},
        {nullptr, "zh_TW.UTF-8", nullptr, 2},
        {nullptr, "zh_HK.UTF-8", nullptr, 2},
        {nullptr, "zh_CN.UTF-8", nullptr, 1},
        {nullptr, "pt_BR.UTF-8", nullptr, 4},
        {nullptr, "de_AT.UTF-8", nullptr, 5},
        {nullptr, "ko_KR", nullptr, 8},
        {nullptr, "ru_RU", nullptr, 7},
        {nullptr, "es_MX", nullptr, 6},
        {nullptr, "fr_FR.UTF-8", nullptr, 0},
        {nullptr, "C", nullptr, 0},
        {nullptr, "C.UTF-8", nullptr, 0},
        {nullptr, nullptr, nullptr, 0},
        {"ko_KR.UTF-8", "de_DE.UTF-8", nullptr, 8},  // LC_ALL before LANG
        {nullptr, "de_AT.UTF-8", "ja:de", 3},        // LANGUAGE before the locale
        {nullptr, "en_US.UTF-8", "fr:pt_BR:de", 4},  // the first the game has
        {nullptr, "de_DE.UTF-8", "en:de", 0},
        {nullptr, "de_DE.UTF-8", "zh_TW:zh_CN", 2},
        {nullptr, "de_DE.UTF-8", "", 5},      // empty: the locale
        {nullptr, "de_DE.UTF-8", "::ru", 7},  // empty entries skipped
        {nullptr, "ru_RU.UTF-8", "fr", 0},    // none the game has: its own texts
        {nullptr, "C", "ja", 0},              // the C locale leaves LANGUAGE aside
        {nullptr, nullptr, "ja", 0},
    };
    const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    // Holds copies, because the pointers from getenv may no longer be valid once setenv or
    // unsetenv has run.
    std::vector<std::pair<const char*, std::string>> saved;
    for (const char* v : kVariables)
        if (const char* value = std::getenv(v)) saved.emplace_back(v, value);
    auto set = [](const char* variable, const char* value) {
        if (value)
            setenv(variable, value, 1);
        else
            unsetenv(variable);
    };
    for (const Case& c : cases) {
        // LC_MESSAGES ranks between LC_ALL and LANG, so a value from the surrounding system would
        // hide the LANG of the case.
        unsetenv("LC_MESSAGES");
        set("LC_ALL", c.lcAll);
        set("LANG", c.lang);
        set("LANGUAGE", c.language);
        EXPECT_EQ(c.id, GetSystemLanguageId())
            << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)")
            << " LANGUAGE=" << (c.language ? c.language : "(unset)");
    }
    // A variable that was unset before the test has no entry in saved and would otherwise keep the
    // value of the last case.
    for (const char* v : kVariables) unsetenv(v);
    for (const auto& [variable, value] : saved) setenv(variable, value.c_str(), 1);
}

}  // namespace
