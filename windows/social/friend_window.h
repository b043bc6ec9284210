// The players the player follows, the followers, and a search by id or by name; every
// listed player can be visited and followed or unfollowed. Both follow lists start
// with the sample hotel shipped with the game.
#pragma once

#include <vector>

#include "online/game_server.h"
#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"

class CUIButton;
class CUserInfoWidget;

enum EFriendTab : int { kFriendTabFollowing = 0, kFriendTabFollowers, kFriendTabSearchId, kFriendTabSearchName };

class CFriendWindow : public CGameWindow {
public:
    CFriendWindow();
    ~CFriendWindow() override;

    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    void ShowList(int tab);
    void Search();
    void OnSearchResult(bool ok);
    void OnFollowList(bool ok);
    void OnFollowResult(bool ok);
    void OnUnfollowResult(bool ok);
    void OnVisitDownloaded(bool ok);

    int GetTab() const { return mTab; }
    const std::vector<CUserInfoWidget*>& GetRows() const { return mRows; }
    const SUserEntry& GetChosenPlayer() const { return mChosen; }
    char* GetEntryBuffer() { return mEntry; }
    const CUITextLabel& GetOwnIdLabel() const { return mOwnId; }
    const CTutorialWidget& GetPointer() const { return mPointer; }

private:
    void DeleteRows();
    void AddFriendRow(const SUserEntry& entry, float y);
    // The row of a press, when it is still one of this list's rows.
    CUserInfoWidget* RowOf(const SEventMessage* message) const;

    CUI9PartImage mPanel;
    CUIScroller mList{true};
    CUI3PartImage mTabFace, mTabFaceSelected;
    CUIButton* mTabs[4] = {};
    CUITextLabel mTabLabels[4];
    CUITextLabel mStatus, mOwnId;
    int mTab = 0, mPreviousTab = 0;
    uint8_t mSearchById = 0;
    char mEntry[64] = {};
    SUserEntry mChosen{};
    CUserInfoWidget* mFollowRow = nullptr;
    std::vector<CUserInfoWidget*> mRows;
    CTutorialWidget mPointer;  // on the sample hotel row during the visiting step
};

void OpenFriendWindow();
