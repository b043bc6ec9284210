/*
 * Checks the shop window tab by tab: building prices and card layout, the tutorial and hotel level
 * limits, coin packs paid in diamonds, and diamond packs bought through the store. Presses go in
 * as command ids, formed from a base plus a type, tab or pack index. Links to placement and the
 * loading overlay are replaced by recorders, so the tests can count calls without opening other
 * windows. The last tab and offset outlive a shop window and are reset before each test.
 */
#include "windows/building/shop_window.h"

#include "gamedata/building_defs.h"
#include "online/iap_manager.h"
#include "tests/windows/hotel_window_test.h"
#include "windows/building/shop_item_widget.h"
#include "windows/shared/text_format.h"

namespace {

class ShopWindowTest : public HotelWindowTest {
protected:
    void SetUp() override {
        HotelWindowTest::SetUp();
        ResetLastShopPosition();
        // The recorders are set after the base SetUp and capture this fixture, so they must not be
        // called once the test object is gone.
        GetWindowLinks().openPlacement = [this](int32_t type) { placed.push_back(type); };
        GetWindowLinks().showLoading = [this](bool, int32_t) { ++loadingShown; };
        GetWindowLinks().hideLoading = [this] { ++loadingHidden; };
    }
    CShopWindow* Open(int32_t tab) {
        auto* shop = new CShopWindow(tab);
        shop->Show();
        return shop;
    }
    static int CountCards(CShopWindow* shop) {
        int n = 0;
        // The list may hold other widgets too; the comparison adds 1 for a shop card and 0 for
        // anything else.
        for (CUIWidget* c = shop->GetList().GetFirstChild(); c; c = c->GetNextSibling())
            n += dynamic_cast<CShopItemWidget*>(c) != nullptr;
        return n;
    }
    static uint8_t Alpha(uint32_t packed) { return static_cast<uint8_t>(packed >> 24); }

    std::vector<int32_t> placed;
    int loadingShown = 0, loadingHidden = 0;
};

TEST_F(ShopWindowTest, ShopPricesOfTheDeluxeRoomsAndTheCombinedBathroom) {
    const uint32_t room = GetBuildingLevelRow(91, 0)->price;
    EXPECT_EQ(GetBuildingBuyPrice(92), room * 3);
    // Types 92 and 93 are priced from the row of type 91, at 3 and 2.5 times its price. The
    // product is formed before the integer division: a price of 101 would give 505 / 2 = 252,
    // whereas dividing first would give 250.
    EXPECT_EQ(GetBuildingBuyPrice(93), room * 5 / 2);
    // Type 130 is scaled from its own row, by one and a half.
    EXPECT_EQ(GetBuildingBuyPrice(130), GetBuildingLevelRow(130, 0)->price * 3 / 2);
    EXPECT_EQ(GetBuildingBuyPrice(0), GetBuildingLevelRow(0, 0)->price);
    EXPECT_EQ(GetBuildingBuyPrice(3), kMissingLevelPrice);  // no row: never affordable
}

TEST_F(ShopWindowTest, BuildingTabsListTheirKindInOrderTwoRowsColumnByColumn) {
    FinishTutorial();
    for (int32_t tab : {0, 1}) {
        CShopWindow* shop = Open(tab);
        const int32_t* order = tab == 0 ? kShopFacilityOrder : kShopDecorationOrder;
        int expected = 0;
        // The order tables have no length; the building type count serves as the end mark.
        for (int n = 0; order[n] != int32_t(kBuildingTypeCount); ++n) {
            const SBuildingDef* def = GetBuildingDef(order[n]);
            if (!GetBuildingLevelRow(order[n], 0) || (def->facility == 1) != (tab == 0)) continue;
            ++expected;
            CShopItemWidget* card = shop->FindCard(CShopWindow::kCommandBuildingBase + order[n]);
            ASSERT_NE(card, nullptr) << order[n];
            // The place follows from the index in the order table, not from the count of cards
            // listed. Index 3, for example, lands at x 225 and y 205: second column, lower row.
            EXPECT_EQ(card->GetX(), 5 + (n / 2) * 220.0f);
            EXPECT_EQ(card->GetY(), (n % 2) * 205.0f);
        }
        // Finding each expected card would not reveal surplus ones, so the total is compared as
        // well.
        EXPECT_EQ(CountCards(shop), expected);
        shop->Close();
        SettleWindows();
    }
}

TEST_F(ShopWindowTest, ChoosingABuildingClosesTheShopAndStartsThePlacement) {
    FinishTutorial();
    CShopWindow* shop = Open(0);
    Press(shop, CShopWindow::kCommandBuildingBase + 0);
    EXPECT_EQ(shop->GetChosenType(), 0);
    EXPECT_TRUE(shop->IsClosed());
    // The shop goes away without a transition, so nothing slides over the placement that follows.
    EXPECT_EQ(shop->GetTransitionKind(), kWindowTransitionNone);
    SettleWindows();
    EXPECT_EQ(placed, std::vector<int32_t>{0});
}

TEST_F(ShopWindowTest, BuildingAboveTheHotelLevelOffersTheHotelUpgrade) {
    FinishTutorial();
    int32_t type = -1;
    // The type is searched in the table instead of being fixed, so the test keeps working when
    // level requirements in the data change.
    for (int n = 0; kShopFacilityOrder[n] != int32_t(kBuildingTypeCount) && type < 0; ++n) {
        const SBuildingLevelRow* row = GetBuildingLevelRow(kShopFacilityOrder[n], 0);
        if (row && row->hotelLevel > 0) type = kShopFacilityOrder[n];
    }
    ASSERT_GE(type, 0);
    CShopWindow* shop = Open(0);
    Press(shop, CShopWindow::kCommandBuildingBase + type);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmId, CShopWindow::kCommandHotelLevelBox);
    // The shop has to stay open behind the box, since no building was chosen.
    EXPECT_FALSE(shop->IsClosed());
}

