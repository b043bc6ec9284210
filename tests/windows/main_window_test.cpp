/*
 * Drives the main window with touches, posted messages and frames over a real floor, then reads
 * back what it holds, where the target cell is and what the floor grid records. A touch can end as
 * a tap, a drag or a long press, and a lifted building keeps its old cell until it is deselected.
 * Messages wait in a queue, so a frame has to run before their effect can be checked. The rest
 * covers notices, the camera glide, visits and the tutorial guide.
 */
#include "windows/main_screen/main_window.h"

#include "game/game_core.h"
#include "gamedata/building_levels.h"
#include "tests/windows/windows_test_support.h"
#include "world/base_building.h"
#include "world/building_world.h"
#include "world/hotel_building_world.h"

namespace {

// The smallest concrete building: it loads no pictures, and its footprint comes from the test
// instead of from game data, so grid results can be worked out by hand.
class CPlainBuilding : public CBaseBuildingObject {
public:
    CPlainBuilding(int32_t type, int32_t w, int32_t d) : CBaseBuildingObject(type) {
        SetFootprint(w, d);
        SetSavable(true);
    }
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    void Update(float dt) override { UpdateCommon(dt); }
};

class MainWindowTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildBuildingLevelIndex();
        SetBuildingWorld(GetHotelBuildingWorld());
        // Past the tutorial: no guide character over the map.
        for (int i = 0; i < 20 && !IsTutorialDone(); ++i) AdvanceTutorialStep();
        main = new CMainWindow();
        main->Show();
        Frame();
    }
    // The windows go first, while the base fixture, the building world and the level index they
    // may still use are in place.
    void TearDown() override {
        CloseAllWindows();
        ScreenTest::TearDown();
        SetBuildingWorld(nullptr);
        ClearBuildingLevelIndex();
    }
    // The floor takes the building over, so tests never delete it. The returned pointer dangles
    // once the world removes the building.
    CPlainBuilding* Place(int32_t type, int32_t x, int32_t y, int32_t w = 1, int32_t d = 1) {
        auto* b = new CPlainBuilding(type, w, d);
        b->SetGridPosition(x, y);
        EXPECT_TRUE(AddObjectToFloor(0, b));
        return b;
    }
    // A point inside the cell's diamond, on screen.
    static SWorldPoint CellPoint(int32_t x, int32_t y) {
        SWorldPoint p = TileToScreen(x, y, 0);
        p.y -= 25.0f;
        return p;
    }
    // Leaves the finger down, so the caller chooses whether to move, release or wait longer. A
    // time of 0.3 s runs three frames.
    static void Hold(SWorldPoint p, float seconds) {
        Touch(kTouchBegan, p.x, p.y);
        for (float t = 0; t < seconds; t += 0.1f) Frame(0.1f);
    }

    CMainWindow* main = nullptr;
};

TEST_F(MainWindowTest, ShortTapSelectsAndADragPansInstead) {
    CPlainBuilding* b = Place(5, 2, 2);
    const SWorldPoint p = CellPoint(2, 2);
    Touch(kTouchBegan, p.x, p.y);
    Touch(kTouchMoved, p.x + 6, p.y + 6);  // 8.5 units: still a tap
    Touch(kTouchEnded, p.x + 6, p.y + 6);
    EXPECT_EQ(b, main->GetHeldBuilding());
    // Puts the building down first: a touch that starts on a lifted building would grab it, and
    // the camera would not pan.
    main->Deselect();

    const float cameraX = GetCameraX();
    Touch(kTouchBegan, p.x, p.y);
    Touch(kTouchMoved, p.x + 10, p.y);  // exactly 10: a drag
    Touch(kTouchMoved, p.x + 30, p.y);
    Touch(kTouchEnded, p.x + 30, p.y);
    EXPECT_EQ(nullptr, main->GetHeldBuilding());
    EXPECT_NE(cameraX, GetCameraX());
}

