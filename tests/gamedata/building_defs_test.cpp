/*
 * Checks the building table as a whole: totals over all types, lookups at both ends of the range,
 * and icons that are all different. A type is its own index in the table, so a row added, dropped
 * or moved shows up in one of these checks.
 */
#include "gamedata/building_defs.h"

#include <gtest/gtest.h>

#include <set>

TEST(BuildingDefs, CountsOfKindsFootprintsAndFixedPieces) {
    int facilities = 0, oneByOne = 0, oneByTwo = 0, twoByTwo = 0, fixed = 0;
    for (uint32_t t = 0; t < kBuildingTypeCount; ++t) {
        const SBuildingDef* d = GetBuildingDef(t);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->type, static_cast<int32_t>(t));
        facilities += d->facility;
        oneByOne += d->footprintWidth == 1 && d->footprintDepth == 1;
        oneByTwo += d->footprintWidth == 1 && d->footprintDepth == 2;
        twoByTwo += d->footprintWidth == 2 && d->footprintDepth == 2;
        fixed += d->placeable == 0;
    }
    EXPECT_EQ(facilities, 153);
    // 425 + 6 + 2 makes 433 types with one of these three footprints.
    EXPECT_EQ(oneByOne, 425);
    EXPECT_EQ(oneByTwo, 6);
    EXPECT_EQ(twoByTwo, 2);
    EXPECT_EQ(fixed, 18);
    for (uint32_t t : {3u, 14u, 15u, 27u, 37u, 87u, 88u, 139u, 277u}) EXPECT_EQ(GetBuildingDef(t)->placeable, 0) << t;
}

TEST(BuildingDefs, LookupsAtTheEdges) {
    EXPECT_EQ(GetBuildingDef(kBuildingTypeCount), nullptr);
    EXPECT_EQ(GetBuildingNameTextId(0), 21);
    // 21 + 432 = 453: at both ends the name's text id is the type plus 21.
    EXPECT_EQ(GetBuildingNameTextId(432), 453);
    EXPECT_EQ(GetBuildingIconId(0), 16583);  // the guest room shows its room
    EXPECT_EQ(GetBuildingIconId(433), 0);
}

TEST(BuildingDefs, IconsAreDistinctPackedSprites) {
    std::set<int32_t> ids;
    for (uint32_t t = 0; t < kBuildingTypeCount; ++t) {
        const int32_t id = GetBuildingIconId(t);
        EXPECT_GT(id, 0x4000) << t;  // packed sprite 0x4000 is a fixed picture of its own
        EXPECT_LE(id, 0x437C) << t;
        ids.insert(id);
    }
    // A set keeps equal ids once, so a shared icon would make it smaller than the number of types.
    EXPECT_EQ(ids.size(), kBuildingTypeCount);
}
