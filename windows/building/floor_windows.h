// The windows around the floors of the hotel: buying a new floor (from a hotel-level
// milestone of the quest window), buying the next expansion of an upper floor, and the
// report of a finished hotel expansion.
#pragma once

#include <cstdint>

#include "text/text_label.h"
#include "ui/game_window.h"
#include "ui/ui_color_image.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

class CMapObject;
class CQuestDetailWidget;
class CUIButton;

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

class CUpgradeFloorWindow : public CGameWindow {
public:
    enum ECommand : int32_t {
        kCommandClose = 0,
        kCommandExpand = 1,
        kCommandPayDiamonds = 2,
        kCommandOpenShop = 3,
    };

    CUpgradeFloorWindow();
    ~CUpgradeFloorWindow() override;

    void SetRow(const char* name, const char* now, const char* next, float extraY);
    void AddPriceButton(const char* text, float extraY);
    void Expand();
    // The next expansion of the floor on screen.
    uint32_t GetPrice() const;

    void Draw(float offsetX, float offsetY) override;
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    CUITextLabel& GetRowLabel(int column) { return mRow[column]; }

private:
    CMapObject* mPreview = nullptr;
    CUITextLabel mTitle;
    CUIImage mCloseImage;
    CUIImage mArrow;
    CUI9PartImage mPanel;
    CUI3PartImage mPriceImage;
    CUITextLabel mRow[3];
    uint8_t mExpanded = 0;
};

class CExpandMapResultWindow : public CGameWindow {
public:
    explicit CExpandMapResultWindow(int32_t hotelLevel);
    ~CExpandMapResultWindow() override = default;

    void Initialize() override;
    // Any message closes the report.
    void HandleEvent(SEventMessage* message) override;

    CUITextLabel& GetSizeLabel() { return mSizeLabel; }
    CUITextLabel& GetLevelLabel() { return mLevelLabel; }

private:
    CUI9PartImage mPanel;
    CUITextLabel mSizeLabel, mLevelLabel;
    int32_t mHotelLevel;
};

// Shows the report of a hotel expansion that reached the hotel level.
void OpenExpandMapResult(int32_t hotelLevel);
// The quest window's milestone row opens the floor purchase; the info bar's button on the
// reception piece of an upper floor opens its expansion.
void OpenBuildFloorWindow(CQuestDetailWidget* questRow);
void OpenUpgradeFloorWindow();