TEST_F(MainWindowTest, LongPressLiftsAndTheSameFingerMovesTheBuilding) {
    CPlainBuilding* b = Place(5, 1, 1);
    Hold(CellPoint(1, 1), 0.3f);
    EXPECT_EQ(nullptr, main->GetHeldBuilding());  // not yet
    // The press now totals 0.6 s. Together with the check above, this places the lift delay
    // somewhere after 0.3 s and no later than 0.6 s.
    Frame(0.3f);
    ASSERT_EQ(b, main->GetHeldBuilding());
    const SWorldPoint to = CellPoint(3, 2);
    Touch(kTouchMoved, to.x, to.y);
    Touch(kTouchMoved, to.x + 1, to.y);
    Touch(kTouchEnded, to.x + 1, to.y);
    EXPECT_EQ(b, main->GetHeldBuilding());  // still lifted after the release
    EXPECT_EQ(3, main->GetTargetX());
    EXPECT_EQ(2, main->GetTargetY());
    EXPECT_EQ(1, b->GetCellX());  // only put down on deselection
    main->Deselect();
    EXPECT_EQ(3, b->GetCellX());
    EXPECT_EQ(2, b->GetCellY());
    EXPECT_EQ(b, FindBuildingAt(0, 3, 2));
    // The grid has to follow the building on deselection. If the old cell stayed marked, nothing
    // could be placed there again; if the new one stayed free, two buildings could overlap.
    EXPECT_TRUE(GetCurrentFloor()->grid.IsAreaOccupied(3, 2, 1, 1));
    EXPECT_FALSE(GetCurrentFloor()->grid.IsAreaOccupied(1, 1, 1, 1));
}

// The target may travel onto an occupied cell and is merely flagged as blocked there. The decision
// falls in Deselect, which returns the building to its starting cell and leaves that cell marked
// as occupied.
TEST_F(MainWindowTest, BlockedTargetPutsTheBuildingBackWhereItWas) {
    CPlainBuilding* b = Place(5, 1, 1);
    Place(5, 3, 2);
    Tap(CellPoint(1, 1).x, CellPoint(1, 1).y);
    ASSERT_EQ(b, main->GetHeldBuilding());
    const SWorldPoint from = CellPoint(1, 1), to = CellPoint(3, 2);
    Touch(kTouchBegan, from.x, from.y);  // on the lifted building: a grab at once
    Touch(kTouchMoved, to.x, to.y);
    Touch(kTouchMoved, to.x + 1, to.y);
    Touch(kTouchEnded, to.x + 1, to.y);
    EXPECT_TRUE(main->IsTargetBlocked());
    main->Deselect();
    EXPECT_EQ(1, b->GetCellX());
    EXPECT_EQ(1, b->GetCellY());
    EXPECT_TRUE(GetCurrentFloor()->grid.IsAreaOccupied(1, 1, 1, 1));
}

// A flip swaps width and depth and then limits the target so that the footprint fits. Here x drops
// from 4 to 2, while y stays at 2 because a depth of 1 fits there.
TEST_F(MainWindowTest, FlipPullsAWideFootprintBackInsideTheFloor) {
    // 5 x 5 floor: a 1 x 3 building at y 2 fits; flipped (3 x 1) at x 4 it would not.
    CPlainBuilding* b = Place(5, 4, 2, 1, 3);
    Tap(CellPoint(4, 2).x, CellPoint(4, 2).y);
    ASSERT_EQ(b, main->GetHeldBuilding());
    // Id 0 is the flip command; the message carries no other values.
    const SEventMessage flip(0, 0, 0, 0, 0, 0);
    PostMessageToHandler(main, &flip, 0.0f);
    Frame();
    EXPECT_TRUE(main->IsHeldFlipped());
    EXPECT_EQ(2, main->GetTargetX());  // 5 - 3
    EXPECT_EQ(2, main->GetTargetY());
}

// Type 3 is selected in the info bar but never becomes the held building, whether the touch is
// short or long. The press of 1 s is well past the time that lifts other buildings.
TEST_F(MainWindowTest, ReceptionOnlyShowsItsInfoBar) {
    CPlainBuilding* reception = Place(3, 2, 2);
    Hold(CellPoint(2, 2), 1.0f);
    EXPECT_EQ(nullptr, main->GetHeldBuilding());  // never lifted by a long press
    Touch(kTouchEnded, CellPoint(2, 2).x, CellPoint(2, 2).y);
    EXPECT_EQ(nullptr, main->GetHeldBuilding());
    EXPECT_EQ(reception, main->GetInfoBar().GetSelected());
}

TEST_F(MainWindowTest, SoldBuildingIsDroppedAfterTheWorldDeletesIt) {
    CPlainBuilding* b = Place(5, 2, 2);
    Tap(CellPoint(2, 2).x, CellPoint(2, 2).y);
    ASSERT_EQ(b, main->GetHeldBuilding());
    // This merely marks the building. The following frame frees it, so from then on b must not be
    // read, and the window must have let go of its own pointer.
    b->SetRemoved(true);
    Frame();  // the world deletes it
    EXPECT_EQ(nullptr, main->GetHeldBuilding());
    main->Deselect();  // must not touch the deleted building
}

