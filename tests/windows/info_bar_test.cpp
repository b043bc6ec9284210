/*
 * Runs the info bar inside a real main window with one building at cell 2, 2 of floor 0. Tests
 * select that building, post a command to the bar and run a frame, then read the result from the
 * world, the balance or the visible buttons. The bar follows the selection frame by frame, so a
 * change in the building's state shows only after a frame has run. SetUp leaves the building
 * selectable but unselected, and its state is changed by the test that needs it.
 */
#include "windows/main_screen/info_bar.h"

#include "gamedata/building_levels.h"
#include "tests/windows/windows_test_support.h"
#include "windows/main_screen/main_window.h"
#include "windows/shared/message_box.h"
#include "world/base_building.h"
#include "world/building_world.h"
#include "world/hotel_building_world.h"

namespace {

// A one-cell building that loads no pictures. Update still runs UpdateCommon, so the shared
// building logic advances with the frames.
class CPlainBuilding : public CBaseBuildingObject {
public:
    explicit CPlainBuilding(int32_t type) : CBaseBuildingObject(type) {
        SetFootprint(1, 1);
        SetSavable(true);
    }
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    void Update(float dt) override { UpdateCommon(dt); }
};

class InfoBarTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildBuildingLevelIndex();
        SetBuildingWorld(GetHotelBuildingWorld());
        main = new CMainWindow();
        main->Show();
        Frame();
        building = new CPlainBuilding(kType);
        building->SetGridPosition(2, 2);
        ASSERT_TRUE(AddObjectToFloor(0, building));
        // Bounded at 20 steps, so a tutorial that never reports its end cannot hang the setup.
        for (int i = 0; i < 20 && !IsTutorialDone(); ++i) AdvanceTutorialStep();
    }
    void TearDown() override {
        CloseAllWindows();
        // The building adapter and the level index stay in place until the base teardown has run,
        // and are taken away after it.
        ScreenTest::TearDown();
        SetBuildingWorld(nullptr);
        ClearBuildingLevelIndex();
    }
    std::vector<int32_t> Actions() {
        int32_t out[kActionButtonCount];
        // VisibleActions fills the array from the front and returns how many ids it wrote; the
        // entries after that count are uninitialised and must not be read.
        const int n = main->GetInfoBar().VisibleActions(out);
        return {out, out + n};
    }
    void Command(uint32_t id) {
        const SEventMessage message(id, 0, 0, 0, 0, 0);
        PostMessageToHandler(&main->GetInfoBar(), &message, 0.0f);
        Frame();
    }
    // Adds the signed difference, so it works in both directions: going from 1500 to 1000 adds
    // -500.
    static void SetMoney(uint32_t money) { AddMoney(int32_t(money) - int32_t(GetMoney())); }

    static constexpr int32_t kType = 5;
    CMainWindow* main = nullptr;
    CPlainBuilding* building = nullptr;
};

TEST_F(InfoBarTest, ActionsFollowTheBuildingsState) {
    main->SelectObject(building);
    // Action 4 is expected only when the building's type has a further level row.
    const std::vector<int32_t> finished =
        building->GetNextLevelRow() ? std::vector<int32_t>{0, 1, 2, 3, 4} : std::vector<int32_t>{0, 1, 2, 3};
    EXPECT_EQ(finished, Actions());

    ASSERT_TRUE(building->StartConstruction());
    Frame();  // the bar refreshes the selection every frame
    ASSERT_EQ((std::vector<int32_t>{6, 7}), Actions());
    // A pair centred on the screen, 115 apart, 140 above the bottom.
    const float w = ui.GetScreenWidth();
    // On a screen 1136 wide, for example, the two buttons start at 458 and 573.
    EXPECT_FLOAT_EQ((w - 220.0f) / 2.0f, main->GetInfoBar().GetActionButton(6)->GetX());
    EXPECT_FLOAT_EQ((w - 220.0f) / 2.0f + 115.0f, main->GetInfoBar().GetActionButton(7)->GetX());
    EXPECT_FLOAT_EQ(ui.GetScreenHeight() - 140.0f, main->GetInfoBar().GetActionButton(7)->GetY());

    main->Deselect();
    EXPECT_TRUE(Actions().empty());
    EXPECT_EQ(nullptr, main->GetInfoBar().GetNameLabel().GetText());
}

TEST_F(InfoBarTest, SellingRefundsAFifthOfTheLevelPrice) {
    const SBuildingLevelRow* row = building->GetLevelRow();
    ASSERT_NE(nullptr, row);
    SetMoney(1000);
    main->SelectObject(building);
    Command(28);
    // The division is on integers and drops the remainder: a price of 999 gives back 199.
    EXPECT_EQ(1000u + row->price / 5, GetMoney());
    EXPECT_EQ(nullptr, main->GetHeldBuilding());
    Frame();  // the world deletes the sold building
    EXPECT_EQ(nullptr, FindBuildingAt(0, 2, 2));
}

TEST_F(InfoBarTest, CancellingConstructionRefundsHalfTheFirstPrice) {
    const SBuildingLevelRow* row = GetBuildingLevelRow(kType, 0);
    ASSERT_NE(nullptr, row);
    ASSERT_TRUE(building->StartConstruction());
    // Set after construction has started, so whatever starting it does to the balance cannot
    // disturb the refund measured from 1000.
    SetMoney(1000);
    main->SelectObject(building);
    Command(23);
    EXPECT_EQ(1000u + row->price / 2, GetMoney());
    EXPECT_EQ(nullptr, FindBuildingAt(0, 2, 2));  // removed, and deleted by the world
    // A finished building ignores a stale cancel.
    CPlainBuilding* other = new CPlainBuilding(kType);
    other->SetGridPosition(0, 0);
    ASSERT_TRUE(AddObjectToFloor(0, other));
    main->SelectObject(other);
    Command(23);
    EXPECT_FALSE(other->IsRemoved());
}

TEST_F(InfoBarTest, FinishingWithoutDiamondsOffersTheShop) {
    ASSERT_TRUE(building->StartConstruction());
    // Takes away the exact balance, leaving zero diamonds to pay for finishing.
    AddDiamonds(-int32_t(GetDiamonds()));
    main->SelectObject(building);
    Command(24);
    Settle();
    EXPECT_FALSE(building->IsConstructed());
    auto* box = dynamic_cast<CConfirmationDialog*>(GetTopWindow());
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ(GetText(592), box->GetTitleLabel().GetText());
}

TEST_F(InfoBarTest, FloorButtonsFollowTheFloorOnScreen) {
    CInfoWidget& bar = main->GetInfoBar();
    // With a single floor there is nowhere to go, so both buttons are hidden. Once a second floor
    // exists, floor 0 shows button 17, and pressing it leads to floor 1, where 16 takes its place.
    EXPECT_FALSE(bar.GetButton(16)->IsVisible());
    EXPECT_FALSE(bar.GetButton(17)->IsVisible());
    ASSERT_TRUE(AddFloor());
    bar.RefreshFloorButtons();
    EXPECT_TRUE(bar.GetButton(17)->IsVisible());
    Command(17);
    EXPECT_EQ(1u, GetCurrentFloorIndex());
    EXPECT_TRUE(bar.GetButton(16)->IsVisible());
    EXPECT_FALSE(bar.GetButton(17)->IsVisible());
}

}  // namespace
