/*
 * Tests the windows that sell a new floor and enlarge an existing one, and the report shown after
 * a hotel expansion. Buying a floor depends on a quest row, which gives the index of the new floor
 * and is marked as done after the purchase. The fixture replaces both of those links with
 * callbacks on its own fields. Enlarging an upper floor raises its level at once, but the notice
 * follows only when the window has been released.
 */
#include "windows/building/build_floor_window.h"
#include "windows/building/expand_map_result_window.h"
#include "windows/building/upgrade_floor_window.h"

#include "tests/windows/hotel_window_test.h"

namespace {

class FloorWindowsTest : public HotelWindowTest {
protected:
    void SetUp() override {
        HotelWindowTest::SetUp();
        // Both callbacks capture the fixture, so they may be called only while it lives. The
        // milestone is read at the time of the call, which lets a test change it between windows.
        GetWindowLinks().questMilestone = [this](CQuestDetailWidget*) { return milestone; };
        GetWindowLinks().markQuestDone = [this](CQuestDetailWidget* row) { done.push_back(row); };
    }
    // The quest row is opaque to these windows: any distinct pointer stands for one.
    CQuestDetailWidget* Row() { return reinterpret_cast<CQuestDetailWidget*>(&rowStorage); }
    CBuildFloorWindow* OpenBuild(CQuestDetailWidget* row) {
        auto* window = new CBuildFloorWindow(row);
        window->Show();
        return window;
    }

    int32_t milestone = 1;
    // Only the address of this field is used, as the identity of the row; its value means nothing.
    int rowStorage = 0;
    std::vector<CQuestDetailWidget*> done;
};

TEST_F(FloorWindowsTest, NewFloorIsPricedByItsIndex) {
    // The milestone is the floor's index and decides the price: floor 1 costs 10000 and floor 7
    // costs 5000000.
    const std::pair<int32_t, uint32_t> cases[] = {{1, 10000}, {7, 5000000}};
    for (const auto& [m, price] : cases) {
        milestone = m;
        CBuildFloorWindow* window = OpenBuild(Row());
        EXPECT_EQ(window->GetPrice(), price) << m;
        window->Close();
        Frame();
    }
}

TEST_F(FloorWindowsTest, BuyingANewFloorChargesAddsTheFloorAndMarksTheRow) {
    CBuildFloorWindow* window = OpenBuild(Row());
    SetMoney(window->GetPrice());
    Press(window, CBuildFloorWindow::kCommandBuild);
    EXPECT_EQ(GetMoney(), 0u);
    EXPECT_EQ(GetFloorCount(), 2u);
    // The new floor also becomes the current one: the count goes from 1 to 2 and the view moves to
    // index 1.
    EXPECT_EQ(GetCurrentFloorIndex(), 1u);
    EXPECT_EQ(floorButtonRefreshes, 1);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(done, std::vector<CQuestDetailWidget*>{Row()});
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(FloorWindowsTest, ShortfallConfirmedAfterTheMoneySufficesDoesNothing) {
    CBuildFloorWindow* window = OpenBuild(Row());
    SetMoney(window->GetPrice() - 1);
    Press(window, CBuildFloorWindow::kCommandBuild);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmId, CBuildFloorWindow::kCommandPayDiamonds);
    // The coins arrive while the box is still open. With no shortfall left to pay, confirming
    // neither builds the floor nor closes the window.
    SetMoney(window->GetPrice());
    Press(window, CBuildFloorWindow::kCommandPayDiamonds);
    EXPECT_EQ(GetFloorCount(), 1u);
    EXPECT_FALSE(window->IsClosed());
}

TEST_F(FloorWindowsTest, WithoutAQuestRowNothingIsSoldButTheWindowCloses) {
    CBuildFloorWindow* window = OpenBuild(nullptr);
    // Far more than the first floor's price, so the purchase is held back by the missing row and
    // not by the money.
    SetMoney(100'000'000);
    Press(window, CBuildFloorWindow::kCommandBuild);
    EXPECT_EQ(GetMoney(), 100'000'000u);
    EXPECT_EQ(GetFloorCount(), 1u);
    Press(window, CBuildFloorWindow::kCommandClose);
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(FloorWindowsTest, UpperFloorExpansionShowsANoticeAfterClosing) {
    // The upper floor has to be current before the window is created, as the window expands the
    // current floor.
    SelectFloor(1, true);
    auto* window = new CUpgradeFloorWindow();
    window->Show();
    SetMoney(window->GetPrice());
    const int32_t level = GetCurrentFloor()->level;
    Press(window, CUpgradeFloorWindow::kCommandExpand);
    EXPECT_EQ(GetCurrentFloor()->level, level + 1);
    EXPECT_TRUE(boxes.empty());
    SettleWindows();  // the slide out ends in the release
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].twoButtons);
    // By the time the notice opens its window is gone, so the box has no handler to report to.
    EXPECT_EQ(boxes[0].handler, nullptr);
}

TEST_F(FloorWindowsTest, RefusedExpansionLeavesTheWindowOpenWithoutNotice) {
    SelectFloor(1, true);
    // The highest level there is: raising it would run past the level table. The money is enough,
    // so the refusal comes from the level alone.
    GetCurrentFloor()->level = kFloorLevelCount - 1;
    auto* window = new CUpgradeFloorWindow();
    window->Show();
    SetMoney(window->GetPrice());
    Press(window, CUpgradeFloorWindow::kCommandExpand);
    SettleWindows();
    EXPECT_FALSE(window->IsClosed());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(GetMoney(), window->GetPrice());
}

TEST_F(FloorWindowsTest, HotelExpansionReportFollowsTheUpgradeWindowAndClosesOnAnyMessage) {
    OpenExpandMapResult(2);
    auto* report = dynamic_cast<CExpandMapResultWindow*>(GetTopWindow());
    ASSERT_NE(report, nullptr);
    // An id that isn't one of the window's named commands, to show that the report closes whatever
    // it receives.
    Press(report, 12345);
    EXPECT_TRUE(report->IsClosed());
}

}  // namespace