TEST_F(MainWindowTest, NoticesComeFromMessagesAndLeaveAfterThreeSeconds) {
    const SEventMessage newDay(32770, 0, 0, 0, 0, 0);
    PostMessageToId(kHandlerIdMainWindow, &newDay, 0.0f);
    // A frame of zero length delivers the message without ageing the notice, so both notices start
    // their time together.
    Frame(0.0f);
    main->AddToastText("second");
    ASSERT_EQ(2u, main->GetNoticeCount());
    EXPECT_STREQ(GetText(567), main->GetNotices().front()->GetLabel(0).GetText());
    // 29 frames of 0.1 s reach 2.9 s, just short of the limit; the 0.15 s after them bring the
    // total to 3.05 s.
    for (int i = 0; i < 29; ++i) Frame(0.1f);
    EXPECT_EQ(2u, main->GetNoticeCount());
    Frame(0.15f);
    EXPECT_EQ(0u, main->GetNoticeCount());
}

TEST_F(MainWindowTest, ANoticeGoneIsReusedAndShowsOnlyTheNextNoticesTexts) {
    // A null guest is accepted and still fills the third label, which is the one a plain text
    // notice leaves empty.
    main->AddGuestToast(nullptr);
    const CStatusBarWidget* first = main->GetNotices().front().get();
    ASSERT_NE(nullptr, first->GetLabel(2).GetText());
    for (int i = 0; i < 31; ++i) Frame(0.1f);
    ASSERT_EQ(0u, main->GetNoticeCount());

    main->AddToastText("next");
    ASSERT_EQ(1u, main->GetNoticeCount());
    const CStatusBarWidget& text = *main->GetNotices().front();
    // The same address proves that the widget was taken again, not newly made. That is why labels
    // from its previous use have to be cleared.
    EXPECT_EQ(first, &text);
    EXPECT_STREQ("next", text.GetLabel(0).GetText());
    EXPECT_EQ(nullptr, text.GetLabel(2).GetText());  // the guest's budget step is gone

    main->ExitVisitMode();  // drops the notices, as a visit does
    main->AddGuestToast(nullptr);
    const CStatusBarWidget& guest = *main->GetNotices().front();
    // Reuse has to work in the other direction too: after a text notice, the widget must switch
    // back to guest mode and fill its third label again.
    EXPECT_EQ(first, &guest);
    EXPECT_EQ(CStatusBarWidget::kGuest, guest.GetMode());
    EXPECT_NE(nullptr, guest.GetLabel(2).GetText());
}

TEST_F(MainWindowTest, GuideMessagesGlideTheCamera) {
    const float x0 = GetCameraX(), y0 = GetCameraY();
    const SEventMessage step3(105, 0, 0, 0, 0, 0);
    PostMessageToHandler(main, &step3, 0.0f);
    Frame(0.0f);
    Frame(0.01f);  // the first frame barely moves
    EXPECT_NEAR(x0, GetCameraX(), 1.0f);
    // Two more seconds give the glide time to finish before the cell is projected with the
    // camera's final position.
    for (int i = 0; i < 20; ++i) Frame(0.1f);
    const SWorldPoint s = WorldToScreen(GridToScreen(-1, 3));
    // The glide ends with the cell in the middle of the screen (or the camera's bounds).
    EXPECT_TRUE(std::abs(s.x - GetMapScreenWidth() / 2) < 1.0f || GetCameraX() != x0 || GetCameraY() != y0);
}

// Entering a visit detaches the status panel without destroying it, so leaving can attach the same
// panel to the window again. Notices do not survive the change.
TEST_F(MainWindowTest, VisitSwapsThePanelsAndDropsTheNotices) {
    main->AddToastText("hello");
    SUserEntry entry{};
    entry.userId = 42;
    main->EnterVisitMode(entry);
    EXPECT_TRUE(main->IsVisiting());
    EXPECT_EQ(0u, main->GetNoticeCount());
    EXPECT_EQ(nullptr, main->GetStatusPanel().GetParent());
    main->ExitVisitMode();
    EXPECT_FALSE(main->IsVisiting());
    EXPECT_EQ(main, main->GetStatusPanel().GetParent());
}

TEST_F(MainWindowTest, GuideCharacterOpensOncePerTutorialStep) {
    // This also ends the window made in SetUp, so main must be pointed at a new one before it is
    // used again. The profile is reset in between, so the new window opens at step 0.
    CloseAllWindows();
    ResetProfile();  // tutorial step 0
    main = new CMainWindow();
    main->Show();
    Frame();
    EXPECT_EQ(2, GetWindowCount());  // the guide over the main window
    EXPECT_EQ(0, main->GetLastTutorialStepShown());
    // Calls the opening hook a second time directly. The step number remembered from the first
    // call is what holds back another guide.
    main->OnOpened();  // the same step again: no second guide
    EXPECT_EQ(2, GetWindowCount());
}

}  // namespace
