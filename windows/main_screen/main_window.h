// The in-game screen (handler id 100), at the bottom of the window stack for the whole
// game: it draws and updates the hotel, turns touches into camera moves, selections and
// building moves, shows the slide-in notices, drives the tutorial's guide steps and
// switches between the own hotel and a visited one.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "engine/event_manager.h"
#include "online/game_server.h"
#include "ui/game_window.h"
#include "windows/main_screen/info_bar.h"
#include "windows/main_screen/slide_in_notice.h"
#include "windows/main_screen/status_panel.h"
#include "windows/social/friend_status_widget.h"

class CMapObject;
class CBaseBuildingObject;

class CMainWindow : public CGameWindow {
public:
    CMainWindow();
    ~CMainWindow() override;

    void Draw(float parentX, float parentY) override;
    void Update(float dt) override;
    bool OnTouchBegan(float x, float y) override;
    bool OnTouchMoved(float x, float y) override;
    bool OnTouchEnded(float x, float y) override;
    // No caller on this platform; the main window never closes by it.
    void OnBack() override {}
    bool OnPinch(float scale, float centreX, float centreY) override;
    void OnLanguageChanged() override;
    void Initialize() override;
    void Release() override;
    void OnOpened() override;
    void OnFocusGained() override;
    void OnFocusLost() override {}
    void HandleEvent(SEventMessage* message) override;

    void Deselect();
    void SelectObject(CMapObject* object);
    void ShowInfoBar(bool on);
    void AddItemToast(int32_t itemId);
    void AddGuestToast(CMapObject* npc);
    void AddTipToast(const char* name, int32_t avatar);
    void AddToastText(const char* text);
    void EnterVisitMode(const SUserEntry& entry);
    void ExitVisitMode();

    bool IsVisiting() const { return mVisiting != 0; }
    // The lifted building and the followed guest, null when none (or gone from the map).
    CBaseBuildingObject* GetHeldBuilding() const;
    CMapObject* GetFollowedGuest() const;
    int32_t GetTargetX() const { return mTargetX; }
    int32_t GetTargetY() const { return mTargetY; }
    bool IsHeldFlipped() const { return mHeldFlip != 0; }
    bool IsTargetBlocked() const { return mBlocked != 0; }
    size_t GetNoticeCount() const { return mNotices.size(); }
    const std::list<std::unique_ptr<CStatusBarWidget>>& GetNotices() const { return mNotices; }
    CInfoWidget& GetInfoBar() { return mInfoBar; }
    CStatusWidget& GetStatusPanel() { return mStatusPanel; }
    int32_t GetLastTutorialStepShown() const { return mLastTutorialStep; }

private:
    void RecheckTarget();
    void StartGlide(int32_t cellX, int32_t cellY);
    void UpdateCamera(float dt);
    void UpdateLongPress(float dt);
    void TapAt(float x, float y);
    void TipVisitedBuilding(CBaseBuildingObject* building);
    // A notice at the end of the shown ones: one gone before if any is kept, else a new one.
    CStatusBarWidget& AddNotice();
    void RetireNotice(std::list<std::unique_ptr<CStatusBarWidget>>::iterator notice);
    void ClearNotices();
    void DrawTutorialDimming();
    void OpenTourWindow();

    uint8_t mVisiting = 0;
    uint8_t mSampleHotel = 0;
    uint8_t mTipped = 0;
    float mTouchStartX = 0, mTouchStartY = 0;
    float mLastTouchX = 0, mLastTouchY = 0;
    uint8_t mDragging = 0;
    CInfoWidget mInfoBar;
    CStatusWidget mStatusPanel;
    CFriendStatusWidget mFriendCard{this};
    // Map objects can vanish between frames: they are held by id and looked up on use.
    uint32_t mHeldId = 0;
    uint32_t mFollowedId = 0;
    uint32_t mPendingPickId = 0;
    float mLongPressTimer = 0;
    int32_t mTargetX = 0, mTargetY = 0;
    uint8_t mHeldFlip = 0;
    uint8_t mBlocked = 0;
    uint8_t mGrab = 0;
    float mCameraTimer = 0;
    uint8_t mGlide = 0;
    float mGlideX = 0, mGlideY = 0;
    std::list<std::unique_ptr<CStatusBarWidget>> mNotices;  // oldest first
    // Notices gone, kept with their text room for the next ones (list entries and all).
    std::list<std::unique_ptr<CStatusBarWidget>> mSpareNotices;
    int32_t mLastTutorialStep = 8;  // 8: none shown yet
    uint32_t mVisitedOwnerId = 0;
};

// The main window on screen, or null on the title screen. The game's scene switch sets
// it; a main window that is deleted by other means clears it itself.
CMainWindow* GetMainWindow();
void SetMainWindow(CMainWindow* window);
