#include "windows/building/item_shop_window.h"

#include "tests/windows/progress_window_support.h"

namespace {

class ItemShopWindowTest : public ProgressWindowTest {
protected:
    void SetUp() override {
        ProgressWindowTest::SetUp();
        for (uint32_t i = 0; i < kTutorialFinishedStep; ++i) AdvanceTutorialStep();
        for (int kind : {1, 3, 9}) AddItemOffer(kind);
    }
    CBuyItemWindow* Open() {
        auto* w = new CBuyItemWindow();
        w->Show();
        Frame();
        return w;
    }
    // Sells an offer down to no stock.
    static void SellOut(int kind) {
        while (FindItemOffer(kind)->stock > 0) {
            SetBalance(GetItemMoneyPrice(kind), GetItemDiamondPrice(kind));
            ASSERT_TRUE(BuyItem(kind));
        }
    }
};

}  // namespace

TEST_F(ItemShopWindowTest, ListsOnlyOfferedItemsInOrderWithTheirPrices) {
    CBuyItemWindow* w = Open();
    float y = 3;
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        if (FindItemOffer(kind) == nullptr) {
            EXPECT_EQ(nullptr, w->GetRow(kind)) << kind;
            continue;
        }
        ASSERT_NE(nullptr, w->GetRow(kind)) << kind;
        EXPECT_EQ(y, w->GetRow(kind)->GetY()) << kind;
        y += 53;
    }
    EXPECT_STREQ("150\\m", w->GetRow(1)->GetThird().GetText());
    EXPECT_STREQ("10\\d", w->GetRow(9)->GetThird().GetText());
    EXPECT_FALSE(w->GetBuyButton()->IsEnabled());
}

TEST_F(ItemShopWindowTest, SelectingShowsUsesCountAndPriceAndHighlightsOneRow) {
    CBuyItemWindow* w = Open();
    Command(w, 4 + 3);
    EXPECT_EQ(3, w->GetSelectedItem());
    EXPECT_STREQ("75\\m", w->GetBuyLabel().GetText());
    EXPECT_TRUE(w->GetBuyButton()->IsEnabled());
    EXPECT_EQ(0xFFFFFFFFu, w->GetRow(3)->GetName().GetColor());
    Command(w, 4 + 1);
    EXPECT_EQ(0xFFC8C8C8u, w->GetRow(3)->GetName().GetColor());
    Command(w, 4 + 0);  // not offered: nothing changes
    EXPECT_EQ(1, w->GetSelectedItem());
}

TEST_F(ItemShopWindowTest, SoldOutItemKeepsItsRowButCannotBeBought) {
    SellOut(3);
    CBuyItemWindow* w = Open();
    ASSERT_NE(nullptr, w->GetRow(3));
    Command(w, 4 + 3);
    EXPECT_FALSE(w->GetBuyButton()->IsEnabled());
}

TEST_F(ItemShopWindowTest, CoinShortfallIsPaidInDiamondsAndTheItemBoughtInOneStep) {
    SetBalance(50, 1000);
    const uint32_t before = GetItemCount(1);
    CBuyItemWindow* w = Open();
    Command(w, 4 + 1);
    Command(w, 1);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(2, boxes[0].confirmId);
    ConfirmLastBox();
    EXPECT_EQ(before + 1, GetItemCount(1));
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(1000u - DiamondsForCoins(100), GetDiamonds());
    ASSERT_EQ(2u, boxes.size());  // the purchase notice, one button
    EXPECT_FALSE(boxes[1].withClose);
    // The row now shows the raised price and the smaller stock.
    EXPECT_EQ("\\m", std::string(w->GetRow(1)->GetThird().GetText()).substr(3));
    EXPECT_EQ(1, w->GetSelectedItem());
}

TEST_F(ItemShopWindowTest, DiamondItemWithTooFewDiamondsLeadsToTheDiamondShop) {
    SetBalance(1000, 5);
    CBuyItemWindow* w = Open();
    Command(w, 4 + 9);
    Command(w, 1);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(3, boxes[0].confirmId);
    ConfirmLastBox();
    EXPECT_EQ(std::vector<int>{kShopDiamondTab}, shopTabs);
    EXPECT_EQ(5u, GetDiamonds());
}

TEST_F(ItemShopWindowTest, TutorialTakesOnlyItemTwoAndClosesAfterBuyingIt) {
    ResetProfile();
    AdvanceTutorialStep();  // step 1
    AddItemOffer(2);
    SetBalance(1000, 0);
    CBuyItemWindow* w = Open();
    Command(w, 4 + 1);
    EXPECT_EQ(kNoItem, w->GetSelectedItem());
    Command(w, 4 + 2);
    EXPECT_EQ(2, w->GetSelectedItem());
    Command(w, 1);
    EXPECT_EQ(2u, GetTutorialStep());
    EXPECT_FALSE(IsWindowOpen(w));  // closed without a slide: already deleted
}
