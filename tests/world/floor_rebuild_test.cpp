/*
 * Rebuilds the floors of a small test hotel and checks the fixed pieces around the player's own
 * objects. PieceType reduces the different piece classes to one type number, and CountType and
 * HasPieceAt search a floor's object list with it. The level has to be set before a rebuild,
 * because the layout depends on it. Other tests cover repeated rebuilds, the pieces an upper floor
 * gets when it is selected, and the hit area of the ad board.
 */
#include "world/floor_rebuild.h"

#include <gtest/gtest.h>

#include <map>

#include "buildings/fixed_pieces.h"
#include "gamedata/player_profile.h"
#include "test_objects.h"
#include "world/building_access.h"
#include "world/deco_ad.h"
#include "world/deco_object.h"
#include "world/deco_wall.h"
#include "world_test_fixture.h"

namespace {
// Type of each fixed piece on a floor, keyed by its cell.
int32_t PieceType(CMapObject* o) {
    // The class checks come before GetBuildingType because a studio made by the factory reports
    // type 37; without its own case it would be counted as a 37 piece.
    if (auto* d = dynamic_cast<CDecoObject*>(o)) return d->GetType();
    if (auto* w = dynamic_cast<CDecoWall*>(o)) return w->GetType();
    if (dynamic_cast<CGameStudio*>(o)) return 139;
    return GetBuildingType(o);
}

int CountType(uint32_t floor, int32_t type) {
    int n = 0;
    for (CMapObject* o : GetFloorObjects(floor))
        if (PieceType(o) == type) ++n;
    return n;
}

bool HasPieceAt(uint32_t floor, int32_t type, int32_t x, int32_t y) {
    for (CMapObject* o : GetFloorObjects(floor))
        if (PieceType(o) == type && o->GetCellX() == x && o->GetCellY() == y) return true;
    return false;
}
}  // namespace

TEST_F(WorldTest, GroundFloorOfLevelZeroGetsItsFixedPieces) {
    RebuildFloor(0);
    // Five walls along one side of the 5 x 5 floor and four along the other, as one corner cell is
    // shared.
    EXPECT_EQ(CountType(0, 4), 5 + 4);
    for (int32_t x = -8; x <= 12; ++x) {
        EXPECT_TRUE(HasPieceAt(0, 14, x, -3)) << x;
        EXPECT_TRUE(HasPieceAt(0, 14, x, -4)) << x;
    }
    // Cell 12 is the last of the row, so each of the two rows covers 21 cells, from -8 to 12.
    EXPECT_FALSE(HasPieceAt(0, 14, 13, -3));
    int crossing = 0;  // the crossing of row and column is laid once, by the row
    for (CMapObject* o : GetFloorObjects(0))
        if (PieceType(o) == 14 && o->GetCellX() == -4 && o->GetCellY() == -3) ++crossing;
    EXPECT_EQ(crossing, 1);
    EXPECT_EQ(CountType(0, 139), 0);
    EXPECT_TRUE(HasPieceAt(0, 36, -2, 0));
    EXPECT_TRUE(HasPieceAt(0, 37, -2, 4));
    EXPECT_EQ(CountType(0, 277), 3);
    EXPECT_TRUE(HasPieceAt(0, 35, -1, -2));
    EXPECT_TRUE(HasPieceAt(0, 15, 0, -2));
    EXPECT_FALSE(HasPieceAt(0, 15, -2, 4));  // the fence leaves the shop front open
    EXPECT_TRUE(HasPieceAt(0, 35, -2, -1));
    // The entrance: walls everywhere along x = -1 but cells 2 and 3.
    EXPECT_FALSE(HasPieceAt(0, 31, -1, 2));
    EXPECT_FALSE(HasPieceAt(0, 31, -1, 3));
    EXPECT_TRUE(HasPieceAt(0, 31, -1, 4));
    // The back walls are walkable floor pieces; the entrance cell (0, 2) stays reachable.
    EXPECT_EQ(GetFloor(0)->grid.GetCell(0, 2), kCellWalkable);
    int structures = 0, receptionCopies = 0;
    for (CMapObject* o : GetStructureList()) {
        ++structures;
        if (GetBuildingType(o) == 3) {
            ++receptionCopies;
            EXPECT_EQ(o->GetFloor(), 1);
        }
    }
    EXPECT_EQ(structures, 4 + 5 * 2 + 5 * 2 + 1);
    EXPECT_EQ(receptionCopies, 1);
}

