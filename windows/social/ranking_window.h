// The best players of the player's language by coins or by appeal, the player's own
// position, and a visit to any listed player's hotel.
#pragma once

#include <vector>

#include "online/game_server.h"
#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"

class CUIButton;
class CUserInfoWidget;

class CRankingWindow : public CGameWindow {
public:
    CRankingWindow();
    ~CRankingWindow() override;

    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    void RequestRanking(bool byCoin);
    void ShowRanking(bool byCoin);
    void OnVisitDownloaded(bool ok);

    const std::vector<CUserInfoWidget*>& GetRows() const { return mRows; }
    const CUIScroller& GetList() const { return mList; }
    const CUITextLabel& GetStatusLabel() const { return mStatus; }
    const CUIImage& GetToggleIcon() const { return mToggleIcon; }
    CUIButton* GetToggleButton() const { return mToggle; }
    const SUserEntry& GetChosenPlayer() const { return mChosen; }

private:
    void DeleteRows();

    CUIButton* mToggle = nullptr;  // owned by the base; null offline
    CUI3PartImage mToggleFace;
    CUIImage mToggleIcon;
    CUI9PartImage mPanel;
    CUIScroller mList{true};
    CUITextLabel mStatus;
    std::vector<CUserInfoWidget*> mRows;
    SUserEntry mChosen{};
};

// Opens the ranking window (info bar).
void OpenRankingWindow();
// Process-wide view state: 1 = by coins. Survives the window, not the run.
bool IsRankingByCoins();
float GetRankingScrollOffset();
void ResetRankingViewState();
