/*
 * Follows items from the choice of how many to use, through spending them on a building, to the
 * window that reveals the gains. SpendItemsOnBuilding is tested on its own for the amounts, the
 * stock and the use counts that the building keeps. The result window applies the gains when it
 * opens and then shows them step by step, so the tests keep the building's bonuses apart from what
 * is visible. Value 0 is the capacity, 1 the appeal and 2 the guest price.
 */
#include "windows/building/use_item_window.h"

#include "tests/windows/progress_window_support.h"
#include "world/base_building.h"

namespace {

class CPlainBuilding : public CBaseBuildingObject {
public:
    explicit CPlainBuilding(int32_t type) : CBaseBuildingObject(type) {}
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    void Update(float) override {}
};

class ItemUseTest : public ProgressWindowTest {
protected:
    void SetUp() override {
        ProgressWindowTest::SetUp();
        for (uint32_t i = 0; i < kTutorialFinishedStep; ++i) AdvanceTutorialStep();
    }
    static void Give(int kind, int n) {
        for (int i = 0; i < n; ++i) AddItem(kind);
    }
    static ItemCounts Counts(std::initializer_list<std::pair<int, uint32_t>> chosen) {
        ItemCounts counts{};
        // Kinds that are not listed stay at zero, and a kind listed twice keeps its last number.
        for (auto [kind, n] : chosen) counts[static_cast<size_t>(kind)] = n;
        return counts;
    }
    // The windows are given a pointer to this building. As a fixture member it is destroyed after
    // TearDown, so it outlives them.
    CPlainBuilding building{0};
};

}  // namespace

TEST_F(ItemUseTest, ChoosingCyclesFromZeroToTheOwnedCountAndBack) {
    Give(4, 2);
    auto* w = new CUseItemWindow(&building);
    w->Show();
    Frame();
    ASSERT_NE(nullptr, w->GetRow(4));
    EXPECT_FALSE(w->GetUseButton()->IsEnabled());
    // Command 3 plus the kind adds one to the choice and wraps past the owned count: with 2 owned
    // it runs 0, 1, 2, 0. The use button is enabled only while something is chosen.
    Command(w, 3 + 4);
    EXPECT_STREQ("1/2", w->GetRow(4)->GetThird().GetText());
    EXPECT_TRUE(w->GetUseButton()->IsEnabled());
    Command(w, 3 + 4);
    // Read this as the marker \c1 followed by 2/2, not as 12/2; the marker appears once the whole
    // stock is chosen.
    EXPECT_STREQ("\\c12/2", w->GetRow(4)->GetThird().GetText());
    Command(w, 3 + 4);
    EXPECT_EQ(0u, w->GetCounts()[4]);
    EXPECT_FALSE(w->GetUseButton()->IsEnabled());
    Command(w, 3 + 6);  // none owned: nothing to choose
    EXPECT_EQ(0u, w->GetCounts()[6]);
}

TEST_F(ItemUseTest, FixedItemsGiveTheirGainsAndAreTakenFromTheStock) {
    struct Case {
        int kind;
        uint32_t capacity, appeal, price;
    } cases[] = {{10, 20, 0, 6}, {9, 0, 6, 20}, {8, 0, 20, 6}};
    for (const Case& c : cases) {
        // A fresh building for every case, so neither earlier uses nor earlier gains carry over
        // into the counts.
        CPlainBuilding b(0);
        Give(c.kind, 2);
        const uint32_t owned = GetItemCount(c.kind);
        const SItemUseGains g = SpendItemsOnBuilding(&b, Counts({{c.kind, 2}}));
        EXPECT_EQ(c.capacity, g.capacity) << c.kind;
        EXPECT_EQ(c.appeal, g.appeal) << c.kind;
        EXPECT_EQ(c.price, g.price) << c.kind;
        EXPECT_EQ(1, g.rating) << c.kind;
        EXPECT_EQ(owned - 2, GetItemCount(c.kind)) << c.kind;
        EXPECT_EQ(2u, b.GetItemUseCount(static_cast<uint16_t>(c.kind))) << c.kind;
    }
}

