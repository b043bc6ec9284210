/*
 * Checks how guest types are unlocked, collect points, rise in level and survive saving and
 * loading. Their state is shared by all tests, so the fixture resets progress and guest types each
 * time and sets a hotel level high enough not to hold the types back. Tests that need a higher
 * level get there through RaiseTo, which uses the same points function as the rest. The load tests
 * write section bytes by hand to reach older and damaged data.
 */
#include "gamedata/guest_types.h"

#include <gtest/gtest.h>

#include <vector>

#include "gamedata/progress.h"
#include "test_world.h"

namespace {

class GuestTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgress();
        ResetGuestTypes();
        world.hotelLevel = 50;
    }

    // Raises a type to the level by adding exactly each threshold's worth.
    static void RaiseTo(int type, int level) {
        while (GetGuestTypeLevel(type) < level) {
            const int l = GetGuestTypeLevel(type);
            bool levelled = false;
            // The 2 x level on top makes up for what the points rule takes off: at level 3 the
            // call passes 460 + 6 and exactly 460 count.
            ASSERT_TRUE(AddGuestTypePoints(&levelled, type, GetGuestTypeLevelThreshold(type) + 2 * l));
            // Leaves the helper when no level is gained, which would otherwise keep the loop
            // running forever.
            ASSERT_TRUE(levelled);
        }
    }

    CTestWorld world;
};

TEST_F(GuestTypesTest, NewGameUnlocksTheFirstFourTypes) {
    int types[8] = {};
    ASSERT_EQ(4, ListGuestTypes(types, 8));
    EXPECT_EQ(0, types[0]);
    EXPECT_EQ(3, types[3]);
    // A list with room for two gets two types, and the result is 2 rather than the number
    // unlocked.
    EXPECT_EQ(2, ListGuestTypes(types, 2));
    EXPECT_FALSE(HasGuestType(4));
    AddGuestType(4);
    // Adding a type again changes nothing, so the list below has five entries and not six.
    AddGuestType(4);
    EXPECT_EQ(5, ListGuestTypes(types, 8));
}

TEST_F(GuestTypesTest, ThresholdsAndBudgetsAtBothEnds) {
    EXPECT_EQ(100, GetGuestTypeLevelPoints(0));
    EXPECT_EQ(65000, GetGuestTypeLevelPoints(50));
    EXPECT_EQ(20, GetGuestTypeBudgetBonus(0));
    EXPECT_EQ(1020, GetGuestTypeBudgetBonus(50));

    // The level 0 bonus of 20 plus 60 for type 3. At level 50 the bonus grows to 1020 and the 60
    // stays.
    EXPECT_EQ(20 + 20 * 3, GetGuestBudget(3));
    EXPECT_EQ(0, GetGuestBudgetStep(3));
    EXPECT_EQ(100, GetGuestTypeLevelThreshold(3));
    EXPECT_EQ(100, GetGuestBudget(9));  // not unlocked
    EXPECT_EQ(99999, GetGuestTypeLevelThreshold(9));

    RaiseTo(3, 50);
    EXPECT_EQ(1020 + 60, GetGuestBudget(3));
    EXPECT_EQ(20, GetGuestBudgetStep(3));
    EXPECT_EQ(65000, GetGuestTypeLevelThreshold(3));
    // Starts as true so that the test can see the refused call clear it.
    bool levelled = true;
    EXPECT_FALSE(AddGuestTypePoints(&levelled, 3, 100000));
    EXPECT_FALSE(levelled);
    EXPECT_EQ(50, GetGuestTypeLevel(3));
}

TEST_F(GuestTypesTest, PointsRule) {
    RaiseTo(1, 3);
    bool levelled = false;
    // At level 3 six points are taken off: a gift of 6 leaves nothing and is refused, a gift of 7
    // leaves 1.
    EXPECT_FALSE(AddGuestTypePoints(&levelled, 1, 6));  // not above 2 x level
    EXPECT_TRUE(AddGuestTypePoints(&levelled, 1, 7));
    EXPECT_EQ(1, GetGuestTypePoints(1));
    // 500 - 6 + 1 makes 495, which is 35 above the threshold. One level is gained and the 35 are
    // not carried over.
    EXPECT_TRUE(AddGuestTypePoints(&levelled, 1, 500));  // threshold 460: excess dropped
    EXPECT_TRUE(levelled);
    EXPECT_EQ(4, GetGuestTypeLevel(1));
    EXPECT_EQ(0, GetGuestTypePoints(1));
    EXPECT_FALSE(AddGuestTypePoints(&levelled, 20, 500));  // locked type
}