TEST_F(ShopWindowTest, BeforeTheTutorialOnlyTheFirstRoomReactsAndDecorationsStayShut) {
    CShopWindow* shop = Open(0);
    // Before the tutorial is finished, a press on type 1 and on the decoration tab must leave no
    // trace, while type 0 is accepted.
    Press(shop, CShopWindow::kCommandBuildingBase + 1);
    EXPECT_EQ(shop->GetChosenType(), -1);
    Press(shop, CShopWindow::kCommandFirstTab + 1);
    EXPECT_EQ(shop->GetTab(), 0);
    Press(shop, CShopWindow::kCommandBuildingBase + 0);
    EXPECT_EQ(shop->GetChosenType(), 0);
}

TEST_F(ShopWindowTest, TabFourReopensTheLastTabAtItsOffset) {
    FinishTutorial();
    CShopWindow* shop = Open(1);
    shop->GetList().SetScrollOffset(500);
    shop->Close();
    // The position is read back after the closed window has settled; the second shop then asks for
    // the last tab instead of naming one.
    SettleWindows();
    EXPECT_EQ(GetLastShopTab(), 1);
    CShopWindow* again = Open(kShopLastTab);
    EXPECT_EQ(again->GetTab(), 1);
    EXPECT_EQ(again->GetList().GetScrollOffset(), 500);
}

TEST_F(ShopWindowTest, CoinPackIsSoldForItsDiamondsAfterAConfirmation) {
    CShopWindow* shop = Open(2);
    Press(shop, CShopWindow::kCommandCoinPackBase + 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmId, CShopWindow::kCommandCoinPackConfirmBase + 0);
    EXPECT_EQ(boxes[0].confirmLabel, "10\\d");

    // One diamond short of the price of 10: the confirmation leads to the shortfall box and no
    // coins are credited. With exactly 10 the purchase goes through, leaving 0 diamonds and 900
    // coins.
    SetDiamonds(9);
    SetMoney(0);
    Press(shop, CShopWindow::kCommandCoinPackConfirmBase + 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].confirmId, CShopWindow::kCommandDiamondTabBox);
    EXPECT_EQ(GetMoney(), 0u);

    SetDiamonds(10);
    Press(shop, CShopWindow::kCommandCoinPackConfirmBase + 0);
    EXPECT_EQ(GetDiamonds(), 0u);
    EXPECT_EQ(GetMoney(), 900u);
    ASSERT_EQ(boxes.size(), 3u);
    // The box after a completed purchase has one button, as there is nothing left to decide.
    EXPECT_FALSE(boxes[2].twoButtons);

    Press(shop, CShopWindow::kCommandDiamondTabBox);  // the shortfall box leads to the diamond tab
    EXPECT_EQ(shop->GetTab(), 3);
}

