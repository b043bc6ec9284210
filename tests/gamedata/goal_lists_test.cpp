/*
 * Checks two lists of building types and the gains that items bring to buildings. The lists are
 * arrays closed by an end marker; ListOf copies them into vectors, which are then compared with
 * the building definitions and level rows. The list tests need the level index that their fixture
 * builds, while the item tests run without it and use the upgrade list as their set of types.
 */
#include "gamedata/goal_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "gamedata/building_defs.h"
#include "gamedata/building_levels.h"
#include "gamedata/item_gains.h"
#include "gamedata/item_stock.h"

namespace {

constexpr int kHighestHotelLevel = 49;

// The marker itself is not copied. A list without it would be read past its end.
std::vector<int> ListOf(const int16_t* list) {
    std::vector<int> types;
    for (const int16_t* t = list; *t != kGoalListEnd; ++t) types.push_back(*t);
    return types;
}

class GoalListsTest : public ::testing::Test {
protected:
    void SetUp() override { BuildBuildingLevelIndex(); }
    void TearDown() override { ClearBuildingLevelIndex(); }
};

TEST_F(GoalListsTest, ListsKeepTheirFixedEntriesAndHoldNoRepeats) {
    const std::vector<int> upgrade = ListOf(kUpgradeGoalTypes);
    const std::vector<int> fresh = ListOf(kNewBuildingGoalTypes);
    ASSERT_EQ(152u, upgrade.size());
    ASSERT_EQ(263u, fresh.size());
    // The order counts at both ends of the lists. Between them only the total and the absence of
    // repeats are checked, so entries there may change places.
    EXPECT_EQ((std::vector<int>{0, 1, 6, 5, 2, 155, 11, 49, 330, 310}),
              std::vector<int>(upgrade.begin(), upgrade.begin() + 10));
    EXPECT_EQ((std::vector<int>{292, 329, 394}), std::vector<int>(upgrade.end() - 3, upgrade.end()));
    EXPECT_EQ((std::vector<int>{19, 18, 4, 51, 20, 278, 52, 314}), std::vector<int>(fresh.begin(), fresh.begin() + 8));
    EXPECT_EQ((std::vector<int>{285, 323}), std::vector<int>(fresh.end() - 2, fresh.end()));
    // A set drops repeats, so equal sizes mean that no type occurs twice.
    EXPECT_EQ(upgrade.size(), std::set<int>(upgrade.begin(), upgrade.end()).size());
    EXPECT_EQ(fresh.size(), std::set<int>(fresh.begin(), fresh.end()).size());
}

TEST_F(GoalListsTest, EveryGoalCanBeReached) {
    for (int type : ListOf(kUpgradeGoalTypes)) {
        const SBuildingDef* def = GetBuildingDef(static_cast<uint32_t>(type));
        ASSERT_NE(nullptr, def) << type;
        EXPECT_TRUE(def->placeable) << type;
        // An upgrade goal needs a row for all ten levels, 0 to 9, and none of them may ask for
        // more than the highest hotel level.
        for (int level = 0; level <= 9; ++level) {
            const SBuildingLevelRow* row = GetBuildingLevelRow(type, level);
            ASSERT_NE(nullptr, row) << type << " level " << level;
            EXPECT_LE(row->hotelLevel, kHighestHotelLevel) << type << " level " << level;
        }
    }
    for (int type : ListOf(kNewBuildingGoalTypes)) {
        const SBuildingDef* def = GetBuildingDef(static_cast<uint32_t>(type));
        ASSERT_NE(nullptr, def) << type;
        EXPECT_TRUE(def->placeable) << type;
        // A new building only has to be built once, so its level 0 row is enough here.
        const SBuildingLevelRow* row = GetBuildingLevelRow(type, 0);
        ASSERT_NE(nullptr, row) << type;
        EXPECT_LE(row->hotelLevel, kHighestHotelLevel) << type;
    }
}

TEST(ItemGains, ItemsAreMadeForTheirFamilies) {
    struct Case {
        int kind;
        std::vector<int> types;
    };
    const Case cases[] = {
        {21, {16, 40, 136, 287, 342, 369}},
        {23, {40, 83, 136, 201, 313, 396}},
    };
    for (const Case& c : cases) {
        // Larger than the expected lists, so a surplus type shows up in the comparison instead of
        // being cut off.
        int out[32] = {};
        const int n = ListBuildingTypesForItem(out, 32, c.kind);
        std::vector<int> listed(out, out + n);
        // The cases are written in rising order and the order of the listing is left open, so it
        // is sorted first.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(c.types, listed) << c.kind;
    }
    int out[2] = {};
    // Kind 21 has six types, but the listing must stop at the two that fit and return 2.
    EXPECT_EQ(2, ListBuildingTypesForItem(out, 2, 21));
}

TEST(ItemGains, EveryItemHelpsSomeBuildingAndValuesStayInTheSet) {
    const std::set<int> allowed = {3, 4, 5, 8, 10};
    int columns = 0;
    for (int type : ListOf(kUpgradeGoalTypes)) {
        // A gain other than 0 for item 0 marks a type that has a column. Type 130 is left out of
        // the count because its gains repeat the larger of types 1 and 2, as checked at the end of
        // the loop below.
        if (GetItemGain(type, 0) != 0 && type != 130) ++columns;
    }
    EXPECT_EQ(kItemGainColumnCount, columns);
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        int madeFor = 0;
        for (int type : ListOf(kUpgradeGoalTypes)) {
            const int gain = GetItemBoost(type, kind);
            EXPECT_TRUE(allowed.count(gain)) << type << "/" << kind;
            if (gain == kItemMadeFor) ++madeFor;
        }
        // Kinds 8 to 10 are exempt; the other kinds must be made for at least six types of the
        // upgrade list.
        if (kind < 8 || kind > 10) {
            EXPECT_GE(madeFor, 6) << kind;
        }
        // If types 1 and 2 gained 5 and 8 from an item, type 130 would have to gain 8.
        EXPECT_EQ(std::max(GetItemGain(1, kind), GetItemGain(2, kind)), GetItemGain(130, kind)) << kind;
    }
}

}  // namespace
