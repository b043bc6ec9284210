// The tutorial from the first start to its end, played through the game's own start-up
// on the null backends with touches as a player makes them. Every tap is found on screen
// (a button's centre, a cell's middle), and each step must point at what it asks for.
//
// LUMBREVALE_RECORD_TUTORIAL=FILE writes the touches of the play as the harness's input
// lines, which is how tests/data/input/tutorial.txt is recorded again after the layout or
// the art changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game_test_support.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/tour_record.h"
#include "ui/window_stack.h"
#include "windows/building/item_discovered_window.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/investment_window.h"
#include "windows/progress/mascot_window.h"
#include "windows/progress/quest_window.h"
#include "windows/shared/map_object_helpers.h"
#include "windows/social/tour_result_window.h"
#include "world/base_building.h"
#include "world/map_view.h"
#include "world/world_manager.h"

namespace {

class TutorialTest : public GameTest {
protected:
    void TearDown() override {
        if (const char* file = std::getenv("LUMBREVALE_RECORD_TUTORIAL")) {
            std::ofstream out(file);
            out << "# A new offline game from the title screen through every tutorial step, at\n"
                   "# --size 1280x720 --fixed-dt 0.016 --seed 1. Recorded by tests/game/tutorial_test.cpp.\n";
            const std::vector<std::string>& lines = Recorded();
            for (size_t i = 0; i < std::min(lines.size(), mTutorialLines); ++i) out << lines[i] << "\n";
        }
        GameTest::TearDown();
    }

    // The guide's box: one tap a text once its typewriter has finished.
    void CloseGuide(int texts) {
        for (int i = 0; i < texts; ++i) {
            Settle();
            ASSERT_TRUE(TopIs<CMascotWindow>()) << "text " << i;
            Seconds(kGuideTextSeconds);
            Tap(ScreenW() / 2, ScreenH() - 105);
        }
        Seconds(kSettleSeconds);
        ASSERT_FALSE(TopIs<CMascotWindow>());
    }

    CMapObject* FirstOfType(int32_t type) {
        for (CMapObject* o : GetFloorObjects(0))
            if (!o->IsRemoved() && BuildingTypeOf(o) == type) return o;
        return nullptr;
    }

    // The first row of the quest list with that offer and kind (-1: any kind), in place.
    const CQuestDetailWidget* QuestRow(int32_t offer, int32_t kind) {
        Settle();
        auto* quests = dynamic_cast<CQuestWindow*>(GetTopWindow());
        if (!quests) return nullptr;
        for (const auto& row : quests->GetRows())
            if (row->GetOffer() == offer && (kind < 0 || row->GetKind() == kind)) return row.get();
        return nullptr;
    }

    // A tap in the middle of the reception's expansion mark, found by the mark's own hit area.
    void TapExpansionMark() {
        CMapObject* desk = FindReception();
        ASSERT_NE(desk, nullptr);
        float low = 0, high = 0;
        for (float up = 100; up < 400; up += 1) {
            if (!desk->HitTestOverlay(desk->GetWorldX(), desk->GetWorldY() - up)) continue;
            if (low == 0) low = up;
            high = up;
        }
        ASSERT_GT(high, 0) << "no expansion mark";
        const SWorldPoint p = WorldToScreen({desk->GetWorldX(), desk->GetWorldY() - (low + high) / 2});
        Tap(p.x, p.y);
    }

    // A guide arrow over the map (the frame has just been drawn).
    static bool MapPoints() { return GetGuideArrowsDrawn() > 0; }

    size_t mTutorialLines = SIZE_MAX;  // the script ends with the tutorial

