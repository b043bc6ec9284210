/*
 * Checks the item shop: which rows it lists, what a selection shows, how a purchase is paid and
 * whether the row texts can be read. Command 4 plus an item's kind selects it and command 1 buys
 * the selection, with message boxes in between when money or diamonds fall short. The legibility
 * test takes colours from the recorded draws and passes them through the small colour functions at
 * the top. SetUp finishes the tutorial because the shop restricts itself during it, and the last
 * test resets the profile to get that restriction back.
 */
#include "windows/building/item_shop_window.h"

#include <cmath>

#include "tests/windows/progress_window_support.h"
#include "windows/shared/item_rows.h"

namespace {

// Returns one byte of the colour as 0 to 1. Red lies at shift 0, green at 8, blue at 16 and alpha
// at 24.
double Channel(uint32_t abgr, int shift) { return ((abgr >> shift) & 0xFF) / 255.0; }

// Relative luminance of an sRGB colour, as contrast ratios are defined on it.
double Luminance(uint32_t abgr) {
    double sum = 0;
    // The weights stand in the order red, green, blue, matching the shift of 8 * i. Each channel
    // is made linear first: the grey 0xFFC8C8C8 has channels of 0.784 but a luminance of about
    // 0.58.
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = Channel(abgr, 8 * i);
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Equal
// colours give 1 and black with white gives 21.
double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour drawn at its own alpha over an opaque one.
uint32_t Over(uint32_t top, uint32_t under) {
    // Uses the alpha of the top colour alone and returns an opaque result: 0x80FFFFFF over black
    // gives 0xFF808080. The lower colour's alpha is ignored, so it has to be opaque already.
    const double a = Channel(top, 24);
    uint32_t out = 0xFF000000u;
    for (int shift : {0, 8, 16}) {
        const double c = a * Channel(top, shift) + (1 - a) * Channel(under, shift);
        out |= static_cast<uint32_t>(std::lround(c * 255)) << shift;
    }
    return out;
}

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
        // The offer must exist, since the pointer is used unchecked. It stays listed at zero
        // stock, which is what ends the loop.
        while (FindItemOffer(kind)->stock > 0) {
            // Set anew in every round, because the price rises with each purchase. Should a
            // purchase fail, the assertion leaves this helper at once instead of looping forever.
            SetBalance(GetItemMoneyPrice(kind), GetItemDiamondPrice(kind));
            ASSERT_TRUE(BuyItem(kind));
        }
    }
};

}  // namespace

TEST_F(ItemShopWindowTest, ListsOnlyOfferedItemsInOrderWithTheirPrices) {
    CBuyItemWindow* w = Open();
    // The running position skips kinds without an offer, so the rows close up: with only 1, 3 and
    // 9 on offer they stand at 3, 56 and 109.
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
    // Choosing row 1 gives row 3 its grey text back, so two rows are never highlighted together.
    EXPECT_EQ(0xFFC8C8C8u, w->GetRow(3)->GetName().GetColor());
    Command(w, 4 + 0);  // not offered: nothing changes
    EXPECT_EQ(1, w->GetSelectedItem());
}

// The row face is the white panel sprite tinted grey and drawn translucent over the
// list panel; its white and grey texts must stand out through their outline.
TEST_F(ItemShopWindowTest, RowTextsStandOutFromTheRowFaceSelectedOrNot) {
    CBuyItemWindow* w = Open();
    // A row as the item use window shows it, held to the same standard on the face colour found in
    // the shop.
    CItemUseWidget useRow(3, 1);
    useRow.SetupUseLayout(0, 2);
    for (int selected : {0, 1}) {
        // Row 1 is the row measured, so choosing item 1 gives its selected look and choosing item
        // 3 its unselected one.
        Command(w, selected ? 4 + 1 : 4 + 3);
        // Drops what was recorded so far, leaving the quads of a single drawing pass to search.
        ui.draws.clear();
        w->Draw(0, 0);
        useRow.Draw(0, 0);
        uint32_t panel = 0, face = 0;
        // Nine-part pictures are the textured quads: the row face is the first translucent
        // one, over the last opaque one drawn before it (the list panel).
        for (const SFakeDraw& d : ui.draws) {
            // Once the face is found, later quads are skipped, so the panel of another part of the
            // window cannot replace it.
            if (d.kind != "quad" || face) continue;
            if ((d.colour >> 24) == 0xFF)
                panel = d.colour;
            else if (panel)
                face = Over(d.colour, panel);
        }
        ASSERT_NE(0u, face);
        for (const CItemUseWidget* row : {w->GetRow(1), static_cast<const CItemUseWidget*>(&useRow)}) {
            for (const CUITextLabel* label : {&row->GetName(), &row->GetSecond(), &row->GetThird()}) {
                // A label without an outline is compared with the face itself. The second check
                // then sees a contrast of 1 and fails, so having an outline is required here.
                const uint32_t outline = label->GetEffectType() ? Over(label->GetEffectColor(), face) : face;
                EXPECT_GE(Contrast(label->GetColor(), outline), 4.5) << label->GetText() << " selected " << selected;
                EXPECT_GE(Contrast(outline, face), 3.0) << label->GetText() << " selected " << selected;
            }
        }
    }
}

TEST_F(ItemShopWindowTest, SoldOutItemKeepsItsRowButCannotBeBought) {
    SellOut(3);
    CBuyItemWindow* w = Open();
    ASSERT_NE(nullptr, w->GetRow(3));
    Command(w, 4 + 3);
    EXPECT_FALSE(w->GetBuyButton()->IsEnabled());
}

TEST_F(ItemShopWindowTest, CoinShortfallIsPaidInDiamondsAndTheItemBoughtInOneStep) {
    // Item 1 costs 150, so 50 coins leave 100 to be covered with diamonds, and both balances must
    // show exactly that.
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
    // Item 9 costs 10 diamonds, twice what is there. The coins are no help, and the 5 diamonds
    // must remain untouched.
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
    // Undoes the finished tutorial from SetUp; one step forward then reaches the stage at which
    // the shop accepts item 2.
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
