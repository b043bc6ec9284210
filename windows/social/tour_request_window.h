// The players whose tours visited this hotel, as the game server last fetched them;
// one press pays for all of them at once.
#pragma once

#include <memory>
#include <vector>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"

class CUserInfoWidget;

// 10 coins a visitor, at most 1000 for one collection.
uint32_t TourVisitorCoins(size_t visitors);

class CTourRequestWindow : public CGameWindow {
public:
    CTourRequestWindow();
    ~CTourRequestWindow() override;

    void Initialize() override;
    void Release() override;
    void Update(float dt) override;
    void HandleEvent(SEventMessage* message) override;

    const std::vector<CUserInfoWidget*>& GetRows() const { return mRows; }
    const CUITextLabel* GetRewardLabel() const { return mReward.get(); }

private:
    void DeleteRows();
    void Collect(const CUserInfoWidget* row);

    CUITextLabel mTitle;
    CUI9PartImage mPanel;
    CUIScroller mList{true};
    std::vector<CUserInfoWidget*> mRows;
    std::unique_ptr<CUITextLabel> mReward;
    float mRewardAlpha = 0.0f;
};

void OpenTourRequestWindow();
