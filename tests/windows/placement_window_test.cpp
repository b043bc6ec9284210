/*
 * Tests the window that places a building, either new from the catalogue or taken from the
 * inventory. Touches choose the target cell, command 2 confirms, 0 cancels and 4 accepts paying
 * diamonds for missing money. Confirming checks the cell and the cost before the building passes
 * to the floor; cancelling gives up a new building at no cost. Commands are posted, so they take
 * effect in the next frame, and closed windows need further frames to leave the stack.
 */
#include "windows/building/placement_window.h"

#include "gamedata/building_inventory.h"
#include "gamedata/building_levels.h"
#include "gamedata/coin_packs.h"
#include "tests/windows/windows_test_support.h"
#include "windows/shared/message_box.h"
#include "windows/shared/text_format.h"
#include "world/base_building.h"
#include "world/building_world.h"
#include "world/hotel_building_world.h"
#include "world/map_object_factory.h"

namespace {

// A building with a footprint set by the test and no pictures to load, used as the stored building
// and as an obstacle.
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

class PlacementTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildBuildingLevelIndex();
        SetBuildingWorld(GetHotelBuildingWorld());
        for (int i = 0; i < 20 && !IsTutorialDone(); ++i) AdvanceTutorialStep();
    }
    // The windows close before the inventory they may refer to is destroyed, and the inventory
    // goes while its operations, including the one that deletes buildings, are still set.
    void TearDown() override {
        CloseAllWindows();
        CBuildingInventory::Destroy();
        SetInventoryBuildingOps({});
        ScreenTest::TearDown();
        SetBuildingWorld(nullptr);
        ClearBuildingLevelIndex();
    }
    // Returns a window whose first frame has run, so its target cell and buttons are ready. The
    // window stack owns it; tests do not delete it.
    CEditMapWindow* Open(uint32_t type) {
        auto* window = new CEditMapWindow();
        EXPECT_TRUE(window->SetNewBuilding(type));
        window->Show();
        Frame();
        return window;
    }
    static void Command(CEditMapWindow* window, uint32_t id) {
        const SEventMessage message(id, 0, 0, 0, 0, 0);
        PostMessageToHandler(window, &message, 0.0f);
        Frame();
    }
    // Reaches an exact balance by adding the signed difference: going from 500 to 200 adds -300.
    static void SetMoney(uint32_t money) { AddMoney(int32_t(money) - int32_t(GetMoney())); }
    static void SetDiamonds(uint32_t d) { AddDiamonds(int32_t(d) - int32_t(GetDiamonds())); }
    static SWorldPoint CellPoint(int32_t x, int32_t y) {
        SWorldPoint p = TileToScreen(x, y, 0);
        p.y -= 25.0f;
        return p;
    }
    // Lets the dialog finish opening before it is looked up. The result is null if some other
    // window is on top, so callers check it first.
    CConfirmationDialog* Dialog() {
        Settle();
        return dynamic_cast<CConfirmationDialog*>(GetTopWindow());
    }

    static constexpr uint32_t kType = 5;
};

TEST_F(PlacementTest, StoredBuildingIsPlacedWithoutMoneyOrBuilders) {
    SInventoryBuildingOps ops;
    // The inventory asks these callbacks whether a building may be stored and how to delete one.
    // They accept any building here, so the test depends on no other storage rule.
    ops.canStore = [](const CBaseBuildingObject*) { return true; };
    ops.destroy = [](CBaseBuildingObject* b) { delete b; };
    SetInventoryBuildingOps(ops);
    CBuildingInventory::Create();
    auto* stored = new CPlainBuilding(kType, 1, 1);
    ASSERT_TRUE(CBuildingInventory::GetInstance()->Add(stored));
    SetMoney(0);
    SetDiamonds(0);

    auto* window = new CEditMapWindow();
    EXPECT_FALSE(window->SetStoredBuilding(1));  // no such slot
    ASSERT_TRUE(window->SetStoredBuilding(0));
    window->Show();
    Frame();
    // Read now, because the window is gone after the confirmation has settled.
    const int32_t x = window->GetTargetX(), y = window->GetTargetY();
    Command(window, 2);
    Settle();
    EXPECT_EQ(0, GetWindowCount());
    EXPECT_EQ(0, CBuildingInventory::GetInstance()->GetCount());
    // The very object that was stored now stands on the floor, and its slot is empty. Both
    // balances were 0 beforehand, so any charge would have blocked the placement.
    EXPECT_EQ(stored, FindBuildingAt(0, x, y));
    EXPECT_EQ(0u, GetMoney());
}

