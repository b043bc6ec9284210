/*
 * Tests combining two neighbouring rooms of the fifth level into one deluxe room. The fixture
 * places the pair and opens the window on them; tests then set the money, press commands and
 * inspect both the floor and the window. A successful combination replaces the pair with one
 * building, carries over half of their surplus bonuses and starts a fade, and the same command
 * closes the window once the fade has ended. Coins that are short can be paid for with diamonds.
 */
#include "windows/building/combine_window.h"

#include "gamedata/coin_packs.h"
#include "tests/windows/hotel_window_test.h"

namespace {

int32_t GetPreviewTypeOf(CCombineWindow* window) {
    // Preview 2 shows the result of the combination; -1 stands for no preview, so it can't match a
    // real type.
    const CMapObject* preview = window->GetPreview(2);
    return preview ? static_cast<const CBaseBuildingObject*>(preview)->GetType() : -1;
}

int CountObjectsOfType(int32_t type) {
    int n = 0;
    for (CMapObject* o : GetFloorObjects(0))
        if (o->GetKind() == kMapObjectBuilding && static_cast<CBaseBuildingObject*>(o)->GetType() == type) ++n;
    return n;
}

class CombineWindowTest : public HotelWindowTest {
protected:
    void SetUp() override {
        HotelWindowTest::SetUp();
        // The last argument is a zero-based level, so 4 is the fifth. The partner has the lower x,
        // and its cell (2,2) is where the result is expected.
        first = Place(0, 3, 2, 4);
        partner = Place(0, 2, 2, 4);
        window = new CCombineWindow();
        // The buildings are handed over before Show. If they are refused, the fatal assertion in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(window->SetBuildings(first, partner, 91));
        window->Show();
    }
    static std::string Text(const CUITextLabel& label) { return label.GetText() ? label.GetText() : ""; }

    CBaseBuildingObject* first = nullptr;
    CBaseBuildingObject* partner = nullptr;
    CCombineWindow* window = nullptr;
};

TEST_F(CombineWindowTest, CarriedBonusesAreHalfTheExcessOverTheLevelFiveRows) {
    EXPECT_EQ(ComputeCarriedBonuses(first, partner).capacity, 0u);
    EXPECT_EQ(Text(window->GetRowValue(0)), " \\m" + std::to_string(GetBuildingLevelRow(91, 0)->coinCapacity));

    // The bonuses are given as price, appeal and capacity. Price carries 10 / 2 = 5, and capacity
    // (100 + 41) / 2 = 70, rounded down.
    first->SetBonuses(10, 0, 100);
    partner->SetBonuses(0, 0, 41);
    const SCarriedBonuses carried = ComputeCarriedBonuses(first, partner);
    EXPECT_EQ(carried.capacity, 70u);  // 141 halved
    EXPECT_EQ(carried.price, 5u);
    EXPECT_EQ(carried.appeal, 0u);
    EXPECT_EQ(ComputeCarriedBonuses(first, nullptr).capacity, 0u);

    CBaseBuildingObject* young = Place(0, 8, 8, 3);  // below its row: cancels part of the excess
    young->SetBonuses(0, 0, 0);
    // A signed 64-bit difference, so that the later 100 - below can go negative instead of
    // wrapping. The result is cut off at zero before it becomes unsigned.
    const int64_t below = int64_t(GetBuildingLevelRow(0, 4)->coinCapacity) - young->GetCoinCapacity();
    EXPECT_EQ(ComputeCarriedBonuses(first, young).capacity, uint32_t(std::max<int64_t>(0, 100 - below) / 2));
}

TEST_F(CombineWindowTest, ExactMoneyCombinesIntoOneFinishedDeluxeRoom) {
    first->SetBonuses(0, 0, 100);
    const uint32_t cost = window->GetCost();
    ASSERT_EQ(cost, GetBuildingLevelRow(91, 0)->price);
    SetMoney(cost);
    Press(window, CCombineWindow::kCommandCombine);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(window->IsCombined());
    EXPECT_EQ(GetMoney(), 0u);
    EXPECT_EQ(deselects, 1);

    auto* result = static_cast<CBaseBuildingObject*>(FindBuildingAt(0, 2, 2));
    ASSERT_NE(result, nullptr);
    // The test accepts any type from 91 to 94, although the cost and the figures shown come from
    // the row of 91.
    EXPECT_GE(result->GetType(), 91);
    EXPECT_LE(result->GetType(), 94);
    EXPECT_TRUE(result->IsFlipped());  // the two stood side by side along x
    EXPECT_TRUE(result->IsConstructed());
    EXPECT_TRUE(result->IsSavable());
    // Only the first room had a surplus, 100, and half of it is carried over.
    EXPECT_EQ(result->GetCapacityBonus(), 50);
    EXPECT_EQ(GetPreviewTypeOf(window), result->GetType());
    // Both original rooms, of type 0, must be gone from the floor.
    EXPECT_EQ(CountObjectsOfType(0), 0);

    Press(window, CCombineWindow::kCommandCombine);  // during the fade: nothing
    EXPECT_FALSE(window->IsClosed());
    // One step of 0.6 seconds is enough to run the fade timer down to zero, and only then does the
    // command close the window.
    Frame(0.6f);
    EXPECT_EQ(window->GetFadeTimer(), 0.0f);
    Press(window, CCombineWindow::kCommandCombine);
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(CombineWindowTest, ShortfallIsPaidWithDiamondsOrLeadsToTheShop) {
    const uint32_t cost = window->GetCost();
    // One coin short is the smallest shortfall, and it already has to open the diamond box instead
    // of combining.
    SetMoney(cost - 1);
    Press(window, CCombineWindow::kCommandCombine);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmId, CCombineWindow::kCommandPayDiamonds);
    EXPECT_EQ(boxes[0].confirmLabel, std::to_string(DiamondsForCoins(1)) + "\\d");

    SetDiamonds(0);
    Press(window, CCombineWindow::kCommandPayDiamonds);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].confirmId, CCombineWindow::kCommandOpenShop);
    EXPECT_FALSE(window->IsCombined());
    // The failed payment must leave the coins as they were, since the same purchase is tried again
    // below.
    EXPECT_EQ(GetMoney(), cost - 1);

    // Exactly enough diamonds for the one missing coin, so coins and diamonds both end at zero.
    SetDiamonds(DiamondsForCoins(1));
    Press(window, CCombineWindow::kCommandPayDiamonds);
    EXPECT_TRUE(window->IsCombined());
    EXPECT_EQ(GetDiamonds(), 0u);
    EXPECT_EQ(GetMoney(), 0u);
}

TEST_F(CombineWindowTest, APartnerThatLeftTheMapIsNotCombined) {
    // The window was given this partner in SetUp and isn't told that it's gone. It has to check
    // the floor again before using the pointer, and must neither charge nor remove the first room.
    ASSERT_TRUE(RemoveObjectFromFloor(0, partner));
    partner->UnloadGraphics();
    delete partner;
    SetMoney(window->GetCost());
    Press(window, CCombineWindow::kCommandCombine);
    EXPECT_FALSE(window->IsCombined());
    EXPECT_EQ(FindBuildingAt(0, 3, 2), first);
    EXPECT_EQ(GetMoney(), window->GetCost());
}

}  // namespace
