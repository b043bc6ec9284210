/*
 * Tests the friend window, its follow and search tabs, the card of a visited player's hotel and
 * the shortening of names on it. Cloud calls are answered by canned replies: Pump delivers them
 * and Frames lets the window act on them, so checks on rows come after both. Row buttons first
 * remember a player, and a second command confirms the follow, unfollow or visit. Commands for
 * finished text entries are posted by hand after writing the entry buffer.
 */
#include "windows/social/friend_window.h"

#include <cstring>
#include <string>

#include "engine/text_field.h"
#include "gamedata/player_profile.h"
#include "tests/windows/social_test_support.h"
#include "windows/social/friend_status_widget.h"
#include "windows/social/user_info_widget.h"

namespace {

// Builds the JSON array the cloud functions would return. Players({21, 22}) gives two objects
// named n21 and n22, both with avatar 2 and level 3.
std::string Players(std::initializer_list<uint32_t> ids) {
    std::string body = "[";
    for (uint32_t id : ids) {
        // The opening bracket alone has size 1, so a comma is added only from the second player
        // on.
        if (body.size() > 1) body += ",";
        body +=
            "{\"pname\":\"n" + std::to_string(id) + "\",\"user_id\":" + std::to_string(id) + ",\"avatar\":2,\"lv\":3}";
    }
    return body + "]";
}

class FriendWindowTest : public SocialWindowTest {
protected:
    CFriendWindow* Open() {
        // The reply must be set before this is called, since the first list is requested as the
        // window opens.
        ClearCloudFunctionSlots();
        auto* window = new CFriendWindow();
        window->Show();
        Pump();
        Frames();
        return window;
    }
    size_t Calls(const std::string& function) const {
        size_t n = 0;
        // The comparison counts as 0 or 1, so the sum is the number of calls made to this
        // function.
        for (const auto& call : cloud_->calls) n += call.function == function;
        return n;
    }
};

TEST_F(FriendWindowTest, BothFollowListsStartWithTheSampleHotelEvenAfterAFailure) {
    Answer("brisklume_get_follow", Players({21, 22}));
    CFriendWindow* window = Open();
    ASSERT_EQ(3u, window->GetRows().size());
    // The sample hotel has user id 0 and its name comes from the text table, so it needs no reply
    // from the cloud.
    EXPECT_EQ(0u, window->GetRows()[0]->GetEntry().userId);
    EXPECT_STREQ(GetText(580), window->GetRows()[0]->GetEntry().name);
    EXPECT_EQ(10, window->GetRows()[0]->GetEntry().level);
    EXPECT_EQ(nullptr, window->GetRows()[0]->GetSecondButton()) << "no follow button on the sample hotel";
    // Rows are 100 apart, so the fetched players follow the sample hotel at 105 and 205.
    EXPECT_EQ(105, window->GetRows()[1]->GetY());
    EXPECT_EQ(205, window->GetRows()[2]->GetY());
    // The second button sends 7 to unfollow a player already followed, and 6 to follow one who
    // isn't.
    EXPECT_EQ(7, window->GetRows()[1]->GetSecondButton()->GetCommandId()) << "listed as followed";
    EXPECT_STREQ("Lv 3", window->GetRows()[1]->GetLevelLabel().GetText());
    EXPECT_EQ(1, LastPayload("brisklume_get_follow")["following"].asInt());

    // Returning false makes the call itself fail, unlike an empty list. The other tab must still
    // show the sample hotel.
    cloud_->functions["brisklume_get_follow"] = [](const std::string&, std::string*) { return false; };
    ClearCloudFunctionSlots();
    Post(window, 2);
    Pump();
    Frames();
    EXPECT_EQ(1, window->GetTab());
    ASSERT_EQ(1u, window->GetRows().size());
    EXPECT_EQ(0u, window->GetRows()[0]->GetEntry().userId);
}

TEST_F(FriendWindowTest, SearchSendsOnlyATextThatMeansSomething) {
    Answer("brisklume_get_follow", "[]");
    Answer("brisklume_get_user", Players({77}));
    CFriendWindow* window = Open();
    // Command 3 searches by id and 4 by name. An id has to be a number other than zero and is sent
    // without leading zeros, so "0077" goes out as "77". A name is sent as typed, inner space
    // included.
    const struct {
        uint32_t command;
        const char* typed;
        bool sent;
        const char* key;
        const char* value;
    } cases[] = {
        {3, "0", false, "", ""},       {3, "abc", false, "", ""},         {3, "", false, "", ""},
        {3, "0077", true, "id", "77"}, {4, "Bo b", true, "name", "Bo b"}, {4, "", false, "", ""},
    };
    for (const auto& c : cases) {
        Post(window, c.command);
        Frames();
        // Calls add up over all the cases, so each one is compared with the count just before it.
        const size_t before = Calls("brisklume_get_user");
        std::strcpy(window->GetEntryBuffer(), c.typed);
        Post(window, 11);
        Pump();
        Frames();
        EXPECT_EQ(before + (c.sent ? 1 : 0), Calls("brisklume_get_user")) << c.typed;
        if (!c.sent) continue;
        EXPECT_EQ(c.value, LastPayload("brisklume_get_user")[c.key].asString());
        EXPECT_EQ(c.command == 3 ? 2 : 3, window->GetTab());
        // Search results hold only the players found. Without the sample hotel in front, the first
        // row sits at the top, at 5.
        ASSERT_EQ(1u, window->GetRows().size());
        EXPECT_EQ(77u, window->GetRows()[0]->GetEntry().userId);
        EXPECT_EQ(5, window->GetRows()[0]->GetY());
    }
}

TEST_F(FriendWindowTest, SearchIsRefusedOfflineAndDuringTheFriendTutorial) {
    Answer("brisklume_get_follow", "[]");
    CFriendWindow* window = Open();
    // Four advances reach the friend step, where neither the search nor the other tab may open.
    // Four more leave it, so the next refusal has a different cause.
    for (int i = 0; i < 4; ++i) AdvanceTutorialStep();
    Post(window, 3);
    Post(window, 2);
    Frames();
    EXPECT_FALSE(IsTextFieldEditing()) << "no entry screen at the friend step";
    EXPECT_EQ(0, window->GetTab());

    for (int i = 0; i < 4; ++i) AdvanceTutorialStep();
    // An account id of 0 counts as offline; restoring a real id is enough for the same command to
    // open the entry.
    SetAccountUserId(0);
    Post(window, 4);
    Frames();
    EXPECT_FALSE(IsTextFieldEditing()) << "offline";

    SetAccountUserId(1234567);
    Post(window, 4);
    Frames();
    EXPECT_TRUE(IsTextFieldEditing());
}

TEST_F(FriendWindowTest, FollowThenUnfollowOnTheFollowingTabReloadsTheList) {
    Answer("brisklume_get_follow", "[]");
    Answer("brisklume_get_user", Players({31}));
    Answer("brisklume_follow", "1");
    CFriendWindow* window = Open();
    Post(window, 4);
    Frames();
    std::strcpy(window->GetEntryBuffer(), "31");
    Post(window, 11);
    Pump();
    Frames();
    ASSERT_EQ(1u, window->GetRows().size());
    CUserInfoWidget* row = window->GetRows()[0];
    EXPECT_EQ(6, row->GetSecondButton()->GetCommandId());
    // Command 6 remembers the row and 10 confirms the follow. Unfollowing works the same way, with
    // 7 and then 9.
    PostRow(window, 6, row);
    Post(window, 10);
    Pump();
    Frames();
    EXPECT_TRUE(CGameServer::GetInstance()->IsFollowing(31));
    // The old row pointer is still used here: after a follow on a search tab the row stays, and
    // only its button changes.
    EXPECT_EQ(7, row->GetSecondButton()->GetCommandId());

    // On the following tab the unfollowed player leaves the list, which is fetched again.
    Answer("brisklume_get_follow", Players({31}));
    ClearCloudFunctionSlots();
    Post(window, 1);
    Pump();
    Frames();
    ASSERT_EQ(2u, window->GetRows().size());
    // Counted after the tab has loaded, so the one extra fetch expected below can only come from
    // the unfollow.
    const size_t fetches = Calls("brisklume_get_follow");
    Answer("brisklume_get_follow", "[]");
    ClearCloudFunctionSlots();
    PostRow(window, 7, window->GetRows()[1]);
    Post(window, 9);
    Pump();
    Frames();
    EXPECT_FALSE(CGameServer::GetInstance()->IsFollowing(31));
    EXPECT_EQ(fetches + 1, Calls("brisklume_get_follow"));
    // The second reply is empty, which leaves the sample hotel as the only row.
    EXPECT_EQ(1u, window->GetRows().size());
}

TEST_F(FriendWindowTest, ConfirmedVisitWithoutRowOrIdSendsNothing) {
    Answer("brisklume_get_follow", "[]");
    CFriendWindow* window = Open();
    const size_t calls = cloud_->calls.size();
    Post(window, 10);  // no remembered row
    Post(window, 9);
    Pump();
    EXPECT_EQ(calls, cloud_->calls.size());
}

TEST(FriendCard, NameGetsADotOnlyWhenItsWidthPassesOneHundred) {
    // 'W' is 30 units wide, every other character 10; a character above 0xFFFF too.
    const auto measure = [](uint32_t c) -> float { return c == 'W' ? 30.0f : 10.0f; };
    // Widths are added per character, not per byte. In the accented case "ab" and eight two-byte
    // letters make ten characters and a width of 100, so the ninth such letter is dropped without
    // splitting any. "WWWW" loses nothing but still gets its dot, because its total is 120.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"abcdefghij", "abcdefghij"},   // exactly 100: kept whole, no dot
        {"abcdefghijk", "abcdefghij"},  // cut where the width reaches 100, not past it: no dot
        {"WWWW", "WWWW."},              // 120 after the fourth
        {"WWW", "WWW"},                 // 90
        {"ab\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "ab\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"", ""},
    };
    char out[72];
    for (const auto& c : cases) {
        ShortenCardName(c.name, out, sizeof out, measure);
        EXPECT_STREQ(c.shown, out) << c.name;
    }
    // A small buffer still ends with the terminator.
    char tiny[4];
    // Here space runs out before width does: two letters, the dot and the terminator fill all four
    // bytes.
    ShortenCardName("WWWWWW", tiny, sizeof tiny, measure);
    EXPECT_STREQ("WW.", tiny);
}

