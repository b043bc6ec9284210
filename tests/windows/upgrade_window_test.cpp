#include "windows/building/upgrade_window.h"

#include "gamedata/coin_packs.h"
#include "tests/windows/hotel_window_test.h"
#include "ui/ui_button.h"
#include "windows/building/expand_map_result_window.h"
#include "windows/shared/text_format.h"

namespace {

// Stands in for the main window and records what reaches it.
class CMainWindowProbe : public CEventHandler {
public:
    CMainWindowProbe() : CEventHandler(kHandlerIdMainWindow) {}
    void OnEvent(SEventMessage* message) override { received.push_back(message->GetId()); }
    std::vector<uint32_t> received;
};

class UpgradeWindowTest : public HotelWindowTest {
protected:
    CUpgradeWindow* Open(CBaseBuildingObject* b) {
        auto* window = new CUpgradeWindow(b);
        window->Show();
        return window;
    }
    static std::string Text(const CUITextLabel& label) { return label.GetText() ? label.GetText() : ""; }
    // Keeps every builder busy with a construction that has started but not finished.
    std::vector<CBaseBuildingObject*> OccupyBuilders() {
        std::vector<CBaseBuildingObject*> sites;
        for (uint32_t i = 0; i < GetBuilderCount(); ++i) {
            auto* site = static_cast<CBaseBuildingObject*>(CreateMapObject(0, 10 + 2 * i, 10, 0, true, 0));
            site->SetSavable(true);
            site->StartConstruction();
            sites.push_back(site);
        }
        GetFreeBuilderCount(true);
        return sites;
    }
};

TEST_F(UpgradeWindowTest, ShowsNowAndNextAndUpgradesWithAFreeBuilder) {
    CMainWindowProbe main;
    CBaseBuildingObject* room = Place(0, 2, 2);
    const SBuildingLevelRow* next = GetBuildingLevelRow(0, 1);
    ASSERT_NE(next, nullptr);
    SetMoney(next->price);
    GetFreeBuilderCount(true);
    CUpgradeWindow* window = Open(room);
    EXPECT_EQ(Text(window->GetRowLabel(1, 1)), " \\m" + std::to_string(room->GetCoinCapacity()));
    EXPECT_EQ(Text(window->GetRowLabel(1, 2)), " \\m" + std::to_string(next->coinCapacity));
    EXPECT_EQ(Text(window->GetRowLabel(3, 2)), " \\m" + std::to_string(next->guestPrice));
    EXPECT_EQ(Text(window->GetTimeLabel()), FormatBuildMinutes(next->minutes));
    ASSERT_NE(window->GetPriceButton(), nullptr);
    EXPECT_EQ(window->GetPriceButton()->GetY(), 345);

    Press(window, CUpgradeWindow::kCommandBuy);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(room->GetLevel(), 1);
    EXPECT_EQ(GetMoney(), 0u);
    EXPECT_TRUE(window->IsClosed());
    DispatchMessages(0);
    EXPECT_EQ(main.received, std::vector<uint32_t>{kMsgDeselect});
}

TEST_F(UpgradeWindowTest, ShortfallIsOfferedForDiamondsAndPaidOnlyWhileStillShort) {
    CBaseBuildingObject* room = Place(0, 2, 2);
    const uint32_t price = GetBuildingLevelRow(0, 1)->price;
    SetMoney(price - 1);
    GetFreeBuilderCount(true);
    CUpgradeWindow* window = Open(room);
    Press(window, CUpgradeWindow::kCommandBuy);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmId, CUpgradeWindow::kCommandPayDiamonds);
    EXPECT_TRUE(boxes[0].withClose);
    EXPECT_EQ(boxes[0].confirmLabel, std::to_string(DiamondsForCoins(1)) + "\\d");

    SetMoney(price);  // enough meanwhile: the confirmation does nothing
    Press(window, CUpgradeWindow::kCommandPayDiamonds);
    EXPECT_EQ(room->GetLevel(), 0);
    EXPECT_EQ(GetMoney(), price);

