// Buying the next expansion of an upper floor of the hotel.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

class CMapObject;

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
// The info bar's button on the reception piece of an upper floor opens its expansion.
void OpenUpgradeFloorWindow();
