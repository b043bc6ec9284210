/*
 * Takes the player from start-up into the main game while the map is updated and drawn behind the
 * window. The first Update starts the account flow, which reads the account file, if need be after
 * a cloud backup, and then logs in, creates an account or shows two start buttons. A request that
 * gets going shows the loading overlay, and its reply comes back through HandleEvent to the
 * matching On method. Failed logins, downloads and account requests meet in one retry dialog that
 * also offers offline play. Enter ends the flow and acts once.
 */
#include "windows/title/title_screen.h"

#include "engine/event_manager.h"
#include "gamedata/player_profile.h"
#include "gamedata/save_file.h"
#include "online/account_manager.h"
#include "online/cloud_backup.h"
#include "online/game_server.h"
#include "text/localization.h"
#include "ui/shared_button_images.h"
#include "ui/ui_backend.h"
#include "ui/ui_button.h"
#include "windows/shared/account_calls.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/message_box.h"
#include "windows/shared/window_links.h"
#include "windows/title/save_notice.h"
#include "windows/title/secure_account_screen.h"
#include "world/map_view.h"
#include "world/world_manager.h"

namespace {

// Events of the title screen's own buttons and dialogs.
enum ETitleEvent : uint32_t {
    // HandleEvent tests these ids in the same switch as the kMsg ids of the replies, so a new
    // value must differ from all of them.
    kEventNewAccount = 0,
    kEventRescueAccount = 1,
    kEventPlay = 3,
    kEventLogInAgain = 4,
    kEventRestoreSave = 5,
};

constexpr uint32_t kTextNewGame = 872, kTextRestore = 873;
constexpr uint32_t kTextConnectionError = 874;
constexpr uint32_t kTextTryLater = 875, kTextProgressKept = 876;
constexpr uint32_t kTextLoginFailed = 892, kTextPlayOffline = 893, kTextRetry = 894;
constexpr uint32_t kTextDownloadFailed = 895;
constexpr int32_t kTextCreatingAccount = 896, kTextLoggingIn = 897, kTextDownloading = 898, kTextChecking = 901;

constexpr float kStartButtonWidth = 203.0f, kStartButtonGap = 40.0f, kStartButtonsFromBottom = 160.0f;

}  // namespace

CTitleScreen::CTitleScreen() : CGameWindow(0) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionNone);
}

void CTitleScreen::Initialize() {
    SetPosition(0.0f, 0.0f);
    SetSize(GetUiBackend().GetScreenWidth(), GetUiBackend().GetScreenHeight());
    // The start-up read save.dat before any screen existed: a save it had to set aside is
    // reported over the first one.
    ShowSetAsideSaveNotice();
}

void CTitleScreen::Release() {
    // With the pointers cleared, AreStartButtonsShown answers false and ShowStartButtons can build
    // the buttons again.
    mNewGameButton = nullptr;
    mRestoreButton = nullptr;
    CGameWindow::Release();
}

void CTitleScreen::Draw(float parentX, float parentY) {
    // The map goes first so that the window's own parts are painted over it.
    DrawMap(true);
    CGameWindow::Draw(parentX, parentY);
}

void CTitleScreen::Update(float dt) {
    if (!mFlowStarted) {
        // Set before the call, because the flow can run as far as Enter without returning here
        // first.
        mFlowStarted = 1;
        StartAccountFlow(false);
    }
    UpdateWorld(dt);
    CGameWindow::Update(dt);
}

void CTitleScreen::StartAccountFlow(bool skipBackup) {
    const SAccountCalls& calls = GetAccountCalls();
    // An account file that loads makes the backup needless. If the backup request cannot even
    // start, the flow goes on as if there were none; otherwise it pauses here until
    // OnBackupFetched.
    if (!skipBackup && !calls.loadAccountFile()) {
        if (!calls.downloadAccountBackup()) {
            StartAccountFlow(true);
            return;
        }
        ShowNowLoading(true, kTextChecking);
        SubscribeMessage(this, kChannelCloudBackup, kMsgBackupFetched, 1);
        return;
    }
    // With skipBackup set, the condition above never read the file, so it is read here. The result
    // is not tested: the user id decides the next step.
    calls.loadAccountFile();
    if (calls.getUserId() != 0) {
        LogIn();
    } else if (GetPlaySeconds() > 0) {
        // Play time without a user id means there is local progress, so an account is requested
        // without asking new game or restore.
        CreateAccount();
    } else {
        ShowStartButtons();
    }
}

void CTitleScreen::ShowStartButtons() {
    if (mNewGameButton) return;
    const float w = GetWidth(), h = GetHeight();
    // Centres both buttons and their gap as one block. On a 1024 wide screen that is (1024 - 406 -
    // 40) / 2 = 289, and the second button starts at 289 + 203 + 40 = 532.
    const float left = (w - 2.0f * kStartButtonWidth - kStartButtonGap) / 2.0f;
    const float y = h - kStartButtonsFromBottom;
    mNewGameButton = AddTextButton(kEventNewAccount, GetText(kTextNewGame), kButtonRowLarge, left, y);
    mRestoreButton = AddTextButton(kEventRescueAccount, GetText(kTextRestore), kButtonRowLargeSecond,
                                   left + kStartButtonWidth + kStartButtonGap, y);
}

