/*
 * Drives the avatar and name window by posting its command ids, then checks the stored profile,
 * the highlighted avatar, the pointer and whether the window closed. Frames run after a post when
 * the text entry has to open or finish. At the tutorial's naming step, OK is held back until both
 * a new name and an avatar have been chosen.
 */
#include "windows/title/avatar_name_window.h"

#include "engine/text_field.h"
#include "gamedata/player_profile.h"
#include "tests/windows/social_test_support.h"

namespace {

class AvatarNameWindowTest : public SocialWindowTest {
protected:
    CAvatarNameWindow* Open() {
        auto* window = new CAvatarNameWindow(nullptr);
        window->Show();
        Frames();
        return window;
    }
    // Opens the text entry from the name button and ends it after typing `typed`.
    void EnterName(CAvatarNameWindow* window, const char* typed) {
        Post(window, 1);
        Frames();
        ASSERT_TRUE(IsTextFieldEditing());
        if (typed[0]) TextFieldInsert(typed);
        TextFieldReturn();
        Frames();
    }
};

TEST_F(AvatarNameWindowTest, OutsideTheTutorialOkClosesAtOnce) {
    CAvatarNameWindow* window = Open();
    EXPECT_EQ(0, window->GetPointerX());
    Post(window, 0);
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(AvatarNameWindowTest, NamingStepNeedsANewNameAndAnAvatarBeforeOk) {
    // Six advances reach the naming step before the window opens; the OK accepted at the end
    // leaves the step at 7.
    for (int i = 0; i < 6; ++i) AdvanceTutorialStep();
    SetPlayerName("Old");
    SetAvatarId(4);
    CAvatarNameWindow* window = Open();
    EXPECT_TRUE(window->IsHighlighted(4));
    EXPECT_EQ(510, window->GetPointerX());

    EnterName(window, "");  // the same name again does not count
    EXPECT_FALSE(window->IsNameChosen());
    Post(window, 0);
    EXPECT_FALSE(window->IsClosed());

    // The entry starts with the present name, so typing "er" after "Old" gives "Older".
    EnterName(window, "er");
    EXPECT_TRUE(window->IsNameChosen());
    EXPECT_STREQ("Older", GetPlayerName()) << "takes effect before OK";
    EXPECT_STREQ("Older", window->GetNameLabel().GetText());
    EXPECT_EQ(515, window->GetPointerX());
    Post(window, 0);
    EXPECT_FALSE(window->IsClosed());

    // Avatar commands are 3 plus the avatar's index: 7 picks avatar 4 and 12 picks avatar 9.
    Post(window, 3 + 4);  // the highlighted avatar still counts
    EXPECT_TRUE(window->IsAvatarChosen());
    EXPECT_EQ(425, window->GetPointerX());
    Post(window, 3 + 9);
    EXPECT_EQ(9u, GetAvatarId());
    EXPECT_TRUE(window->IsHighlighted(9));
    EXPECT_FALSE(window->IsHighlighted(4));

    Post(window, 0);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(7u, GetTutorialStep());
}

TEST_F(AvatarNameWindowTest, EmptyEntryChangesNothing) {
    SetPlayerName("Keep");
    CAvatarNameWindow* window = Open();
    Post(window, 1);
    Frames();
    // The buffer is emptied by hand because the entry is prefilled and EnterName can only add to
    // it.
    window->GetNameBuffer()[0] = '\0';
    Post(window, 2);
    EXPECT_STREQ("Keep", GetPlayerName());
    EXPECT_FALSE(window->IsNameChosen());
}

}  // namespace
