#include "windows/title/title_screen.h"

#include "game/game_core.h"
#include "tests/windows/windows_test_support.h"
#include "windows/main_screen/main_window.h"
#include "windows/shared/account_calls.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/message_box.h"
#include "windows/shared/window_links.h"

namespace {

// An account file and servers whose requests always start; the test answers them.
class TitleScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GetWindowLinks().enterMainGame = EnterMainGame;
        calls.loadAccountFile = [this] { return hasAccountFile; };
        calls.getUserId = [this] { return userId; };
        calls.setUserId = [this](uint32_t id) { userId = id; };
        calls.getSaveRevision = [this] { return revision; };
        calls.setSaveRevision = [this](uint32_t r) { revision = r; };
        calls.downloadAccountBackup = [this] { return Note("backup"), online; };
        calls.requestLogin = [this] { return Note("login"), online; };
        calls.requestNewUserId = [this] { return Note("new id"), online; };
        calls.downloadOwnSave = [this] { return Note("download"), online; };
        calls.readRestoredSave = [](std::vector<uint8_t>* bytes) { return bytes->assign(4, 1), true; };
        calls.loadSaveImage = [this](const std::vector<uint8_t>&) { return Note("load"), saveLoads; };
    }
    void TearDown() override {
        SetAccountCalls(nullptr);
        GetWindowLinks().enterMainGame = nullptr;
        ScreenTest::TearDown();
    }
    void Open() {
        SetAccountCalls(&calls);
        title = new CTitleScreen();
        title->Show();
        Frame();
    }
    static void Reply(uint32_t channel, uint32_t id, uint32_t a1, uint32_t a2 = 0) {
        const SEventMessage message(id, a1, a2, 0, 0, 0);
        BroadcastMessage(channel, &message, 0.0f);
        Frame();
    }
    CConfirmationDialog* Dialog() {
        Settle();
        return dynamic_cast<CConfirmationDialog*>(GetTopWindow());
    }
    bool Note(const char* what) {
        log.emplace_back(what);
        return true;
    }

    SAccountCalls calls;
    std::vector<std::string> log;
    bool hasAccountFile = true, online = true, saveLoads = true;
    uint32_t userId = 0, revision = 0;
    CTitleScreen* title = nullptr;
};

TEST_F(TitleScreenTest, OfflineNewPlayerGetsStartButtonsAndCanPlayOffline) {
    SetAccountCalls(nullptr);  // the game's own calls: no account file, nothing online
    for (int i = 0; i < 20 && !IsTutorialDone(); ++i) AdvanceTutorialStep();
    title = new CTitleScreen();
    title->Show();
    Frame();
    EXPECT_TRUE(title->AreStartButtonsShown());
    EXPECT_EQ(nullptr, GetMainWindow());

    PressButton(FindButton(title, 0));  // New game: no account can be made
    CConfirmationDialog* box = Dialog();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ(GetText(875), box->GetMessageLabel().GetText());
    PressButton(FindButton(box, 1));  // play offline
    Settle();
    EXPECT_NE(nullptr, GetMainWindow());
    EXPECT_EQ(1, GetWindowCount());  // the title screen has closed
}

TEST_F(TitleScreenTest, ReturningPlayerWithoutAccountIsToldProgressIsKept) {
    AddPlaySecond();
    online = false;
    Open();
    EXPECT_FALSE(title->AreStartButtonsShown());
    CConfirmationDialog* box = Dialog();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ(GetText(876), box->GetMessageLabel().GetText());
}

TEST_F(TitleScreenTest, NewAccountIdIsStoredAndTheGameStarts) {
    AddPlaySecond();
    Open();
    EXPECT_TRUE(IsNowLoadingShown());
    Reply(kChannelAccountManager, 32776, 77, 1);
    Settle();
    EXPECT_EQ(77u, userId);
    EXPECT_NE(nullptr, GetMainWindow());
    EXPECT_FALSE(IsNowLoadingShown());
}

TEST_F(TitleScreenTest, LoginDownloadsOnlyASaveNewerThanTheSyncedOne) {
    struct Case {
        uint32_t dtime;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{50, {"login"}}, {51, {"login", "download", "load"}}};
    for (const Case& c : cases) {
        log.clear();
        userId = 9;
        revision = 50;
        Open();
        Reply(kChannelGameServer, 32790, 1, c.dtime);
        if (c.dtime > revision) Reply(kChannelGameServer, 32783, 1);
        Settle();
        EXPECT_EQ(c.expected, log) << c.dtime;
        EXPECT_EQ(c.dtime, revision);
        EXPECT_NE(nullptr, GetMainWindow());
        CloseAllWindows();
    }
}

TEST_F(TitleScreenTest, RestoreThatDoesNotLoadOffersRetryOrPlay) {
    userId = 9;
    saveLoads = false;
    Open();
    Reply(kChannelGameServer, 32790, 1, 60);
    Reply(kChannelGameServer, 32783, 1);
    CConfirmationDialog* box = Dialog();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ(GetText(895), box->GetMessageLabel().GetText());
    EXPECT_EQ(0u, revision);  // the synced revision stays the local one
    EXPECT_EQ(nullptr, GetMainWindow());
    log.clear();
    PressButton(FindButton(box, 0));  // retry logs in again
    Settle();
    EXPECT_EQ(std::vector<std::string>{"login"}, log);
}

TEST_F(TitleScreenTest, FailedLoginOffersRetryAndOfflinePlay) {
    userId = 9;
    Open();
    Reply(kChannelGameServer, 32790, 0, 0);
    CConfirmationDialog* box = Dialog();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ(GetText(892), box->GetMessageLabel().GetText());
    PressButton(FindButton(box, 1));
    Settle();
    EXPECT_NE(nullptr, GetMainWindow());
}

TEST_F(TitleScreenTest, MissingAccountFileIsFetchedFromTheBackup) {
    hasAccountFile = false;
    Open();
    EXPECT_EQ(std::vector<std::string>{"backup"}, log);
    userId = 12;  // the fetch wrote an account file with an id
    hasAccountFile = true;
    Reply(kChannelCloudBackup, 32825, 1);
    EXPECT_EQ((std::vector<std::string>{"backup", "login"}), log);
}

TEST_F(TitleScreenTest, BackupThatCannotStartFallsBackToTheLocalFlow) {
    hasAccountFile = false;
    online = false;
    Open();
    EXPECT_TRUE(title->AreStartButtonsShown());
}

}  // namespace