    static constexpr float kGuideTextSeconds = 2.5f;  // longer than any guide text's typewriter
};

TEST_F(TutorialTest, NewPlayerFinishesEveryStepWithEachTaskPointedAtAndTheFirstHourPaysForWhatComesNext) {
    Seconds(1);
    Tap(450, 525);  // New Game
    Tap(462, 391);  // Play Offline
    Seconds(2);
    ASSERT_EQ(GetTutorialStep(), 0u);
    const uint32_t startMoney = GetMoney();

    // 0: the shop's first room, placed where the placement window puts it.
    CloseGuide(2);
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "shop button";
    ASSERT_TRUE(TapButton(10));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "room card";
    ASSERT_TRUE(TapButton(100));
    ASSERT_TRUE(TapButton(2));
    EXPECT_EQ(GetTutorialStep(), 1u);

    // 1: coffee beans from the item shop on the street.
    CloseGuide(2);
    EXPECT_TRUE(MapPoints()) << "item shop cell";
    TapCell(-2, 0);
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "item row";
    ASSERT_TRUE(TapButton(4 + 2));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "buy button";
    ASSERT_TRUE(TapButton(1));
    EXPECT_EQ(GetTutorialStep(), 2u);
    ASSERT_TRUE(TapButton(0));  // the bought-item box

    // 2: the beans go into the coffee stand.
    CloseGuide(1);
    EXPECT_EQ(GetGuideArrowsDrawn(), 1) << "the coffee stand alone, no longer the item shop";
    ASSERT_NE(FirstOfType(5), nullptr);
    TapObject(FirstOfType(5));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "use-item action";
    ASSERT_TRUE(TapButton(2));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "item row";
    ASSERT_TRUE(TapButton(3 + 2));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "use button";
    ASSERT_TRUE(TapButton(1));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "result";
    ASSERT_TRUE(TapButton(0));  // the reveal at once
    ASSERT_TRUE(TapButton(0));  // closed
    EXPECT_EQ(GetTutorialStep(), 3u);

    // 3: the reception expands the hotel.
    CloseGuide(1);
    EXPECT_EQ(GetGuideArrowsDrawn(), 1) << "reception";
    TapObject(FindReception());
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "upgrade action";
    ASSERT_TRUE(TapButton(4));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "price button";
    ASSERT_TRUE(TapButton(1));
    EXPECT_EQ(GetTutorialStep(), 4u);
    ASSERT_TRUE(TapButton(0));  // the expansion's result

    // 4: a visit to the sample hotel and back home.
    CloseGuide(1);
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "friends button";
    ASSERT_TRUE(TapButton(11));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "sample hotel row";
    ASSERT_TRUE(TapButton(5));
    ASSERT_TRUE(TapButton(0));  // Visit
    Seconds(kSettleSeconds);
    CloseGuide(1);
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "home button";
    ASSERT_TRUE(TapButton(10));
    EXPECT_EQ(GetTutorialStep(), 5u);
    EXPECT_EQ(GetHotelLevel(), 1) << "the expansion bought just before the visit came back with the hotel";

    // 5: a two-hour tour to the sample hotel from the tour agency.
    CloseGuide(1);
    EXPECT_TRUE(MapPoints()) << "tour agency";
    TapCell(-2, 4);
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "sample partner";
    ASSERT_TRUE(TapButton(6));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "duration";
    ASSERT_TRUE(TapButton(0));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "send";
    ASSERT_TRUE(TapButton(7));
    EXPECT_EQ(GetTutorialStep(), 6u);

    // 6: a name and an avatar.
    CloseGuide(2);
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "avatar button";
    ASSERT_TRUE(TapStatusButton(3));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "name button";
    ASSERT_TRUE(TapButton(1));
    EXPECT_STREQ(GetTextFieldText(), GetPlayerName()) << "the field starts with the current name";
    PressKey(kTextKeySelectAll, "selectall");  // Ctrl+A: what is typed replaces it
    TypeText("Ann");
    ASSERT_TRUE(TapButton(0));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "avatars";
    ASSERT_TRUE(TapButton(3 + 4));
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "OK";
    ASSERT_TRUE(TapButton(0));
    EXPECT_EQ(GetTutorialStep(), 7u);
    EXPECT_STREQ(GetPlayerName(), "Ann");

    // 7: the quests.
    CloseGuide(1);
    EXPECT_TRUE(HasPointer(GetTopWindow())) << "quest badge";
    ASSERT_TRUE(TapButton(20));
    EXPECT_EQ(GetTutorialStep(), 8u);
    EXPECT_TRUE(IsTutorialDone());
    CloseGuide(1);
    mTutorialLines = Recorded().size();
    ASSERT_TRUE(TopIs<CQuestWindow>());
    ASSERT_TRUE(TapButton(0));  // the quest list closed

    // The starting money covered every cost on the way.
    EXPECT_LT(GetMoney(), startMoney);
    Seconds(kSettleSeconds);

    // The first hour after it, collecting coins as they come (what a tap on a coin bubble
    // does), and taking the items guests find. The guests' stays raise their types' levels,
    // which unlocks the first investment.
    for (int halfMinute = 0; halfMinute < 120; ++halfMinute) {
        Seconds(30);
        while (TopIs<CItemDiscoveredWindow>()) ASSERT_TRUE(TapButton(0));
        ASSERT_TRUE(TopIs<CMainWindow>());
        for (CMapObject* o : GetFloorObjects(0)) {
            auto* b = dynamic_cast<CBaseBuildingObject*>(o);
            if (b && b->IsCoinsReady() && b->IsOpen()) CollectCoinsAround(b->GetCellX(), b->GetCellY());
        }
    }
    EXPECT_GT(GetMoney(), static_cast<uint32_t>(GetMoneyCap(0))) << "earned up to the expanded hotel's cap";
    const int32_t level = GetHotelLevel();
    const int32_t nextLevel = GetExpansionPrice(GetCurrentFloorIndex(), level);
    const uint32_t investment = GetInvestmentRow(0).cost;
    ASSERT_GT(nextLevel, 0);
    ASSERT_EQ(GetInvestmentState(0), 0) << "the first investment is open to start";
    ASSERT_GE(GetMoney(), static_cast<uint32_t>(nextLevel) + investment);

    // What the hour paid for, as a player takes it: the welcome gift and the investment from
    // the quest list, then the next hotel level at the reception.
    ASSERT_TRUE(TapButton(20));
    ASSERT_TRUE(TopIs<CQuestWindow>());
    const uint32_t diamonds = GetDiamonds();
    ASSERT_TRUE(TapWidget(QuestRow(kOfferWelcome, -1), 2));
    EXPECT_TRUE(IsWelcomeRewardClaimed());
    EXPECT_EQ(GetDiamonds(), diamonds + kWelcomeRewardDiamonds);
    ASSERT_TRUE(TapWidget(QuestRow(kOfferNone, kQuestInvestment), 1));
    ASSERT_TRUE(TopIs<CInvestmentWindow>());
    uint32_t money = GetMoney();
    ASSERT_TRUE(TapButton(0));
    EXPECT_EQ(GetInvestmentState(0), 2) << "running";
    EXPECT_EQ(GetMoney(), money - investment);
    // A building quest's Go closes the list and points at the building it names.
    const CQuestDetailWidget* upgrade = QuestRow(kOfferNone, kQuestBuildingLevel);
    ASSERT_NE(upgrade, nullptr);
    const int32_t guided = upgrade->GetA();
    ASSERT_TRUE(TapWidget(upgrade, 1));
    Seconds(kSettleSeconds);
    ASSERT_TRUE(TopIs<CMainWindow>());
    EXPECT_EQ(GetGuideBuildingType(), guided);
    int32_t named = 0;
    for (CMapObject* o : GetFloorObjects(0)) named += !o->IsRemoved() && BuildingTypeOf(o) == guided ? 1 : 0;
    EXPECT_EQ(GetGuideArrowsDrawn(), named) << "one arrow over each building of the quest's type";
    money = GetMoney();
    TapExpansionMark();  // shown while the next level is affordable
    ASSERT_TRUE(TapButton(4));
    ASSERT_TRUE(TapButton(1));
    EXPECT_EQ(GetHotelLevel(), level + 1);
    EXPECT_EQ(GetMoney(), money - static_cast<uint32_t>(nextLevel));
    ASSERT_TRUE(TapButton(0));  // the expansion's result

    // Back an hour later, the tutorial's two-hour tour to the sample hotel has returned: a
    // tap on the tour agency shows its result, decided once since the tour had no player.
    AdvanceFakeClock(3600 * 1000);
    Seconds(kSettleSeconds);
    ASSERT_TRUE(IsTourActive());
    ASSERT_EQ(GetTourSecondsLeft(), 0u);
    EXPECT_EQ(GetTourRecord().rolled, 0);
    TapCell(-2, 4);
    ASSERT_TRUE(TopIs<CTourResultWindow>());
    EXPECT_EQ(GetTourRecord().rolled, 1);
    EXPECT_TRUE(IsTourResultWindowOpen()) << "the agency's bubble stays hidden beneath it";
    EXPECT_FALSE(IsTourActive()) << "the result is taken";
}

}  // namespace
