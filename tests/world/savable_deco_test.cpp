/*
 * Checks CSavableDeco in two ways: loading graphics must yield one icon part placed at its type's
 * offset, and a save must carry position and flip but drop the rest. The second test passes a
 * record from one object to another of the same type.
 */
#include "world/savable_deco.h"

#include <gtest/gtest.h>

#include "building_test_support.h"
#include "gamedata/building_defs.h"

TEST_F(BuildingTest, SavableDecoShowsItsIconAtTheTypeOffset) {
    struct Case {
        int32_t type;
        float dx, dy;
        bool lit;
    };
    const Case cases[] = {{149, -86, -240, true}, {19, -92, -130, false}, {185, -80, -148, false}};
    for (const Case& c : cases) {
        CSavableDeco deco(c.type);
        ASSERT_TRUE(deco.LoadGraphics());
        // Stops here unless exactly one part exists, since the lines below read that part.
        ASSERT_EQ(deco.GetParts().size(), 1u);
        const SSpritePart& part = deco.GetImagePart();
        EXPECT_EQ(part.frameId, GetBuildingIconId(uint32_t(c.type)));
        EXPECT_EQ(part.dx, c.dx);
        EXPECT_EQ(part.dy, c.dy);
        // Masks the flags so that other bits may be set without failing the test.
        EXPECT_EQ(part.flags & (kPartVisible | kPartBackLayer), kPartVisible | kPartBackLayer);
        EXPECT_EQ(deco.IsLit(), c.lit);
        deco.UnloadGraphics();
        EXPECT_TRUE(deco.GetParts().empty());
    }
}

TEST_F(BuildingTest, SavableDecoSavesOnlyItsPosition) {
    CSavableDeco deco(20);
    deco.LoadGraphics();
    deco.SetGridPosition(7, 2);
    deco.SetFlipped(true);
    // These coins must not survive the 12-byte record: the loaded object reads 0, while cell and
    // flip come back.
    deco.AddStoredCoins(5);
    ASSERT_EQ(deco.GetSaveSize(), 12u);
    uint8_t record[12];
    ASSERT_TRUE(deco.Save(record, 12));

    CSavableDeco back(20);
    ASSERT_TRUE(back.Load(record, 12));
    EXPECT_EQ(back.GetCellX(), 7);
    EXPECT_EQ(back.GetCellY(), 2);
    EXPECT_TRUE(back.IsFlipped());
    EXPECT_EQ(back.GetLevel(), 0);
    EXPECT_EQ(back.GetStoredCoins(), 0);
    EXPECT_TRUE(back.IsAppealDecoration());
    EXPECT_FALSE(back.AcceptsVisitor(nullptr));
    EXPECT_EQ(back.GetNeighbourhoodBonus(), 0);
}