TEST_F(ShopWindowTest, DiamondCardsWaitForTheStoreAndOnePurchaseAtATime) {
    // The manager has to exist before the diamond tab is opened, and it is destroyed at the end so
    // that later tests start without it.
    CIAPManager::Create();
    CShopWindow* shop = Open(3);
    ASSERT_NE(shop->GetDiamondCard(0), nullptr);
    EXPECT_FALSE(shop->GetDiamondCard(0)->IsEnabled());
    EXPECT_EQ(loadingShown, 1);
    SetProductPriceText(0, "$1.99");  // the store answers before the ready message is delivered
    DispatchMessages(0);
    EXPECT_EQ(loadingHidden, 1);
    EXPECT_TRUE(shop->GetDiamondCard(0)->IsEnabled());
    EXPECT_STREQ(shop->GetDiamondCard(0)->GetPriceLabel().GetText(), "$1.99");
    // No price has arrived for this pack, so its card stays disabled although the store is ready.
    EXPECT_FALSE(shop->GetDiamondCard(1)->IsEnabled());

    const SEventMessage buy(CShopWindow::kCommandDiamondPackBase + 0, 0, 0, 0, 0, 0);
    // Both presses are queued before any is delivered, so the second one meets a purchase already
    // pending.
    PostMessageToHandler(shop, &buy, 0);
    PostMessageToHandler(shop, &buy, 0);
    DispatchMessages(0);
    EXPECT_TRUE(shop->IsPurchasePending());
    EXPECT_EQ(loadingShown, 2);  // the second press was ignored
    DispatchMessages(0);         // the store's answer
    EXPECT_FALSE(shop->IsPurchasePending());
    EXPECT_EQ(loadingHidden, 2);
    CIAPManager::Destroy();
}

TEST_F(ShopWindowTest, ClosingWhileWaitingForTheStoreHidesTheOverlay) {
    CShopWindow* shop = Open(3);
    shop->Close();
    SettleWindows();
    // The store never answered here, so the one hide call comes from closing the window. Without
    // it the overlay would stay over the game.
    EXPECT_EQ(loadingHidden, 1);
}

TEST_F(ShopWindowTest, CardAlternatesInfoAndLevelAndUnlocksWithTheHotelLevel) {
    int32_t type = -1;
    for (int n = 0; kShopFacilityOrder[n] != int32_t(kBuildingTypeCount) && type < 0; ++n) {
        const SBuildingLevelRow* row = GetBuildingLevelRow(kShopFacilityOrder[n], 0);
        // A requirement above 1 means that the level one below it, used further down, is still at
        // least 1.
        if (row && row->hotelLevel > 1) type = kShopFacilityOrder[n];
    }
    ASSERT_GE(type, 0);
    const int32_t required = GetBuildingLevelRow(type, 0)->hotelLevel;
    CShopItemWidget card(GetBuildingDef(type));
    ASSERT_TRUE(card.SetupBuilding(100 + type));
    // Hotel levels are stored from 0 but shown from 1, so a stored requirement of 2 reads as level
    // 3.
    EXPECT_EQ(std::string(card.GetLevelLabel().GetText()), FormatLocalText("Lv. %2d", {required + 1}));
    EXPECT_TRUE(card.IsLocked());

    card.Update(4.5f);  // half way through the cross-fade
    EXPECT_TRUE(card.IsShowingInfo());
    // Half of 255 is 127.5, cut to 127.
    EXPECT_EQ(Alpha(card.GetInfoLabel().GetColor()), 127);
    // The time is now 4.5 + 0.6 = 5.1 s, past the cross-fade, so the level text is fully opaque.
    card.Update(0.6f);
    EXPECT_FALSE(card.IsShowingInfo());
    EXPECT_EQ(Alpha(card.GetLevelLabel().GetColor()), 255);

    // The lock is worked out again on update. One level below the requirement still locks the
    // card; reaching it unlocks.
    GetFloor(0)->level = required - 1;
    card.Update(0.1f);
    EXPECT_TRUE(card.IsLocked());
    GetFloor(0)->level = required;
    card.Update(0.1f);
    EXPECT_FALSE(card.IsLocked());
    EXPECT_EQ(card.GetNameLabel().GetColor(), 0xFFFFFFFFu);
}

}  // namespace
