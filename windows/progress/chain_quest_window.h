// The chain quest: eight paid stages, each raising the world's chain-quest stage and
// granting items. The window offers the next stage for coins, topping up a shortfall
// with diamonds.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_color_image.h"
#include "ui/ui_part_images.h"
#include "windows/shared/guest_figure.h"

constexpr int kChainQuestStageCount = 8;
constexpr uint32_t kChainQuestGuestType = 21;

struct SChainQuestStage {
    uint32_t price;      // coins
    int32_t rewardItem;  // 25 = none
    uint32_t rewardCount;
};
// The stage is taken modulo 8.
const SChainQuestStage& GetChainQuestStageRow(uint32_t stage);

class CChainQuestWindow : public CGameWindow {
public:
    explicit CChainQuestWindow(uint32_t stage);
    ~CChainQuestWindow() override = default;

    void Initialize() override;
    void Release() override;
    void Draw(float offsetX, float offsetY) override;
    void HandleEvent(SEventMessage* message) override;

    uint32_t GetStage() const { return mStage; }
    const CUITextLabel& GetPriceCaption() const { return mPriceCaption; }
    const CUITextLabel& GetRewardLabel() const { return mReward; }
    const CGuestFigure& GetFigure() const { return mFigure; }

private:
    uint32_t Price() const { return GetChainQuestStageRow(mStage).price; }
    void Buy();

    uint32_t mStage;
    CUIColorImage mBackdrop;
    CUI9PartImage mPanel, mRewardPanel;
    CUITextLabel mText, mPriceCaption, mReward;
    CUI3PartImage mPriceLook;
    CGuestFigure mFigure;
};

// Opens the window on the world's current stage.
void OpenChainQuestWindow();
