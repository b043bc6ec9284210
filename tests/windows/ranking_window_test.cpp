/*
 * Feeds the ranking window canned cloud replies and checks the rows, the status line and the
 * request it sends. A reply is registered first; opening the window sends the request, and pumping
 * the queue and running frames delivers the answer. The chosen mode and scroll offset live outside
 * the window and survive closing it, so they are reset before each test and are themselves checked
 * across a reopening.
 */
#include "windows/social/ranking_window.h"

#include <string>

#include "tests/windows/social_test_support.h"
#include "windows/social/user_info_widget.h"

namespace {

class RankingWindowTest : public SocialWindowTest {
protected:
    void SetUp() override {
        SocialWindowTest::SetUp();
        ResetRankingViewState();
    }
    // Player i gets user id 100 + i, 1001 + i coins and 51 + i appeal. The values rise down the
    // list, so a window that sorted them itself, highest first, would not show p0 in the first
    // row.
    static std::string Ranking(int count) {
        std::string body = "[";
        for (int i = 0; i < count; ++i) {
            if (i) body += ",";
            body += "{\"pname\":\"p" + std::to_string(i) + "\",\"user_id\":" + std::to_string(100 + i) +
                    ",\"avatar\":3,\"lv\":5,\"coin\":" + std::to_string(1001 + i) +
                    ",\"appeal\":" + std::to_string(51 + i) + "}";
        }
        return body + "]";
    }
    CRankingWindow* Open() {
        auto* window = new CRankingWindow();
        window->Show();
        ClearCloudFunctionSlots();  // no reply of an earlier test step is reused
        Pump();
        Frames();
        return window;
    }
};

TEST_F(RankingWindowTest, RowsCarryPositionValueAndNameOnlyOnceInView) {
    Answer("qzv2_get_ranking", Ranking(12));
    CRankingWindow* window = Open();
    ASSERT_EQ(12u, window->GetRows().size());
    // Names are filled in while drawing, for rows inside the view, so without this call the first
    // row would have no name to compare.
    window->Draw(0, 0);
    const CUserInfoWidget* first = window->GetRows()[0];
    EXPECT_STREQ("1", first->GetPositionLabel().GetText());
    // The shown value is one below the value received: 1001 coins read as 1000, and in appeal mode
    // 51 reads as 50.
    EXPECT_STREQ("1000\\m", first->GetValueLabel().GetText());
    EXPECT_STREQ("Lv 5", first->GetLevelLabel().GetText());
    EXPECT_STREQ("p0", first->GetNameLabel().GetText());
    // Rows are 105 apart starting at 5, so the twelfth lies at 1160, well below the 720 high
    // screen. It has its position label already but no name.
    EXPECT_EQ(5 + 105 * 11, window->GetRows()[11]->GetY());
    EXPECT_STREQ("12", window->GetRows()[11]->GetPositionLabel().GetText());
    EXPECT_EQ(nullptr, window->GetRows()[11]->GetNameLabel().GetText());  // below the view
    EXPECT_STREQ(GetText(645), window->GetStatusLabel().GetText()) << "no own entry";
    EXPECT_EQ(1, LastPayload("qzv2_get_ranking")["coin"].asInt());
}

TEST_F(RankingWindowTest, OwnPositionAndEmptyRanking) {
    // The user id equals the account id the fixture signs in with, which is how the window finds
    // the player's own entry.
    Answer("qzv2_get_ranking", "[{\"pname\":\"me\",\"user_id\":1234567,\"avatar\":1,\"lv\":2,\"coin\":10}]");
    CRankingWindow* window = Open();
    EXPECT_STREQ("Your rank: 1", window->GetStatusLabel().GetText());
    window->Close();
    // Lets the closing finish before a second window is opened with the other reply.
    Frames();

    Answer("qzv2_get_ranking", "[]");
    window = Open();
    EXPECT_TRUE(window->GetRows().empty());
    EXPECT_STREQ(GetText(645), window->GetStatusLabel().GetText());
}

TEST_F(RankingWindowTest, ToggleSwitchesModeAndKeepsTheScrollOffset) {
    Answer("qzv2_get_ranking", Ranking(20));
    CRankingWindow* window = Open();
    const_cast<CUIScroller&>(window->GetList()).SetScrollOffset(300);
    // Command 3 switches between coins and appeal. It also stores the current offset, so the list
    // can return to it once the new rows exist.
    Post(window, 3);
    EXPECT_FALSE(IsRankingByCoins());
    EXPECT_EQ(300, GetRankingScrollOffset());
    EXPECT_EQ(37, window->GetToggleIcon().GetSpriteId());
    EXPECT_TRUE(window->GetRows().empty()) << "rows go while the new list loads";
    Pump();
    Frames();
    ASSERT_EQ(20u, window->GetRows().size());
    EXPECT_STREQ("50\\a", window->GetRows()[0]->GetValueLabel().GetText());
    EXPECT_EQ(300, window->GetList().GetScrollOffset());
    EXPECT_EQ(0, LastPayload("qzv2_get_ranking")["coin"].asInt());

    // Reopened within the run: appeal mode and the offset stay; the offset is clamped.
    Post(window, 0);
    Frames();
    Answer("qzv2_get_ranking", Ranking(3));
    window = Open();
    EXPECT_EQ(37, window->GetToggleIcon().GetSpriteId());
    // Three rows end at 5 + 3 * 105 = 320 and fit into the view, so there is nothing to scroll and
    // the stored 300 becomes 0.
    EXPECT_EQ(0, window->GetList().GetScrollOffset());
}

TEST_F(RankingWindowTest, OfflineShowsTextResetsOffsetAndSendsNothing) {
    Answer("qzv2_get_ranking", Ranking(20));
    CRankingWindow* window = Open();
    const_cast<CUIScroller&>(window->GetList()).SetScrollOffset(200);
    Post(window, 0);
    Frames();
    // Confirms that a non-zero offset was stored, otherwise the check for 0 further down would
    // prove nothing.
    ASSERT_EQ(200, GetRankingScrollOffset());

    // A user id of 0 counts as offline. The call count is taken just before opening, so the
    // comparison covers this window alone.
    SetAccountUserId(0);
    const size_t calls = cloud_->calls.size();
    window = Open();
    EXPECT_EQ(0, GetRankingScrollOffset());
    EXPECT_EQ(nullptr, window->GetToggleButton());
    EXPECT_EQ(calls, cloud_->calls.size());
    EXPECT_TRUE(window->GetRows().empty());
}

TEST_F(RankingWindowTest, RowPressReachesTheWindowWithTheRowAndStaleRowsAreIgnored) {
    Answer("qzv2_get_ranking", Ranking(2));
    CRankingWindow* window = Open();
    CUserInfoWidget* row = window->GetRows()[1];
    // The row's button press goes through the row to the window, with the row attached.
    SEventMessage press(1, 0, 0, 0, 0, 0);
    // The event goes to the button's parent, which is the row; the row then passes it on by
    // message, so frames must run before the choice can be read.
    row->GetRowButton()->GetParent()->SendEvent(&press);
    Frames(2);
    EXPECT_EQ(101u, window->GetChosenPlayer().userId);

    SUserEntry stranger{};
    stranger.userId = 999;
    // This row was never part of the list. The window has to check the pointer against its own
    // rows before taking a player from it, so the earlier choice of 101 stays.
    CUserInfoWidget orphan(stranger);
    PostRow(window, 1, &orphan);
    EXPECT_EQ(101u, window->GetChosenPlayer().userId);
}

}  // namespace
