#include <string>

#include "engine/clock.h"
#include "gamedata/player_profile.h"
#include "gamedata/tour_record.h"
#include "tests/windows/social_test_support.h"
#include "ui/ui_button.h"
#include "windows/social/tour_info_window.h"
#include "windows/social/tour_result_window.h"
#include "windows/social/user_info_widget.h"
#include "world/map_view.h"
#include "world/world_manager.h"

namespace {

constexpr uint32_t kStart = 1700000000u;

int DiceZero() { return 0; }
int DiceHigh() { return 99; }

class TourWindowsTest : public SocialWindowTest {
protected:
    void SetUp() override {
        SocialWindowTest::SetUp();
        ResetTourRecord();
        SetTimeCache(kStart);
        ClearFloatingTexts();
    }
    void TearDown() override {
        ClearFloatingTexts();
        ResetTourRecord();
        SocialWindowTest::TearDown();
    }
    size_t Calls(const std::string& function) const {
        size_t n = 0;
        for (const auto& call : cloud_->calls) n += call.function == function;
        return n;
    }
    CTourInfoWindow* OpenInfo() {
        ClearCloudFunctionSlots();
        auto* window = new CTourInfoWindow();
        window->Show();
        Pump();
        Frames();
        return window;
    }
};

TEST(TourReward, CoinsPointsAndItemFollowTheLengthAndTheOutcome) {
    const struct {
        uint32_t hours;
        bool success;
        int32_t level;
        TourDiceFn dice;
        uint32_t coins, points, item;
    } cases[] = {
        // 12 h failed at level 3: trunc((3000 + 500 x 3) x 0.7) = 3150 plus 0..3149.
        {12, false, 3, DiceZero, 3150, 60, 8},
        {12, false, 3, DiceHigh, 3150 + 99, 60 + 99 % 60, kNoTourItem},  // 99 >= 40 % chance
        {2, true, 0, DiceHigh, 500 + 99, 10 + 9, kNoTourItem},           // 99 >= 60 %
        {4, true, 10, DiceZero, 4000, 20, 8},
        {8, false, 1, DiceZero, 1680, 40, 8},
        {3, true, 5, DiceZero, 0, 0, kNoTourItem},  // not a tour length
    };
    for (const auto& c : cases) {
        const STourOutcome got = ComputeTourReward(c.hours, c.success, c.level, c.dice);
        EXPECT_EQ(c.coins, got.coins) << c.hours << " h";
        EXPECT_EQ(c.points, got.points) << c.hours << " h";
        EXPECT_EQ(c.item, got.item) << c.hours << " h";
    }
}

TEST_F(TourWindowsTest, TutorialTourTakesOnlyTheSampleRowAndTwoHoursAndSendsNothing) {
    for (int i = 0; i < 5; ++i) AdvanceTutorialStep();
    ASSERT_EQ(5u, GetTutorialStep());
    Answer("brisklume_get_follow", "[{\"pname\":\"f\",\"user_id\":61,\"avatar\":1,\"lv\":1}]");
    CTourInfoWindow* window = OpenInfo();
    ASSERT_EQ(2u, window->GetRows().size());
    EXPECT_EQ(110, window->GetRows()[1]->GetY());
    EXPECT_FALSE(window->GetSendButton()->IsEnabled());

    PostRow(window, 5, window->GetRows()[1]);
    EXPECT_EQ(nullptr, window->GetSelectedPartner());
    Post(window, 1);
    EXPECT_EQ(kNoTourDuration, window->GetSelectedDuration());
    PostRow(window, 6, window->GetRows()[0]);
    Post(window, 0);
    EXPECT_EQ(window->GetRows()[0], window->GetSelectedPartner());
    EXPECT_EQ(0u, window->GetSelectedDuration());
    EXPECT_TRUE(window->GetSendButton()->IsEnabled());

    const size_t sent = Calls("qzv2_write_tour");
    Post(window, 7);
    EXPECT_EQ(sent, Calls("qzv2_write_tour"));
    EXPECT_TRUE(IsTourActive());
    EXPECT_EQ(2u, GetTourHours());
    EXPECT_STREQ("", GetTourTargetId());
    EXPECT_EQ(6u, GetTutorialStep());
    Frames();
}

TEST_F(TourWindowsTest, ARefusedSendStartsNothingAndTheWindowStays) {
    Answer("brisklume_get_follow", "[{\"pname\":\"f\",\"user_id\":61,\"avatar\":1,\"lv\":1}]");
    cloud_->functions["qzv2_write_tour"] = [](const std::string&, std::string*) { return false; };
    CTourInfoWindow* window = OpenInfo();
    PostRow(window, 5, window->GetRows()[1]);
    Post(window, 3);
    Post(window, 7);
    Pump();
    Frames();
    EXPECT_EQ(1u, Calls("qzv2_write_tour"));
    EXPECT_FALSE(IsTourActive());
    EXPECT_FALSE(window->IsClosed());

    Answer("qzv2_write_tour", "1");
    Post(window, 7);
    Pump();
    EXPECT_TRUE(IsTourActive());
    EXPECT_EQ(12u, GetTourHours());
    EXPECT_STREQ("61", GetTourTargetId());
}

TEST_F(TourWindowsTest, OpenedDuringATourShowsTheRunningLengthAndTheCountdown) {
    StartTour(61, "f", 1, 4, 2);
    SetTimeCache(kStart + 3600 + 61);  // 2 h 58 min 59 s left
    Answer("brisklume_get_follow", "[{\"pname\":\"f\",\"user_id\":61,\"avatar\":1,\"lv\":1}]");
    CTourInfoWindow* window = OpenInfo();
    EXPECT_STREQ("02:58:59", window->GetSendLabel().GetText());
    for (uint32_t i = 0; i < kTourDurationCount; ++i) EXPECT_FALSE(window->GetDurationButton(i)->IsEnabled());
    EXPECT_EQ(23, static_cast<const CUIImage*>(window->GetDurationButton(1)->GetNormalImage())->GetSpriteId());
    EXPECT_EQ(21, static_cast<const CUIImage*>(window->GetDurationButton(0)->GetNormalImage())->GetSpriteId());
    for (const CUserInfoWidget* row : window->GetRows()) EXPECT_FALSE(row->GetRowButton()->IsEnabled());
    EXPECT_EQ(105, window->GetRows()[1]->GetBackground().GetSpriteId()) << "the target is shown selected";

    SetTimeCache(kStart + 3600 + 62);
    Frames(1);
    EXPECT_STREQ("02:58:58", window->GetSendLabel().GetText());
}

TEST_F(TourWindowsTest, FinishingEarlyNeedsTheDiamonds) {
    StartTour(0, "", 10, 2, 10);
    CTourInfoWindow* window = OpenInfo();
    const uint32_t cost = GetTourFinishCost();
    ASSERT_GT(cost, 0u);
    AddDiamonds(-static_cast<int32_t>(GetDiamonds()));
    Post(window, 8);
    EXPECT_GT(GetTourSecondsLeft(), 0u);
    AddDiamonds(static_cast<int32_t>(cost));
    Post(window, 8);
    EXPECT_EQ(0u, GetTourSecondsLeft());
    EXPECT_EQ(0u, GetDiamonds());
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(TourWindowsTest, ResultRevealsThenPaysOnceOnTheSecondOk) {
    StartTour(0, "Sample", 10, 2, 10);
    SetTimeCache(kStart + 2 * 3600);
    AddMoney(-static_cast<int32_t>(GetMoney()));
    auto* window = new CTourResultWindow(DiceZero);
    window->Show();
    Frames(1);
    EXPECT_TRUE(IsTourResultWindowOpen());
    EXPECT_FALSE(IsTourActive()) << "the layout took the result";
    const uint32_t coins = window->GetOutcome().coins;
    ASSERT_GT(coins, 0u);
    EXPECT_STREQ("????????", window->GetValueLabel(0).GetText());

    Post(window, 0);  // during the reveal: the numbers become final, nothing is paid
    EXPECT_EQ(0u, GetMoney());
    EXPECT_EQ(" \\m" + std::to_string(coins), window->GetValueLabel(0).GetText());
    EXPECT_FALSE(window->IsClosed());

    Post(window, 0);
    EXPECT_EQ(coins, GetMoney());
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(1, GetFloatingTextCount());
    Post(window, 0);
    EXPECT_EQ(coins, GetMoney()) << "a further press pays nothing";
    Frames(60);  // the slide out ends in the release
    EXPECT_FALSE(IsTourResultWindowOpen());

    // A second window for the same tour has nothing to pay.
    window = new CTourResultWindow(DiceZero);
    window->Show();
    Frames(1);
    EXPECT_EQ(0u, window->GetOutcome().coins);
}

TEST_F(TourWindowsTest, ResultAtTheMoneyCapLosesTheCoins) {
    StartTour(0, "Sample", 10, 2, 10);
    SetTimeCache(kStart + 2 * 3600);
    const int32_t cap = GetMoneyCap(GetHotelLevel());
    AddMoney(cap - static_cast<int32_t>(GetMoney()));
    auto* window = new CTourResultWindow(DiceZero);
    window->Show();
    Frames(1);
    Post(window, 0);
    Post(window, 0);
    EXPECT_EQ(static_cast<uint32_t>(cap), GetMoney());
    EXPECT_EQ(1, GetFloatingTextCount());
}

}  // namespace