TEST_F(PlacementTest, ShortfallIsPricedOnTheMissingMoneyOnly) {
    CEditMapWindow* window = Open(kType);
    const uint32_t price = window->GetPlacementPrice();
    // Keeps the subtraction below from wrapping around, as the amounts are unsigned, and leaves
    // the player some money of his own.
    ASSERT_GT(price, 300u);
    SetMoney(price - 300);
    SetDiamonds(100000);
    Command(window, 2);
    CConfirmationDialog* box = Dialog();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(FormatLocalText(GetText(512), {300}), box->GetMessageLabel().GetText());
    // Worked out before confirming: the diamonds cover the missing 300 and not the full price. The
    // player's own price - 300 is spent along with them, which brings the money to 0.
    const uint32_t diamonds = DiamondsForCoins(300);
    // Sent straight to the placement window, in the same way as the dialog's confirm button would
    // report its id.
    Command(window, 4);
    Settle();
    EXPECT_EQ(100000u - diamonds, GetDiamonds());
    EXPECT_EQ(0u, GetMoney());  // the made-up money paid the price
    EXPECT_FALSE(IsWindowOpen(window));
}

TEST_F(PlacementTest, PriceMultipliesTheFirstLevelForSomeTypes) {
    struct Case {
        uint32_t type;
        uint32_t tenths;
    };
    // Factors are in tenths to stay in whole numbers: 25 means 2.5 times, so a first-level price
    // of 333 gives 8325 / 10 = 832, rounded down. The product is formed in 64 bits so a high price
    // cannot overflow.
    const Case cases[] = {{91, 20}, {92, 30}, {93, 25}, {94, 15}, {130, 15}, {kType, 10}};
    for (const Case& c : cases) {
        const SBuildingLevelRow* row = GetBuildingLevelRow(static_cast<int32_t>(c.type), 0);
        // Never shown, so the window stack does not own it and it can live on the stack of this
        // loop.
        CEditMapWindow window;
        if (!row || !window.SetNewBuilding(c.type)) continue;  // a type this catalogue does not build
        EXPECT_EQ(static_cast<uint32_t>(uint64_t{row->price} * c.tenths / 10), window.GetPlacementPrice()) << c.type;
    }
}

TEST_F(PlacementTest, TapJumpsDragOnTheBuildingMovesItDragElsewherePans) {
    CEditMapWindow* window = Open(kType);
    // Cells clear of the three buttons, which stand just below the target cell.
    Tap(CellPoint(3, 0).x, CellPoint(3, 0).y);
    EXPECT_EQ(3, window->GetTargetX());
    EXPECT_EQ(0, window->GetTargetY());

    // The drag starts on the cell the building was just moved to. That is what makes it carry the
    // building; the same gesture from another cell would pan.
    const SWorldPoint from = CellPoint(3, 0), to = CellPoint(1, 3);
    Touch(kTouchBegan, from.x, from.y);
    Touch(kTouchMoved, to.x, to.y);
    Touch(kTouchEnded, to.x, to.y);
    EXPECT_EQ(1, window->GetTargetX());
    EXPECT_EQ(3, window->GetTargetY());

    const float cameraX = GetCameraX(), cameraY = GetCameraY();
    // Cell (0, 4) lies beside the target at (1, 3), so this touch misses the building and must
    // leave the target alone.
    const SWorldPoint away = CellPoint(0, 4);
    Touch(kTouchBegan, away.x, away.y);
    Touch(kTouchMoved, away.x + 20, away.y + 20);
    Touch(kTouchMoved, away.x + 60, away.y + 60);
    Touch(kTouchEnded, away.x + 60, away.y + 60);
    EXPECT_EQ(1, window->GetTargetX());
    EXPECT_TRUE(cameraX != GetCameraX() || cameraY != GetCameraY());
}

TEST_F(PlacementTest, FootprintStaysInsideAndABlockedTargetCannotBeConfirmed) {
    CEditMapWindow* window = Open(kType);
    // The real width comes from the catalogue, so the limit is computed from it: a width of 1 ends
    // at x 4, a width of 2 at x 3.
    const int32_t w = window->GetBuilding()->GetFootprintWidth();
    Tap(CellPoint(4, 4).x, CellPoint(4, 4).y);  // the far corner of a 5 x 5 floor
    EXPECT_EQ(5 - w, window->GetTargetX());

    auto* other = new CPlainBuilding(kType, 1, 1);
    other->SetGridPosition(0, 0);
    ASSERT_TRUE(AddObjectToFloor(0, other));
    Tap(CellPoint(0, 0).x, CellPoint(0, 0).y);
    EXPECT_TRUE(window->IsBlocked());
    EXPECT_FALSE(window->GetButton(2)->IsEnabled());
    const uint32_t money = GetMoney();
    // Bypasses the disabled button, so the window itself has to refuse the command: it stays open
    // and takes no money.
    Command(window, 2);
    EXPECT_TRUE(IsWindowOpen(window));
    EXPECT_EQ(money, GetMoney());
}

// The floor must be empty afterwards as well: the building shown during placement was never added
// to it, so there is nothing to remove.
TEST_F(PlacementTest, CancelDeletesANewBuildingWithoutCost) {
    const uint32_t money = GetMoney();
    CEditMapWindow* window = Open(kType);
    Command(window, 0);
    Settle();
    EXPECT_EQ(0, GetWindowCount());
    EXPECT_EQ(money, GetMoney());
    EXPECT_TRUE(GetFloorObjects(0).empty());
}

}  // namespace
