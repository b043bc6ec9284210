// Sells the next level of a building: its figures now and at the next level, the price
// and the upgrade time. For the reception it sells the next hotel level (the expansion of
// the floor). A money shortfall is paid with diamonds; without a free builder the soonest
// running construction can be finished with diamonds first.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "windows/shared/main_window_messages.h"

class CBaseBuildingObject;
class CMapObject;
class CUIButton;

class CUpgradeWindow : public CGameWindow {
public:
    enum ECommand : int32_t {
        kCommandClose = 0,
        kCommandBuy = 1,
        kCommandPayDiamonds = 2,
        kCommandOpenShop = 3,
        kCommandFinishTarget = 4,
    };

    explicit CUpgradeWindow(CBaseBuildingObject* building);
    ~CUpgradeWindow() override;

    void SetRow(int row, const char* name, const char* now, const char* next, float extraY);
    void AddPriceButton(const char* text, float extraY);
    // Upgrades when a builder is free (the hotel expansion needs none), else offers to
    // finish the soonest running construction with diamonds.
    void CheckBuilder();
    void DoUpgrade();
    // Money price of the upgrade or of the hotel expansion.
    uint32_t GetCost();

    void Draw(float offsetX, float offsetY) override;
    void Update(float dt) override;
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    CUITextLabel& GetRowLabel(int row, int column) { return mRows[row][column]; }
    CUITextLabel& GetTimeLabel() { return mTimeLabel; }
    CUIButton* GetPriceButton() const { return mPriceButton; }
    const CTutorialWidget& GetPointer() const { return mPointer; }
    CMapObject* GetPreview() const { return mPreview; }
    CBaseBuildingObject* GetFinishTarget();

private:
    void AddPointer();
    CBaseBuildingObject* LiveBuilding();
    bool IsHotelExpansion();

    CMapObject* mPreview = nullptr;
    CBaseBuildingObject* mBuilding;
    uint32_t mBuildingId;
    CBaseBuildingObject* mFinishTarget = nullptr;
    uint32_t mFinishTargetId = 0;
    CUITextLabel mTitle;
    CUIImage mCloseImage;
    CUIImage mArrows[2];
    CUI9PartImage mPanel;
    CUI3PartImage mPriceImage;
    CUIImage mTimeIcon;
    CUITextLabel mTimeLabel;
    CUITextLabel mRows[4][3];
    CUIButton* mPriceButton = nullptr;
    CTutorialWidget mPointer;  // on the price button while the tutorial or a guide asks for this upgrade
    uint8_t mExpanded = 0;
};

// Opens the upgrade of a building (the info bar's upgrade button; for the reception of
// the ground floor it sells the hotel level).
void OpenUpgradeWindow(CBaseBuildingObject* building);
