// One of the 19 investments: the start view sells it for money; the reward view, after
// it was claimed, shows the guest type it brought and, for most, an item.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_color_image.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "windows/shared/guest_figure.h"

struct SInvestmentRow {
    uint32_t nameText;
    uint32_t descriptionText;
    uint32_t cost;       // money
    int32_t rewardItem;  // 25 = none
    int32_t figureType;
    int32_t companionType;  // -1: only the companion the figure's own type brings
};
// The box of the description (start view) and of the new guest types (reward view),
// right of the figures.
constexpr float kInvestmentTextWidth = 400, kInvestmentTextHeight = 130;

// The index is taken modulo 19.
const SInvestmentRow& GetInvestmentRow(int index);
const char* GetInvestmentName(int index);

class CInvestmentWindow : public CGameWindow {
public:
    explicit CInvestmentWindow(int index);
    ~CInvestmentWindow() override = default;

    void SetRewardView(bool rewardView) { mRewardView = rewardView ? 1 : 0; }
    void Initialize() override;
    void Release() override;
    void Draw(float offsetX, float offsetY) override;
    void HandleEvent(SEventMessage* message) override;

    int GetIndex() const { return mIndex; }
    const CUITextLabel& GetDescription() const { return mDescription; }
    const CGuestFigure& GetFigure() const { return mFigure; }

private:
    void Start();

    int mIndex;
    uint8_t mRewardView = 0;
    int32_t mRewardItem = 25;
    CUIColorImage mDimmer;
    CUI9PartImage mPanel, mItemPanel;
    CUITextLabel mDescription, mCost, mItemLabel;
    CUIImage mItemIcon;
    CGuestFigure mFigure;
};

void OpenInvestmentWindow(int index, bool rewardView);