    SetMoney(price - 1);
    SetDiamonds(0);
    Press(window, CUpgradeWindow::kCommandPayDiamonds);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].confirmId, CUpgradeWindow::kCommandOpenShop);
    EXPECT_EQ(GetMoney(), price - 1);

    SetDiamonds(DiamondsForCoins(1));
    Press(window, CUpgradeWindow::kCommandPayDiamonds);
    EXPECT_EQ(GetDiamonds(), 0u);
    EXPECT_EQ(room->GetLevel(), 1);
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(UpgradeWindowTest, WithoutAFreeBuilderTheSoonestConstructionCanBeFinishedFirst) {
    CBaseBuildingObject* room = Place(0, 2, 2);
    SetMoney(GetBuildingLevelRow(0, 1)->price);
    const std::vector<CBaseBuildingObject*> sites = OccupyBuilders();
    ASSERT_EQ(GetFreeBuilderCount(false), 0u);
    CUpgradeWindow* window = Open(room);
    Press(window, CUpgradeWindow::kCommandBuy);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmId, CUpgradeWindow::kCommandFinishTarget);
    EXPECT_EQ(boxes[0].cancelId, CUpgradeWindow::kCommandClose);
    CBaseBuildingObject* target = window->GetFinishTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(boxes[0].confirmLabel, std::to_string(target->GetBuildSkipCost()) + "\\d");

    SetDiamonds(target->GetBuildSkipCost());
    Press(window, CUpgradeWindow::kCommandFinishTarget);
    EXPECT_TRUE(target->IsConstructed());
    EXPECT_EQ(GetDiamonds(), 0u);
    EXPECT_EQ(room->GetLevel(), 1);
}

TEST_F(UpgradeWindowTest, FinishTargetRemovedMeanwhileIsNotTouched) {
    CBaseBuildingObject* room = Place(0, 2, 2);
    SetMoney(GetBuildingLevelRow(0, 1)->price);
    OccupyBuilders();
    CUpgradeWindow* window = Open(room);
    Press(window, CUpgradeWindow::kCommandBuy);
    CBaseBuildingObject* target = window->GetFinishTarget();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(RemoveObjectFromFloor(0, target));
    target->UnloadGraphics();
    delete target;
    SetDiamonds(1000);
    Press(window, CUpgradeWindow::kCommandFinishTarget);
    EXPECT_EQ(GetDiamonds(), 1000u);
    EXPECT_EQ(room->GetLevel(), 0);
}

TEST_F(UpgradeWindowTest, ReceptionSellsTheHotelLevelAndAdvancesTheExpansionTutorial) {
    CBaseBuildingObject* reception = Place(3, 1, 1);
    while (GetTutorialStep() < 3) AdvanceTutorialStep();
    const int32_t width = GetCurrentFloorWidth(), height = GetCurrentFloorHeight();
    const int32_t price = GetExpansionPrice(0, GetHotelLevel());
    SetMoney(price);
    CUpgradeWindow* window = Open(reception);
    EXPECT_EQ(Text(window->GetRowLabel(1, 2)), " \\m" + std::to_string(GetMoneyCap(1)));
    Press(window, CUpgradeWindow::kCommandBuy);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(GetHotelLevel(), 1);
    EXPECT_EQ(GetTutorialStep(), 4u);
    EXPECT_GE(GetCurrentFloorWidth() * GetCurrentFloorHeight(), width * height);
    EXPECT_EQ(GetMoney(), 0u);
    SettleWindows();  // the report follows once this window is released
    EXPECT_NE(dynamic_cast<CExpandMapResultWindow*>(GetTopWindow()), nullptr);
}

TEST_F(UpgradeWindowTest, BuildingAtItsLastLevelOffersNothing) {
    int top = 0;
    while (GetBuildingLevelRow(0, top + 1)) ++top;
    CBaseBuildingObject* room = Place(0, 2, 2, top);
    CUpgradeWindow* window = Open(room);
    EXPECT_EQ(window->GetPriceButton(), nullptr);
    EXPECT_EQ(window->GetPreview(), nullptr);
    Press(window, CUpgradeWindow::kCommandBuy);
    EXPECT_EQ(room->GetLevel(), top);
}

}  // namespace