TEST_F(WorldTest, StudioStandsFromHotelLevel29) {
    GetFloor(0)->level = 29;
    RebuildFloor(0);
    // The studio takes the place of the fence: cells 6 and 7 lose their pieces and the fence
    // resumes at cell 8.
    EXPECT_TRUE(HasPieceAt(0, 139, -2, 6));
    EXPECT_FALSE(HasPieceAt(0, 15, -2, 6));
    EXPECT_FALSE(HasPieceAt(0, 35, -2, 7));
    EXPECT_TRUE(HasPieceAt(0, 15, -2, 8));
    EXPECT_EQ(CountType(0, 4), 20 + 18);
}

TEST_F(WorldTest, RebuildKeepsSavableObjectsAndNeverDuplicatesPieces) {
    auto* room = new CTestObject(kMapObjectBuilding);
    room->SetGridPosition(2, 2);
    ASSERT_TRUE(AddObjectToFloor(0, room));
    auto* guest = new CTestObject(kMapObjectNPC);
    ASSERT_TRUE(AddObjectToFloor(0, guest));
    RebuildAllFloors();
    // Counted after the first rebuild, which brings in the fixed pieces; the second one must then
    // change nothing.
    const size_t count = GetFloorObjects(0).size();
    const size_t structures = GetStructureList().size();
    RebuildAllFloors();
    EXPECT_EQ(GetFloorObjects(0).size(), count);
    EXPECT_EQ(GetStructureList().size(), structures);
    EXPECT_EQ(FindBuildingAt(0, 2, 2), room);
    EXPECT_TRUE(IsNPCRegistered(guest));
    EXPECT_EQ(GetFloor(0)->grid.GetCell(2, 2), kCellBlocked);
}

TEST_F(WorldTest, UpperFloorsGetBackWallsAndStairs) {
    SelectFloor(1, true);
    EXPECT_EQ(CountType(1, 4), 9);
    EXPECT_TRUE(HasPieceAt(1, 87, -1, 1));
    EXPECT_TRUE(HasPieceAt(1, 88, -1, 0));
    // Nine walls and two stair pieces make 11, so nothing else may be on the floor.
    EXPECT_EQ(GetFloorObjects(1).size(), 11u);
}

TEST_F(WorldTest, AdBoardIsHitOnlyAfterTheTutorial) {
    CDecoAd ad;
    ad.SetGridPosition(-2, 1);
    // The board's own cell, yet no hit while the tutorial runs. The same call succeeds once it is
    // done, so only the tutorial state decides.
    EXPECT_FALSE(ad.HitTest(-2, 1, 0, 0));
    while (!IsTutorialDone()) AdvanceTutorialStep();
    EXPECT_TRUE(ad.HitTest(-2, 1, 0, 0));
    EXPECT_FALSE(ad.HitTest(-3, 1, 0, 0));
    // One cell higher: only the board's slanted face counts.
    const float l = ad.GetWorldX() - 76, m = ad.GetWorldY() - 180;
    // The last two arguments are a world point, here measured from the corner (l, m). Both calls
    // name the same cell, so the point alone makes the difference.
    EXPECT_TRUE(ad.HitTest(-1, 1, l + 10, m + 20));
    EXPECT_FALSE(ad.HitTest(-1, 1, l + 80, m + 5));
}
