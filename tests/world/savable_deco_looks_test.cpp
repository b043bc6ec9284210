/*
 * Checks the offsets and lit flag that GetSavableDecoLook returns for listed types and for types
 * without a row.
 */
#include "world/savable_deco_looks.h"

#include <gtest/gtest.h>

TEST(SavableDecoLooks, TableRowsAndDefault) {
    struct Case {
        int32_t type, dx, dy;
        bool lit;
    };
    // Types 185, 20000 and -1 share the fallback of -80, -148 and unlit, so large and negative
    // types must also get an answer.
    const Case cases[] = {
        {19, -92, -130, false},    {149, -86, -240, true},  {156, -100, -142, true}, {431, -100, -142, true},
        {432, -102, -166, true},   {424, -82, -100, false}, {185, -80, -148, false},  // not in the table
        {20000, -80, -148, false}, {-1, -80, -148, false},
    };
    for (const Case& c : cases) {
        const SSavableDecoLook look = GetSavableDecoLook(c.type);
        EXPECT_EQ(look.dx, c.dx) << c.type;
        EXPECT_EQ(look.dy, c.dy) << c.type;
        EXPECT_EQ(look.lit, c.lit) << c.type;
    }
}