TEST_F(GuestTypesTest, HotelLevelCapsTheTypeLevel) {
    world.hotelLevel = 4;
    // With the hotel at level 4 the type still reaches 5, so the cap lies one above the hotel
    // level.
    RaiseTo(2, 5);
    bool levelled = false;
    EXPECT_FALSE(AddGuestTypePoints(&levelled, 2, 5000));
    EXPECT_EQ(5, GetGuestTypeLevel(2));
    // Points given at the cap are dropped and do not wait for the hotel to rise.
    EXPECT_EQ(0, GetGuestTypePoints(2));
}

TEST_F(GuestTypesTest, LevelledTypesUnlockTheirInvestment) {
    bool levelled = false;
    AddGuestType(12);
    EXPECT_TRUE(AddGuestTypePoints(&levelled, 12, 10));
    EXPECT_EQ(kQuestLocked, GetInvestmentState(4));  // level 0 unlocks nothing
    RaiseTo(12, 1);
    AddGuestTypePoints(&levelled, 12, 10);
    EXPECT_EQ(kQuestClaimable, GetInvestmentState(4));

    AddGuestType(24);
    RaiseTo(24, 1);
    AddGuestTypePoints(&levelled, 24, 10);
    // Reaching level 1 is not enough for this investment. It opens on the next gift of points
    // after the world reports full expansion.
    EXPECT_EQ(kQuestLocked, GetInvestmentState(18));
    world.fullyExpanded = true;
    AddGuestTypePoints(&levelled, 24, 10);
    EXPECT_EQ(kQuestClaimable, GetInvestmentState(18));
}

TEST_F(GuestTypesTest, SaveLoadRoundTripAndStartTypesKept) {
    AddGuestType(7);
    AddGuestTypeVisit(7);
    std::vector<uint8_t> bytes(GetGuestTypesSaveSize());
    // A head of 48 bytes and 32 for each of five types: the four from the start and type 7.
    ASSERT_EQ(48u + 32u * 5u, bytes.size());
    EXPECT_FALSE(SaveGuestTypes(bytes.data(), bytes.size() + 1));
    ASSERT_TRUE(SaveGuestTypes(bytes.data(), bytes.size()));

    // Drop type 2 (record 2) from the section: the loader appends it again.
    std::vector<uint8_t> without(bytes.begin(), bytes.begin() + 48 + 64);
    // Record 2 begins at 48 + 64 and record 3 at 48 + 96, so the 32 bytes between them are left
    // out.
    without.insert(without.end(), bytes.begin() + 48 + 96, bytes.end());
    // Lowers the record count from 5 to 4 to match the shorter section.
    without[4] = 4;
    ASSERT_TRUE(LoadGuestTypes(without.data(), without.size()));
    int types[8] = {};
    ASSERT_EQ(5, ListGuestTypes(types, 8));
    // Type 2 now comes last, behind the records read, and starts again at level 0.
    EXPECT_EQ(2, types[4]);
    EXPECT_EQ(0, GetGuestTypeLevel(2));
    EXPECT_EQ(1, GetGuestTypeVisits(7));

    without[4] = 40;  // more records than the section holds
    EXPECT_FALSE(LoadGuestTypes(without.data(), without.size()));
}

TEST_F(GuestTypesTest, VersionOneRecordsAre36Bytes) {
    std::vector<uint8_t> bytes(48 + 36 * 2, 0);
    bytes[0] = 1;
    bytes[4] = 2;
    bytes[48] = 5;            // type 5
    bytes[48 + 4] = 2;        // level 2
    bytes[48 + 36] = 6;       // type 6
    bytes[48 + 36 + 12] = 9;  // visits
    ASSERT_TRUE(LoadGuestTypes(bytes.data(), bytes.size()));
    EXPECT_EQ(2, GetGuestTypeLevel(5));
    EXPECT_EQ(9, GetGuestTypeVisits(6));
    // Type 0 is not in the section, so the loader must add the start types for the old version
    // too.
    EXPECT_TRUE(HasGuestType(0));
}

TEST_F(GuestTypesTest, LoadedNegativeLevelStartsAtZero) {
    std::vector<uint8_t> bytes(48 + 32, 0);
    bytes[0] = 2;
    bytes[4] = 1;
    bytes[48] = 5;
    for (int i = 4; i < 8; ++i) bytes[48 + i] = 0xFF;  // level -1
    ASSERT_TRUE(LoadGuestTypes(bytes.data(), bytes.size()));
    EXPECT_EQ(0, GetGuestTypeLevel(5));
    // The threshold is that of level 0, so the corrected level is also the one used for later
    // lookups.
    EXPECT_EQ(100, GetGuestTypeLevelThreshold(5));
}

}  // namespace
