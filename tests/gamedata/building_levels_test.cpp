/*
 * Checks the table of building levels, row by row and through the lookup by type and level. The
 * fixture builds the lookup index before each test and clears it afterwards, because without the
 * index the lookup finds nothing. One test compares chosen rows with exact values, the others
 * check counts and relations across the whole table, so an edited row has to satisfy both kinds.
 */
#include "gamedata/building_levels.h"

#include <gtest/gtest.h>

#include <map>

#include "gamedata/building_defs.h"
#include "gamedata/building_economy.h"

namespace {
class BuildingLevels : public ::testing::Test {
protected:
    void SetUp() override { BuildBuildingLevelIndex(); }
    void TearDown() override { ClearBuildingLevelIndex(); }
};
}  // namespace

TEST_F(BuildingLevels, TellingRowsAreExact) {
    struct Case {
        int32_t type, level;
        uint32_t price;
        uint16_t minutes, guestPrice, appeal, capacity;
        float income;
        int32_t hotelLevel;
    };
    const Case cases[] = {
        {0, 0, 400, 6, 4, 3, 100, 0.025f, 0},
        {0, 9, 204800, 960, 38, 12, 1120, 0.06f, 0},
        {130, 0, 720000, 600, 39, 29, 555, 0.125f, 32},
    };
    for (const Case& c : cases) {
        const SBuildingLevelRow* r = GetBuildingLevelRow(c.type, c.level);
        // An ASSERT, because the lines below read through the pointer.
        ASSERT_NE(r, nullptr) << c.type;
        EXPECT_EQ(r->price, c.price);
        EXPECT_EQ(r->minutes, c.minutes);
        EXPECT_EQ(r->guestPrice, c.guestPrice);
        EXPECT_EQ(r->appeal, c.appeal);
        EXPECT_EQ(r->coinCapacity, c.capacity);
        EXPECT_FLOAT_EQ(r->incomePerSecond, c.income);
        EXPECT_EQ(r->hotelLevel, c.hotelLevel);
    }
}

TEST_F(BuildingLevels, LookupSharesDeluxeRowsAndMissesCleanly) {
    // Types 92 and 94 have no rows of their own and get those of type 91. The pointers are
    // compared, so an equal copy of the row would not pass.
    EXPECT_EQ(GetBuildingLevelRow(92, 3), GetBuildingLevelRow(91, 3));
    EXPECT_EQ(GetBuildingLevelRow(94, 9), GetBuildingLevelRow(91, 9));
    EXPECT_EQ(GetBuildingLevelRow(3, 0), nullptr);
    EXPECT_EQ(GetBuildingLevelRow(0, 10), nullptr);
    EXPECT_EQ(GetBuildingLevelRow(0, -1), nullptr);
    // The types run from 0 to 432, 412 with rows and 21 without, so 433 is the first one past the
    // end.
    EXPECT_EQ(GetBuildingLevelRow(433, 0), nullptr);
    EXPECT_EQ(GetBuildingLevelRow(-5, 0), nullptr);
    // Only the low 16 bits of the level form the key.
    EXPECT_EQ(GetBuildingLevelRow(0, 0x10002), GetBuildingLevelRow(0, 2));
    ClearBuildingLevelIndex();
    EXPECT_EQ(GetBuildingLevelRow(0, 0), nullptr);
}

TEST_F(BuildingLevels, TableHasTheRowCountsOfEveryType) {
    const auto rows = GetBuildingLevelRows();
    EXPECT_EQ(rows.size(), 1753u);
    std::map<int32_t, int> perType;
    for (const SBuildingLevelRow& r : rows) ++perType[r.type];
    EXPECT_EQ(perType.size(), 412u);
    int typesWithoutRows = 0;
    for (uint32_t t = 0; t < kBuildingTypeCount; ++t) {
        if (!perType.count(t)) ++typesWithoutRows;
    }
    EXPECT_EQ(typesWithoutRows, 21);
    // Types 92 and 94 count as having no rows here, although the lookup answers for them with
    // those of type 91.
    for (int32_t t : {3, 36, 37, 92, 93, 94, 277}) EXPECT_EQ(perType.count(t), 0u) << t;
}

// The economy's intended shape: dearer and longer with every level, earning back each
// facility level inside the design band, nothing free or out of reach, capacities in u16.
TEST_F(BuildingLevels, EconomyHasItsIntendedShape) {
    uint16_t maxCapacity = 0;
    // Rows of one type must lie side by side in rising level order, so the row before is all the
    // test has to remember.
    const SBuildingLevelRow* prev = nullptr;
    for (const SBuildingLevelRow& r : GetBuildingLevelRows()) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " level " << int(r.level));
        EXPECT_GT(r.price, 0u);
        EXPECT_LT(r.price, kMissingLevelPrice);
        EXPECT_GT(r.minutes, 0);
        EXPECT_GE(r.hotelLevel, 0);
        EXPECT_LE(r.hotelLevel, kHighestHotelLevel);
        maxCapacity = std::max(maxCapacity, r.coinCapacity);
        const SBuildingDef* def = GetBuildingDef(r.type);
        ASSERT_NE(def, nullptr);
        // Payback is checked for facilities only; other buildings need some appeal instead.
        if (def->facility) {
            const double hours = PaybackSeconds(r) / 3600.0;
            EXPECT_GE(hours, kPaybackMinHours);
            EXPECT_LE(hours, kPaybackMaxHours);
            EXPECT_GT(r.guestPrice, 0);
            EXPECT_GT(r.coinCapacity, 0);
        } else {
            EXPECT_GT(r.appeal, 0);
        }
        if (prev && prev->type == r.type) {
            EXPECT_EQ(r.level, prev->level + 1);
            // Price and minutes must rise with each level, while guest price and capacity may stay
            // the same.
            EXPECT_GT(r.price, prev->price);
            EXPECT_GT(r.minutes, prev->minutes);
            EXPECT_GE(r.guestPrice, prev->guestPrice);
            EXPECT_GE(r.coinCapacity, prev->coinCapacity);
        } else {
            // A type starts at level 0. Together with the step of one checked above, this rules
            // out gaps and split groups that resume at a higher level.
            EXPECT_EQ(r.level, 0);
        }
        // Works because r is a reference to the table's row. With a copy in the loop header, prev
        // would point at the loop variable itself.
        prev = &r;
    }
    EXPECT_EQ(maxCapacity, 8025);
}
