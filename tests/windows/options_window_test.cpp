/*
 * Sends the options window the commands its buttons use and compares the stored options with the
 * look of each toggle. Sprite 23 is the selected look and 21 the plain one. Two toggles need care:
 * one shows the inverse of its flag, and the notification toggle also depends on the system's
 * permission.
 */
#include "windows/title/options_window.h"

#include "engine/notifications.h"
#include "tests/windows/progress_window_support.h"

namespace {

class OptionsWindowTest : public ProgressWindowTest {
protected:
    COptionsWindow* Open() {
        auto* w = new COptionsWindow();
        w->Show();
        Frame();
        return w;
    }
    // The authorisation is global state, so it is set back to 0 for the tests that follow.
    void TearDown() override {
        SetNotificationAuthorized(0);
        ProgressWindowTest::TearDown();
    }
};

}  // namespace

TEST_F(OptionsWindowTest, TogglesFlipTheirOptionAndShowTheSelectedLookWhenOn) {
    SetMusicOn(true);
    SetSoundOn(true);
    SetGuestTapOn(true);
    COptionsWindow* w = Open();
    // The getter is stored beside the row and command, so a command wired to the wrong option
    // fails on its own row.
    struct Case {
        int row;
        uint32_t command;
        bool (*isOn)();
    } cases[] = {{0, 1, IsMusicOn}, {1, 2, IsSoundOn}, {3, 4, IsGuestTapOn}};
    for (const Case& c : cases) {
        EXPECT_EQ(23, w->GetToggleLook(c.row)->GetSpriteId()) << c.row;
        Command(w, c.command);
        EXPECT_FALSE(c.isOn()) << c.row;
        EXPECT_EQ(21, w->GetToggleLook(c.row)->GetSpriteId()) << c.row;
    }
}

// A stored false appears as selected. The command still flips the stored flag, so the look moves
// the opposite way, from 23 to 21.
TEST_F(OptionsWindowTest, NearFloorToggleShowsTheInverseOfTheStoredFlag) {
    SetNearFloorSearch(false);
    COptionsWindow* w = Open();
    EXPECT_EQ(23, w->GetToggleLook(4)->GetSpriteId());
    Command(w, 15);
    EXPECT_TRUE(IsNearFloorSearchOn());
    EXPECT_EQ(21, w->GetToggleLook(4)->GetSpriteId());
}

TEST_F(OptionsWindowTest, NotificationToggleCountsAsOnOnlyWhenAuthorisedToo) {
    SetNotificationOn(true);
    SetNotificationAuthorized(0);
    COptionsWindow* w = Open();
    EXPECT_EQ(21, w->GetToggleLook(2)->GetSpriteId());
    Command(w, 3);  // not authorised: asks, and stays on
    EXPECT_TRUE(IsNotificationOn());
    SetNotificationAuthorized(1);
    // The permission changed outside the window, so the looks are out of date until Refresh. With
    // both conditions met, the same command now switches the option off.
    w->Refresh();
    EXPECT_EQ(23, w->GetToggleLook(2)->GetSpriteId());
    Command(w, 3);
    EXPECT_FALSE(IsNotificationOn());
    EXPECT_EQ(21, w->GetToggleLook(2)->GetSpriteId());
}

// Command 6 selects index 3, counted from zero. The window underneath records its events, which
// shows that relabelling reaches past the top window, even when the chosen language stays the
// same.
TEST_F(OptionsWindowTest, LanguageButtonSelectsItsLanguageAndRelabelsEveryOpenWindow) {
    auto* below = new CRecordingWindow(&log, "below");
    below->Show();
    COptionsWindow* w = Open();
    Command(w, 6);  // the fourth button
    EXPECT_EQ(3u, GetLanguage());
    EXPECT_EQ(23, w->GetLanguageLook(3)->GetSpriteId());
    EXPECT_EQ(21, w->GetLanguageLook(0)->GetSpriteId());
    log.clear();
    Command(w, 6);  // the language already chosen reloads and relabels again
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "below:language"));
}

TEST_F(OptionsWindowTest, CloudSaveOfflineDoesNothingAndAFailedUploadShowsCode888) {
    COptionsWindow* w = Open();
    Command(w, 14);
    EXPECT_TRUE(loadingTexts.empty());
    // The first value of this message is the result: 0 is a failure and shows code 888, while 1
    // adds no error.
    SEventMessage failed(32780, 0, 0, 0, 0, 0);
    w->SendEvent(&failed);
    Frame();
    EXPECT_EQ(std::vector<int32_t>{888}, errorCodes);
    SEventMessage ok(32780, 1, 0, 0, 0, 0);
    w->SendEvent(&ok);
    Frame();
    EXPECT_EQ(1u, errorCodes.size());
}

TEST_F(OptionsWindowTest, CreditsAndCloudSaveEndTheScrollRange) {
    COptionsWindow* w = Open();
    EXPECT_EQ(1215.0f, w->GetCloudSaveButton()->GetY());  // no account line
    // 1265 is the button's top at 1215 plus 50, the height of the fixture's sprites, so the
    // content must extend below the button for it to scroll fully into view.
    EXPECT_GT(w->GetScroller().GetContentHeight(), 1265.0f);
}
