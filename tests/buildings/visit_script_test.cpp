/*
 * Checks the text notation for visit scripts: random blocks, refused input and mirroring for
 * flipped buildings. Read parses a text into a new script, and the tests look at the resulting
 * steps. Choices come from rand(), so a test that seeds it can work out the expected steps
 * beforehand.
 */
#include "buildings/visit_script.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The steps of a text, appended to a script of a building plain or flipped.
CVisitScript Read(const char* text, bool flipped = false, bool* ok = nullptr) {
    // The building stands at cell (3, 4); the 7 passed below is the amount a value step carries.
    CVisitScript s(3, 4, flipped, true);
    const bool read = AppendScriptText(s, text, SVisitor{}, 7);
    if (ok) *ok = read;
    return s;
}

TEST(VisitScriptText, ChanceBlocksDrawOnlyWhenReached) {
    // Each seed is checked against the draws rand() gives for it, so the text must take
    // exactly the draws the steps inside reached blocks make, in order.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        // These draws copy the order of the parser. A draw is made only if its block is entered,
        // and -1 marks one that must not happen.
        const bool outer = std::rand() % 2 == 0;
        const int inner = outer ? std::rand() % 3 : -1;
        const int text = outer && inner == 0 ? std::rand() % 2 : -1;
        const int after = std::rand();

        std::srand(seed);
        // A chance block is entered when the draw divides evenly, otherwise its else part runs.
        // Draws of 4, 3 and 5 enter both blocks and say 11, since 5 % 2 picks the second text.
        const CVisitScript s = Read("chance 2; chance 3; say 10|11 1; else; wait 2; end; else; event 5; end; value");
        const int afterRead = std::rand();
        const auto& st = s.GetSteps();
        ASSERT_EQ(st.size(), 2u);
        if (!outer) {
            EXPECT_EQ(st[0].kind, kStepEvent);
        } else if (inner == 0) {
            EXPECT_EQ(st[0].kind, kStepSay);
            EXPECT_EQ(st[0].a, 10 + text);
        } else {
            EXPECT_EQ(st[0].kind, kStepWait);
        }
        EXPECT_EQ(st[1].kind, kStepValue);
        EXPECT_EQ(st[1].a, 7);
        // The next number matches only if the parser took exactly as many draws as the copy above;
        // a draw inside a skipped block would shift it.
        EXPECT_EQ(afterRead, after);
    }
}

TEST(VisitScriptText, MalformedBlocksAndItemsAreRefused) {
    // Blocks must be closed, and else and end need an open one. The last text is balanced but
    // nests five blocks, which is too deep.
    for (const char* text : {"chance 2; wait 1", "end", "else", "chance 0; end", "chance x; end", "say 1|x 2",
                             "sit 1,2", "side", "anim 1 1 at 3",
                             "chance 2; chance 2; chance 2; chance 2; chance 2; "
                             "end; end; end; end; end"}) {
        SCOPED_TRACE(text);
        // Starts as true, so that the false has to come from the parser.
        bool ok = true;
        Read(text, false, &ok);
        EXPECT_FALSE(ok);
    }
}

TEST(VisitScriptText, MirrorsWalksSeatsFacingsAndSidesButNotAnimationOffsets) {
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        bool ok = false;
        const CVisitScript s =
            Read("walk 10,-2; sit 80,-120 f1; side 3; anim 9 0.5 f2 p2 at 25,-35; own 4 1 loop", flipped, &ok);
        ASSERT_TRUE(ok);
        const auto& st = s.GetSteps();
        ASSERT_EQ(st.size(), 5u);
        const float sign = flipped ? -1.0f : 1.0f;
        EXPECT_FLOAT_EQ(st[0].dx, 10 * sign);
        EXPECT_EQ(st[1].kind, kStepPlaceAt);
        EXPECT_EQ(st[1].a, 1);
        EXPECT_EQ(st[1].c, flipped ? 0 : 1);
        EXPECT_FLOAT_EQ(st[1].dx, 80 * sign);
        EXPECT_EQ(st[2].kind, kStepWalkToSide);
        // Sides swap like facings when flipped: 3 becomes 2.
        EXPECT_EQ(st[2].a, flipped ? 2 : 3);
        EXPECT_EQ(st[3].a, 2);  // pose set
        EXPECT_EQ(st[3].c, flipped ? 3 : 2);
        // The offset after "at" stays the same in both passes, unlike the walk and the seat.
        EXPECT_FLOAT_EQ(st[3].dx, 25);
        EXPECT_FLOAT_EQ(st[3].dy, -35);
        EXPECT_TRUE(st[4].loop);
    }
}

}  // namespace
