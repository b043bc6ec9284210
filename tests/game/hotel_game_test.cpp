// What the running game shows around the hotel, through the game's own start-up and its
// composition: neighbour appeal, floor tiles, tips from other players and taps.
#include <gtest/gtest.h>

#include "buildings/reception.h"
#include "game_test_support.h"
#include "gamedata/player_profile.h"
#include "online/online_host.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/mascot_window.h"
#include "windows/shared/map_object_helpers.h"
#include "world/base_building.h"
#include "world/building_world.h"
#include "world/floor_grid.h"
#include "world/map_object_factory.h"
#include "world/world_manager.h"

namespace {

class HotelGameTest : public GameTest {
protected:
    CBaseBuildingObject* FirstOfType(int32_t type) {
        for (CMapObject* o : GetFloorObjects(0))
            if (!o->IsRemoved() && BuildingTypeOf(o) == type) return dynamic_cast<CBaseBuildingObject*>(o);
        return nullptr;
    }
};

TEST_F(HotelGameTest, AnAppealDecorationBesideABuildingRaisesItsVisitValue) {
    StartNewGame();
    CBaseBuildingObject* stand = FirstOfType(5);
    ASSERT_NE(stand, nullptr);
    const int32_t before = stand->GetVisitValue();
    // Type 20 is a plain decoration; beside the stand on its right and diagonally behind.
    CMapObject* side = CreateMapObject(20, stand->GetCellX() + 1, stand->GetCellY(), 0, true, 0);
    CMapObject* corner = CreateMapObject(20, stand->GetCellX() + 1, stand->GetCellY() + 1, 0, true, 0);
    ASSERT_NE(side, nullptr);
    ASSERT_NE(corner, nullptr);
    const int32_t appeal = static_cast<int32_t>(BaseBuildingOf(side)->GetAppeal());
    ASSERT_GT(appeal, 0);
    EXPECT_EQ(stand->GetVisitValue(), before + appeal + appeal / 2);  // the diagonal one counts half
}

TEST_F(HotelGameTest, AFloorTileIsWalkedOverAndDrawnUnderWhatStandsOnIt) {
    StartNewGame();
    SFloor* floor = GetCurrentFloor();
    ASSERT_NE(floor, nullptr);
    int32_t x = -1, y = -1;
    for (int32_t cy = 1; cy < GetCurrentFloorHeight() && x < 0; ++cy)
        for (int32_t cx = 1; cx < GetCurrentFloorWidth() && x < 0; ++cx)
            if (floor->grid.IsCellWalkable(cx, cy) && !FindBuildingAt(0, cx, cy)) x = cx, y = cy;
    ASSERT_GE(x, 0) << "no free cell";
    CMapObject* tile = CreateMapObject(18, x, y, 0, true, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(floor->grid.IsCellWalkable(x, y));
    EXPECT_LT(tile->GetDepth(0), CMapObject::FindById(tile->GetId())->GetWorldY() - 55.0f);
}

TEST_F(HotelGameTest, AFetchedTipMarksABuildingAndShowsItsNotice) {
    StartNewGame();
    CMainWindow* main = GetMainWindow();
    const size_t notices = main->GetNoticeCount();
    GetOnlineHost().PlaceTipBubble("Ann", 2);
    EXPECT_EQ(main->GetNoticeCount(), notices + 1);
    CBaseBuildingObject* tipped = nullptr;
    for (CMapObject* o : GetFloorObjects(0))
        if (auto* b = dynamic_cast<CBaseBuildingObject*>(o); b && b->HasTip()) tipped = b;
    ASSERT_NE(tipped, nullptr);
    EXPECT_FALSE(tipped->IsAppealDecoration());
    // The player collects it with a tap on the building.
    const uint32_t money = GetMoney();
    TapObject(tipped);
    EXPECT_FALSE(tipped->HasTip());
    EXPECT_GT(GetMoney(), money);
}

TEST_F(HotelGameTest, TapsSelectTheObjectUnderTheFinger) {
    StartNewGame();
    CMainWindow* main = GetMainWindow();
    // The reception desk stands off the floor grid: its info bar, not a building nearby.
    TapObject(FindReception());
    ASSERT_NE(main->GetInfoBar().GetSelected(), nullptr);
    EXPECT_EQ(BuildingTypeOf(main->GetInfoBar().GetSelected()), 3);
    // The street in front of the hotel holds nothing to select.
    TapCell(-3, 2);
    EXPECT_EQ(main->GetInfoBar().GetSelected(), nullptr);
    EXPECT_EQ(main->GetHeldBuilding(), nullptr);
    // A building on the floor is the one picked at its own place.
    CBaseBuildingObject* stand = FirstOfType(5);
    ASSERT_NE(stand, nullptr);
    const SWorldPoint p = WorldToScreen({stand->GetWorldX(), stand->GetWorldY() - 55.0f});
    EXPECT_EQ(PickObjectAt(true, p.x, p.y), stand);
}

// The desk speaks while it serves: each bubble it shows carries its words.
TEST_F(HotelGameTest, TheReceptionsSpeechBubblesCarryText) {
    StartNewGame();
    auto* desk = dynamic_cast<CReception*>(FindReception());
    ASSERT_NE(desk, nullptr);
    int shown = 0;
    for (int frame = 0; frame < 60 * 60 * 2; ++frame) {
        Frames(1);
        for (int32_t side = 0; side < 2; ++side) {
            if (desk->GetBubbleTime(side) <= 0) continue;
            EXPECT_FALSE(desk->GetDeskBubble(side).GetLabel().GetText().empty()) << "side " << side;
            ++shown;
        }
    }
    EXPECT_GT(shown, 0) << "the desk said nothing in two minutes";
}

}  // namespace