TEST_F(SocialWindowTest, FriendCardOnTheOwnHotelHidesHintAndNeverShowsFollow) {
    Answer("brisklume_get_follow", "[]");
    // An empty follow list is loaded first, so player 42 is not among the followed when the button
    // is checked.
    CGameServer::GetInstance()->RequestFollowList(true);
    Pump();
    CFriendStatusWidget card(nullptr);
    card.Layout();
    SUserEntry own{};
    std::strcpy(own.name, "me");
    // This is the account's own id, so the card shows the player's own hotel and offers neither
    // hint nor follow button.
    own.userId = 1234567;
    card.SetUser(own);
    card.Update(0.1f);
    EXPECT_FALSE(card.GetHint().IsVisible());
    EXPECT_FALSE(card.GetFollowButton().IsVisible());

    SUserEntry other = own;
    other.userId = 42;
    card.SetUser(other);
    EXPECT_TRUE(card.GetHint().IsVisible());
    // The hint is already right when SetUser returns, while the follow button is checked only
    // after an update.
    card.Update(0.1f);
    EXPECT_TRUE(card.GetFollowButton().IsVisible());
    EXPECT_STREQ(GetText(555), card.GetFollowCaption().GetText());
    // The card lives on the stack, so its children are detached before it goes out of scope.
    card.RemoveAll();
}

}  // namespace

namespace {

TEST_F(FriendWindowTest, AFailedVisitDownloadHidesTheOverlayAndKeepsTheWindow) {
    Answer("brisklume_get_follow", Players({21}));
    CFriendWindow* window = Open();
    // Set only after the window has opened, so the list arrives normally and just the download of
    // the save fails.
    cloud_->failTransfers = true;
    // Command 5 remembers the row's player, and 8 confirms the visit and starts the download. The
    // loading text is -1 while the overlay shows and 0 once it is hidden.
    PostRow(window, 5, window->GetRows()[1]);
    EXPECT_EQ(21u, window->GetChosenPlayer().userId);
    Post(window, 8);
    EXPECT_EQ(-1, host_.loadingText) << "the overlay shows while the save downloads";
    Pump();
    Frames();
    EXPECT_EQ(0, host_.loadingText);
    EXPECT_FALSE(window->IsClosed());
    EXPECT_EQ(2u, window->GetRows().size()) << "the list stays as it was";
}

}  // namespace