void CTitleScreen::CreateAccount() {
    if (!GetAccountCalls().requestNewUserId()) {
        // A request that did not start is handled like a failed reply, so the player gets the same
        // dialog. LogIn and DownloadOwnSave do the same.
        OnAccountCreated(0, false);
        return;
    }
    ShowNowLoading(true, kTextCreatingAccount);
    SubscribeMessage(this, kChannelAccountManager, kMsgAccountCreated, 1);
}

void CTitleScreen::LogIn() {
    if (!GetAccountCalls().requestLogin()) {
        OnLoginResult(false, 0);
        return;
    }
    SubscribeMessage(this, kChannelGameServer, kMsgLoginDone, 1);
    ShowNowLoading(true, kTextLoggingIn);
}

void CTitleScreen::DownloadOwnSave() {
    if (!GetAccountCalls().downloadOwnSave()) {
        OnRestoreDownloaded(false);
        return;
    }
    ShowNowLoading(true, kTextDownloading);
    SubscribeMessage(this, kChannelGameServer, kMsgSaveDownloaded, 1);
}

void CTitleScreen::OnLoginResult(bool ok, uint32_t serverDtime) {
    HideNowLoading();
    if (!ok) {
        ShowRetryDialog(kTextLoginFailed, kEventLogInAgain);
        return;
    }
    mServerDtime = serverDtime;
    // Only an older local save is replaced: revision 100 against 120 on the server downloads,
    // while 120 against 120 enters with the local save.
    if (GetAccountCalls().getSaveRevision() < serverDtime) {
        DownloadOwnSave();
    } else {
        Enter();
    }
}

void CTitleScreen::OnRestoreDownloaded(bool ok) {
    HideNowLoading();
    const SAccountCalls& calls = GetAccountCalls();
    std::vector<uint8_t> bytes;
    if (!ok || !calls.readRestoredSave(&bytes)) {
        // Retry goes back to the login, not straight to the download, so the server's revision is
        // fetched anew before the saves are compared.
        ShowRetryDialog(kTextDownloadFailed, kEventLogInAgain);
        return;
    }
    if (!calls.loadSaveImage(bytes)) {
        // A save that did not load may have replaced part of the game: the local one
        // is read again before the player chooses.
        LoadGame();
        ShowRetryDialog(kTextDownloadFailed, kEventLogInAgain);
        ShowSetAsideSaveNotice();
        return;
    }
    // Recorded after the save has loaded. The next login then finds equal revisions and does not
    // download the same save again; after a failure the old revision still stands.
    calls.setSaveRevision(mServerDtime);
    Enter();
}

void CTitleScreen::OnAccountCreated(uint32_t userId, bool ok) {
    HideNowLoading();
    if (ok && userId != 0) {
        GetAccountCalls().setUserId(userId);
        Enter();
        return;
    }
    // Without an account the game is still playable on this device: the box offers
    // another try or an offline start.
    ShowRetryDialog(GetPlaySeconds() > 0 ? kTextProgressKept : kTextTryLater, kEventNewAccount);
}

void CTitleScreen::OnBackupFetched(bool ok) {
    HideNowLoading();
    GetAccountCalls().loadAccountFile();
    if (ok && GetAccountCalls().getUserId() != 0) {
        LogIn();
    } else {
        // After a failed fetch the flow continues without a backup. After a successful one that
        // gave no user id it starts from the account file again.
        StartAccountFlow(!ok);
    }
}

void CTitleScreen::ShowRetryDialog(uint32_t textId, int32_t retryEvent) {
    ShowChoiceDialog(this, GetText(kTextConnectionError), GetText(textId), GetText(kTextRetry), retryEvent,
                     GetText(kTextPlayOffline), kEventPlay);
}

void CTitleScreen::Enter() {
    if (mEntered) return;
    // Set before the link is called, so that a second call, or an event arriving meanwhile, cannot
    // enter the game twice.
    mEntered = 1;
    GetWindowLinks().enterMainGame();
    Close();
}

void CTitleScreen::HandleEvent(SEventMessage* message) {
    if (mEntered) return;
    switch (message->GetId()) {
        case kEventNewAccount:
            CreateAccount();
            break;
        case kEventRescueAccount:
            // A code confirmed on that screen restores the account: log in with it.
            SubscribeMessage(this, kChannelAccountManager, kMsgRestoredByCode, 1);
            (new CSecureAccountScreen(true))->Show();
            break;
        case kEventPlay:
            Enter();
            break;
        case kEventLogInAgain:
            LogIn();
            break;
        case kEventRestoreSave:
            DownloadOwnSave();
            break;
        case kMsgLoginDone:
            // Slot 1 holds the success flag and slot 2 the revision. The account message below has
            // them the other way round: user id first, then success.
            OnLoginResult(message->GetInt(1) != 0, message->GetInt(2));
            break;
        case kMsgSaveDownloaded:
            OnRestoreDownloaded(message->GetInt(1) != 0);
            break;
        case kMsgAccountCreated:
            OnAccountCreated(message->GetInt(1), message->GetInt(2) != 0);
            break;
        case kMsgRestoredByCode:
            LogIn();
            break;
        case kMsgBackupFetched:
            OnBackupFetched(message->GetInt(1) != 0);
            break;
        default:
            break;
    }
}
