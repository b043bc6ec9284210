// Buying a new floor of the hotel, from a hotel-level milestone of the quest window.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_color_image.h"
#include "ui/ui_part_images.h"

class CMapObject;
class CQuestDetailWidget;

class CBuildFloorWindow : public CGameWindow {
public:
    enum ECommand : int32_t {
        kCommandBuild = 0,
        kCommandClose = 1,
        kCommandPayDiamonds = 2,
        kCommandOpenShop = 3,
    };

    // row: the milestone row whose number is the index of the floor to add; null sells
    // nothing.
    explicit CBuildFloorWindow(CQuestDetailWidget* questRow);
    ~CBuildFloorWindow() override;

    void BuildFloor();
    uint32_t GetPrice() const;
    int32_t GetMilestone() const { return mMilestone; }

    void Draw(float offsetX, float offsetY) override;
    void Initialize() override;
    void Release() override;
    void OnOpened() override {}
    void HandleEvent(SEventMessage* message) override;

    CUITextLabel& GetPriceLabel() { return mPriceLabel; }

private:
    CQuestDetailWidget* mQuestRow;
    int32_t mMilestone;
    CUIColorImage mDimmer;
    CUI9PartImage mUpperPanel;
    CUITextLabel mMessage;
    CUI9PartImage mLowerPanel;
    CUITextLabel mPriceLabel;
    CMapObject* mPreview = nullptr;
};
// The quest window's milestone row opens the floor purchase.
void OpenBuildFloorWindow(CQuestDetailWidget* questRow);
