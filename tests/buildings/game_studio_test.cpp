/*
 * Checks when the studio offers its invite and which of its parts show at a given quest stage. The
 * tests set the level of floor 0 and the chain quest stage in the shared world, then read the
 * studio.
 */
#include "buildings/game_studio.h"

#include <gtest/gtest.h>

#include "world/world_test_fixture.h"

namespace {

class GameStudioTest : public WorldTest {};

TEST_F(GameStudioTest, InviteOnlyFromHotelLevel29AndUpToStage6) {
    CGameStudio studio;
    studio.LoadGraphics();
    for (int32_t level : {28, 29}) {
        GetFloor(0)->level = level;
        for (uint32_t stage = 0; stage <= 8; ++stage) {
            SCOPED_TRACE(level * 100 + int32_t(stage));
            // Setting the stage puts the invite off until the show has run again, so every round
            // has to wait anew.
            SetChainQuestStage(stage);
            EXPECT_FALSE(studio.HasInvite()) << "during the stage show";
            UpdateWorld(301.0f);  // the 300 s show is over
            EXPECT_EQ(studio.HasInvite(), level >= 29 && stage <= 6);
        }
    }
    studio.UnloadGraphics();
}

TEST_F(GameStudioTest, StageLayersGrowCumulatively) {
    GetFloor(0)->level = 30;
    CGameStudio studio;
    studio.LoadGraphics();
    SetChainQuestStage(1);
    studio.RefreshStage();
    EXPECT_TRUE(studio.IsPartShown(1));
    // Parts don't appear in index order: part 6 is there at stage 1 while part 5 isn't, and part 0
    // is still hidden at stage 5.
    EXPECT_TRUE(studio.IsPartShown(6));
    EXPECT_FALSE(studio.IsPartShown(5));
    SetChainQuestStage(5);
    studio.RefreshStage();
    for (int32_t i : {1, 2, 3, 4, 5, 6, 7, 8}) EXPECT_TRUE(studio.IsPartShown(i)) << i;
    EXPECT_FALSE(studio.IsPartShown(0));
    SetChainQuestStage(7);
    studio.RefreshStage();
    for (int32_t i = 0; i < kStudioPartCount; ++i) EXPECT_TRUE(studio.IsPartShown(i)) << i;
    SetChainQuestStage(8);
    studio.RefreshStage();
    for (int32_t i = 0; i < kStudioPartCount; ++i) EXPECT_FALSE(studio.IsPartShown(i)) << i;
    studio.UnloadGraphics();
}

}  // namespace