TEST_F(ItemUseTest, ABuildingThatHadManyOfAnItemGainsOnlyTheRandomUnit) {
    const int kind = 4;
    const int boost = GetItemBoost(building.GetType(), kind);
    // With a boost of zero there would be nothing to use up, and the test would prove nothing.
    ASSERT_GT(boost, 0);
    // Earlier uses equal to the boost exhaust the steady part of the gain. What is left is 0 or 1
    // per unit, hence at most 20 for the 20 units spent below.
    building.AddItemUseCount(kind, static_cast<uint16_t>(boost));
    Give(kind, 20);
    const SItemUseGains g = SpendItemsOnBuilding(&building, Counts({{kind, 20}}));
    EXPECT_LE(g.appeal, 20u);  // 0 or 1 per unit
    EXPECT_EQ(static_cast<uint16_t>(boost + 20), building.GetItemUseCount(kind));
}

TEST_F(ItemUseTest, NothingIsSpentWhenTheStockNoLongerCoversTheChoice) {
    Give(10, 1);
    const uint32_t owned = GetItemCount(10);
    // One more than is owned. The choice is refused as a whole, so even the units that are there
    // stay in stock.
    const SItemUseGains g = SpendItemsOnBuilding(&building, Counts({{10, owned + 1}}));
    EXPECT_EQ(0u, g.capacity);
    EXPECT_EQ(owned, GetItemCount(10));
}

TEST_F(ItemUseTest, ResultWritesTheBonusesAndATapFinishesTheRevealBeforeClosing) {
    Give(10, 2);
    auto* w = new CUseItemResultWindow(building.GetType(), Counts({{10, 2}}), &building);
    w->Show();
    Frame();
    // The bonuses are written to the building on opening, while the window still shows
    // placeholders; closing early therefore loses nothing.
    EXPECT_EQ(20u, building.GetCapacityBonus());
    EXPECT_EQ(6u, building.GetPriceBonus());
    EXPECT_FALSE(w->GetNewValue(0).IsVisible());
    EXPECT_TRUE(w->GetPlaceholder(0).IsVisible());
    // The first tap jumps to the end of the reveal and keeps the window open, and the second one
    // closes it.
    Command(w, 0);
    EXPECT_EQ(0.0f, w->GetRevealTime());
    EXPECT_TRUE(w->GetNewValue(2).IsVisible());
    EXPECT_FALSE(w->GetPlaceholder(2).IsVisible());
    EXPECT_TRUE(w->GetRating().IsVisible());
    EXPECT_FALSE(w->IsClosed());
    Command(w, 0);
    EXPECT_FALSE(IsWindowOpen(w));  // closed without a slide: already deleted
}

// Item 10 raises capacity and guest price but not appeal: those two values hop once when
// the reveal finishes, the unchanged one stays where it is.
TEST_F(ItemUseTest, ChangedValuesBounceOnceWhenTheyAreShown) {
    Give(10, 2);
    auto* w = new CUseItemResultWindow(building.GetType(), Counts({{10, 2}}), &building);
    w->Show();
    Frame();
    // Taken while the value is still hidden and at rest. Screen y grows downwards, so a lifted
    // value has a smaller y than this.
    const float restY = w->GetNewValue(0).GetY();
    Command(w, 0);  // finish the reveal at once
    Frame();
    Frame();
    EXPECT_GT(w->GetBounceLift(0), 0.0f);
    EXPECT_LT(w->GetNewValue(0).GetY(), restY);
    EXPECT_GT(w->GetBounceLift(2), 0.0f);
    EXPECT_EQ(w->GetBounceLift(1), 0.0f);
    // One second of frames, long enough for the hop to end and the value to return to its resting
    // place.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(w->GetBounceLift(0), 0.0f);
    EXPECT_FLOAT_EQ(w->GetNewValue(0).GetY(), restY);
}

TEST_F(ItemUseTest, RevealShowsTheCapacityFirstAndTheRatingLast) {
    Give(10, 1);
    auto* w = new CUseItemResultWindow(building.GetType(), Counts({{10, 1}}), &building);
    w->Show();
    for (int i = 0; i < 150; ++i) Frame();  // 2.5 s
    EXPECT_TRUE(w->GetNewValue(0).IsVisible());
    EXPECT_FALSE(w->GetPlaceholder(0).IsVisible());
    // At this point the reveal is half done: the capacity is out, while the guest price and the
    // rating are still to come. No tap is sent, so the frames alone must bring them.
    EXPECT_FALSE(w->GetNewValue(2).IsVisible());
    EXPECT_FALSE(w->GetRating().IsVisible());
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_TRUE(w->GetRating().IsVisible());
    EXPECT_TRUE(w->GetNewValue(2).IsVisible());
}
