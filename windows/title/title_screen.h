// The title screen: the hotel behind a menu, and the account flow that decides on its
// first update whether the player logs in, restores the cloud save, gets a new
// account or simply starts. It ends in the window link that enters the main game.
#pragma once

#include <cstdint>

#include "ui/game_window.h"

class CUIButton;

class CTitleScreen : public CGameWindow {
public:
    CTitleScreen();
    ~CTitleScreen() override = default;

    void Draw(float parentX, float parentY) override;
    void Update(float dt) override;
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    void StartAccountFlow(bool skipBackup);
    void LogIn();
    void OnLoginResult(bool ok, uint32_t serverDtime);
    void OnRestoreDownloaded(bool ok);

    bool AreStartButtonsShown() const { return mNewGameButton != nullptr; }

private:
    void CreateAccount();
    void DownloadOwnSave();
    void OnAccountCreated(uint32_t userId, bool ok);
    void OnBackupFetched(bool ok);
    void ShowStartButtons();
    void ShowRetryDialog(uint32_t textId, int32_t retryEvent);
    void Enter();

    uint8_t mFlowStarted = 0;
    uint8_t mEntered = 0;
    uint32_t mServerDtime = 0;  // of the last login, the revision a restore brings
    CUIButton* mNewGameButton = nullptr;
    CUIButton* mRestoreButton = nullptr;
};
