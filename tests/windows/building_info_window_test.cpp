/*
 * Tests the card that describes one placed building: its rows of figures, the store and combine
 * buttons, and what happens when the building disappears. The fixture creates the building
 * inventory and gives it callbacks for storing and destroying. Tests press command ids on the card
 * and read the message boxes recorded by the base fixture. Storing takes two commands, a request
 * that opens a box and a confirmation that moves the building, and the inventory's room matters at
 * both.
 */
#include "windows/building/building_info_window.h"

#include "gamedata/building_inventory.h"
#include "tests/windows/hotel_window_test.h"
#include "ui/ui_button.h"
#include "windows/building/combine_window.h"
#include "world/guest_spawner.h"

namespace {

class InfoWindowTest : public HotelWindowTest {
protected:
    void SetUp() override {
        HotelWindowTest::SetUp();
        CBuildingInventory::Create();
        SInventoryBuildingOps ops;
        // Type 3, which the tests place as the reception, can't be stored, nor can a building
        // already marked as removed.
        ops.canStore = [](const CBaseBuildingObject* b) { return b->GetType() != 3 && !b->IsRemoved(); };
        ops.destroy = [](CBaseBuildingObject* b) {
            // Graphics are released while the object still exists; after the delete there would be
            // nothing left to call.
            b->UnloadGraphics();
            delete b;
        };
        SetInventoryBuildingOps(ops);
    }
    void TearDown() override {
        HotelWindowTest::TearDown();
        // The callbacks are reset only after the inventory is gone, so they remain in place for as
        // long as it exists.
        CBuildingInventory::Destroy();
        SetInventoryBuildingOps(SInventoryBuildingOps{});
    }
    CInfoWindow* Open(CBaseBuildingObject* b) {
        auto* window = new CInfoWindow(b);
        window->Show();
        return window;
    }
    // A label without text returns null, and building a std::string from null is undefined, so
    // null is turned into an empty string.
    static std::string Text(const CUITextLabel& label) { return label.GetText() ? label.GetText() : ""; }
};

TEST_F(InfoWindowTest, RowsOfABuildingAndOfTheReception) {
    CBaseBuildingObject* room = Place(0, 2, 2, 4);
    // The third bonus is the coin capacity, so the 7 shows up in row 1 on top of the capacity from
    // the level table.
    room->SetBonuses(0, 0, 7);
    CInfoWindow* card = Open(room);
    EXPECT_EQ(Text(card->GetRowValue(0)), " \\m0");
    EXPECT_EQ(Text(card->GetRowValue(1)), " \\m" + std::to_string(room->GetLevelRow()->coinCapacity + 7));
    EXPECT_EQ(Text(card->GetRowValue(2)), " \\a" + std::to_string(room->GetAppeal()));
    EXPECT_EQ(Text(card->GetRowValue(3)), " \\m" + std::to_string(room->GetPrice()));
    ASSERT_NE(card->GetPreview(), nullptr);
    card->Close();
    Frame();

    // The reception uses the same four rows for other figures: guests against capacity, the money
    // cap in row 1 and the floor size in row 3.
    CBaseBuildingObject* reception = Place(3, 5, 5);
    CInfoWindow* desk = Open(reception);
    const int32_t capacity = GetVisitorCapacity();
    EXPECT_EQ(Text(desk->GetRowValue(0)), " 0/" + std::to_string(capacity));
    EXPECT_EQ(Text(desk->GetRowValue(1)), " \\m" + std::to_string(GetMoneyCap(GetHotelLevel())));
    EXPECT_EQ(Text(desk->GetRowValue(3)),
              " " + std::to_string(GetCurrentFloorWidth()) + " x " + std::to_string(GetCurrentFloorHeight()));
}

TEST_F(InfoWindowTest, DecorationShowsPriceAndAppealOnlyAndNeverCombine) {
    FinishTutorial();
    CBaseBuildingObject* deco = Place(19, 2, 2);
    ASSERT_TRUE(deco->IsAppealDecoration());
    CInfoWindow* card = Open(deco);
    // A row that doesn't apply is left unattached, so its caption has no parent. Rows 0 and 3 are
    // absent here, while 1 and 2 carry price and appeal.
    EXPECT_EQ(card->GetRowCaption(0).GetParent(), nullptr);
    EXPECT_EQ(card->GetRowCaption(3).GetParent(), nullptr);
    EXPECT_EQ(Text(card->GetRowValue(1)), " \\m" + std::to_string(GetBuildingLevelRow(19, 0)->price));
    EXPECT_EQ(Text(card->GetRowValue(2)), " \\a" + std::to_string(deco->GetAppeal()));
    EXPECT_EQ(card->GetCombineButton(), nullptr);
    EXPECT_NE(card->GetStoreButton(), nullptr);
}

TEST_F(InfoWindowTest, ActionsNeedTheFinishedTutorialAndCombineNeedsAPartner) {
    // The first two rooms share type and level and stand in neighbouring cells, (2,2) and (3,2).
    // The third matches them too but stands apart at (8,8), so only its position rules out
    // combining.
    CBaseBuildingObject* a = Place(0, 2, 2, 4);
    Place(0, 3, 2, 4);
    CBaseBuildingObject* alone = Place(0, 8, 8, 4);
    CInfoWindow* early = Open(a);
    // The pair already exists at this point, so the missing combine button is due to the
    // unfinished tutorial alone.
    EXPECT_EQ(early->GetStoreButton(), nullptr);
    EXPECT_EQ(early->GetCombineButton(), nullptr);
    early->Close();
    Frame();

    FinishTutorial();
    CInfoWindow* paired = Open(a);
    ASSERT_NE(paired->GetCombineButton(), nullptr);
    ASSERT_NE(paired->GetStoreButton(), nullptr);
    // Both stand on the 206 x 50 face, which is also what takes their taps.
    for (CUIButton* button : {paired->GetCombineButton(), paired->GetStoreButton()}) {
        EXPECT_FLOAT_EQ(button->GetWidth(), 206);
        EXPECT_FLOAT_EQ(button->GetHeight(), 50);
    }
    paired->Close();
    Frame();
    EXPECT_EQ(Open(alone)->GetCombineButton(), nullptr);
}

TEST_F(InfoWindowTest, StoreAsksFirstThenMovesTheBuildingIntoTheInventory) {
    FinishTutorial();
    CBaseBuildingObject* room = Place(0, 2, 2);
    CInfoWindow* card = Open(room);
    Press(card, CInfoWindow::kCommandStore);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmId, CInfoWindow::kCommandStoreConfirmed);
    EXPECT_TRUE(boxes[0].twoButtons);
    // The box reports back to the card itself, which is why the confirmation below is pressed on
    // the card.
    EXPECT_EQ(boxes[0].handler, card);

