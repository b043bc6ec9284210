#include "windows/social/tour_request_window.h"

#include <string>

#include "buildings/street_pieces.h"
#include "game/game_player_world.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"
#include "tests/windows/social_test_support.h"
#include "windows/social/user_info_widget.h"

namespace {

class TourRequestWindowTest : public SocialWindowTest {
protected:
    // The game server fetches count visitors.
    void Visitors(int count) {
        std::string body = "[";
        for (int i = 0; i < count; ++i) {
            if (i) body += ",";
            body += "{\"pname\":\"v" + std::to_string(i) + "\",\"user_id\":" + std::to_string(500 + i) +
                    ",\"avatar\":1,\"lv\":2}";
        }
        Answer("qzv2_fetch_tours", body + "]");
        CGameServer::GetInstance()->RequestTourVisitors();
        Pump();
    }
    CTourRequestWindow* Open() {
        auto* window = new CTourRequestWindow();
        window->Show();
        Frames();
        return window;
    }
};

TEST(TourVisitorCoins, TenEachUpToAThousand) {
    const struct {
        size_t visitors;
        uint32_t coins;
    } cases[] = {{0, 0}, {1, 10}, {99, 990}, {100, 1000}, {250, 1000}};
    for (const auto& c : cases) EXPECT_EQ(c.coins, TourVisitorCoins(c.visitors)) << c.visitors;
}

TEST_F(TourRequestWindowTest, OnePressPaysForEveryVisitorOnceAndEmptiesTheList) {
    Visitors(3);
    CTourRequestWindow* window = Open();
    ASSERT_EQ(3u, window->GetRows().size());
    EXPECT_EQ(215, window->GetRows()[2]->GetY());
    EXPECT_STREQ(GetText(562), window->GetRows()[0]->GetSecondCaption().GetText());
    // The caption stands at the middle of its face, which the button covers.
    const CUserInfoWidget& first = *window->GetRows()[0];
    EXPECT_EQ(first.GetSecondCaption().GetX() * 2, first.GetSecondFace().GetWidth());
    EXPECT_EQ(first.GetSecondFace().GetWidth(), first.GetSecondButton()->GetWidth());
    const uint32_t money = GetMoney();

    PostRow(window, 1, window->GetRows()[1]);
    EXPECT_EQ(money + 30, GetMoney());
    EXPECT_TRUE(CGameServer::GetInstance()->GetTourVisitors().empty());
    for (const CUserInfoWidget* row : window->GetRows()) {
        EXPECT_FALSE(row->GetSecondButton()->IsEnabled());
        EXPECT_STREQ(GetText(640), row->GetSecondCaption().GetText());
    }
    ASSERT_NE(nullptr, window->GetRewardLabel());
    EXPECT_STREQ("30\\m", window->GetRewardLabel()->GetText());
    EXPECT_EQ(110 + 115, window->GetRewardLabel()->GetY());  // the pressed row's y + 115

    PostRow(window, 1, window->GetRows()[0]);
    EXPECT_EQ(money + 30, GetMoney()) << "the second press pays nothing";

    // The floating label fades at 0.75 a second and is gone after it.
    for (int i = 0; i < 90; ++i) window->Update(1.0f / 60);
    EXPECT_EQ(nullptr, window->GetRewardLabel());

    window->Close();
    Frames();
    window = Open();
    EXPECT_TRUE(window->GetRows().empty());
}

}  // namespace

namespace {

TEST_F(TourRequestWindowTest, WaitingVisitorsShowTheirBubbleOverTheTourAgency) {
    constexpr int32_t kVisitorsBubble = 83;
    SetPlayerWorld(GetGamePlayerWorld());  // the game's own answer, from the game server
    EXPECT_NE(kVisitorsBubble, CTourAgency::ChooseBubble());
    Visitors(2);
    EXPECT_EQ(kVisitorsBubble, CTourAgency::ChooseBubble());
    SetPlayerWorld(nullptr);
}

}  // namespace
