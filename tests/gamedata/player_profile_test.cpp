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
        setenv("LC_ALL", "de_DE.UTF-8", 1);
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
    EXPECT_EQ(5, world.loadedLanguage);
    EXPECT_STREQ("Hotelier", GetPlayerName());
    EXPECT_EQ(0u, GetTutorialStep());
}

TEST_F(PlayerProfileTest, BalancesRefuseNegativeAndOverflowingResults) {
    EXPECT_FALSE(AddMoney(-5001));
    EXPECT_EQ(5000u, GetMoney());
    EXPECT_TRUE(AddMoney(-5000));
    EXPECT_EQ(0u, GetMoney());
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
    ASSERT_TRUE(AddMoney(995000));
    EXPECT_TRUE(BuyBuilderWithMoney());
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(1u, GetMoneyBuilderCount());
    EXPECT_EQ(3u, GetBuilderCount());
    ASSERT_TRUE(AddMoney(2000000));
    EXPECT_FALSE(BuyBuilderWithMoney());  // only one can be kept
    EXPECT_EQ(2000000u, GetMoney());
}

TEST_F(PlayerProfileTest, LabelModeSkipsNoBubblesWithoutCollectAll) {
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
    for (int i = 0; i < 12; ++i) AdvanceTutorialStep();
    EXPECT_EQ(8u, GetTutorialStep());
    EXPECT_TRUE(IsTutorialDone());
}

TEST_F(PlayerProfileTest, LongNameIsCutInsideTheField) {
    const std::string longName(100, 'x');
    SetPlayerName(longName.c_str());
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
    ResetProfile();
    ASSERT_TRUE(LoadProfile(bytes.data(), bytes.size()));
    EXPECT_EQ(6234u, GetMoney());
    EXPECT_EQ(7u, GetAvatarId());
    EXPECT_FALSE(IsNotificationOn());
    EXPECT_TRUE(IsNearFloorSearchOn());
    EXPECT_EQ(1u, GetPlaySeconds());
    EXPECT_EQ(bytes, Saved());
    EXPECT_FALSE(LoadProfile(bytes.data(), 223));
}

TEST_F(PlayerProfileTest, LoadedValuesAreBroughtIntoRange) {
    std::vector<uint8_t> bytes = Saved();
    PutU32(bytes, 4, 0xFFFFFFF0u);            // money that would read as negative
    PutU32(bytes, 8, 0x80000000u);            // diamonds likewise
    bytes[12] = 7;                            // music
    PutU32(bytes, 16, 42);                    // language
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
    EXPECT_EQ(3u, GetBuilderCount());
}

TEST(PreferredLanguage, CodeToLanguageId) {
    struct Case {
        const char* code;
        uint32_t id;
    };
    const Case cases[] = {
        {"en", 0},    {"en-GB", 0},   {"zh-Hans", 1}, {"zh-Hans-CN", 1}, {"zh-Hant", 2}, {"ja-JP", 3},
        {"pt-BR", 4}, {"de", 5},      {"es-MX", 6},   {"ru", 7},         {"ko-KR", 8},   {"zh-CN", 0},
        {"fr", 0},    {"english", 0}, {"pt-", 0},     {"dex", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.id, LanguageIdFromCode(c.code)) << c.code;
}

TEST(PreferredLanguage, SystemLocaleGivesTheLanguage) {
    struct Case {
        const char* locale;
        uint32_t id;
    };
    const Case cases[] = {{"zh_TW.UTF-8", 2}, {"zh_CN.UTF-8", 1}, {"pt_BR.UTF-8", 4}, {"fr_FR.UTF-8", 0}, {"C", 0}};
    for (const Case& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(c.id, GetSystemLanguageId()) << c.locale;
    }
    unsetenv("LC_ALL");
}

}  // namespace