    heldBuilding = false;  // nothing happens without the main window's held building
    Press(card, CInfoWindow::kCommandStoreConfirmed);
    EXPECT_FALSE(card->IsClosed());
    EXPECT_EQ(CBuildingInventory::GetInstance()->GetCount(), 0);

    heldBuilding = true;
    Press(card, CInfoWindow::kCommandStoreConfirmed);
    EXPECT_TRUE(card->IsClosed());
    EXPECT_EQ(deselects, 1);
    ASSERT_EQ(CBuildingInventory::GetInstance()->GetCount(), 1);
    // The inventory takes over the very same object, not a copy. The building must therefore leave
    // the floor without being deleted, and its cell is set back to 0.
    EXPECT_EQ(CBuildingInventory::GetInstance()->Get(0), room);
    EXPECT_EQ(FindBuildingAt(0, 2, 2), nullptr);
    EXPECT_EQ(room->GetCellX(), 0);
}

TEST_F(InfoWindowTest, FullInventoryShowsANoticeThatClosesTheCard) {
    FinishTutorial();
    CBuildingInventory* inventory = CBuildingInventory::GetInstance();
    // These buildings are created directly and never placed on a floor. They fill every slot, so
    // the room placed next has nowhere to go.
    for (int i = 0; i < inventory->GetCapacity(); ++i)
        ASSERT_TRUE(inventory->Add(static_cast<CBaseBuildingObject*>(CreateMapObject(0, 0, 0, 0, false, 0))));
    CBaseBuildingObject* room = Place(0, 2, 2);
    CInfoWindow* card = Open(room);
    Press(card, CInfoWindow::kCommandStore);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmId, CInfoWindow::kCommandCloseFromNotice);
    // With no free slot there is nothing to confirm: the box has one button, and its command
    // closes the card.
    EXPECT_FALSE(boxes[0].twoButtons);
    // A store confirmed from an earlier box while the inventory filled stores nothing.
    Press(card, CInfoWindow::kCommandStoreConfirmed);
    EXPECT_EQ(FindBuildingAt(0, 2, 2), room);
    Press(card, CInfoWindow::kCommandCloseFromNotice);
    EXPECT_TRUE(card->IsClosed());
}

TEST_F(InfoWindowTest, CardClosesOnceTheBuildingHasLeftTheMap) {
    CBaseBuildingObject* room = Place(0, 2, 2);
    CInfoWindow* card = Open(room);
    Frame();
    EXPECT_FALSE(card->IsClosed());
    // The building leaves the floor's list before it is deleted. The card can then notice the
    // absence by searching the floor, without touching its old pointer.
    ASSERT_TRUE(RemoveObjectFromFloor(0, room));
    room->UnloadGraphics();
    delete room;  // sold elsewhere: the card must not read it again
    Frame();
    EXPECT_TRUE(card->IsClosed());
    EXPECT_EQ(card->GetLiveBuilding(), nullptr);
    // There is nothing to compare after these two presses. They pass if the closed card handles
    // late commands without reading the deleted building.
    Press(card, CInfoWindow::kCommandStoreConfirmed);
    Press(card, CInfoWindow::kCommandCombine);
}

TEST_F(InfoWindowTest, CombineOpensTheCombineWindowAndClosesTheCard) {
    FinishTutorial();
    CBaseBuildingObject* a = Place(0, 2, 2, 4);
    Place(0, 3, 2, 4);
    CInfoWindow* card = Open(a);
    Press(card, CInfoWindow::kCommandCombine);
    EXPECT_TRUE(card->IsClosed());
    EXPECT_NE(dynamic_cast<CCombineWindow*>(GetTopWindow()), nullptr);
}

}  // namespace
