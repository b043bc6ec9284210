// The stored buildings as cards in a strip along the bottom of the screen, more storage
// for sale, and the hand-over of a chosen building to the placement window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_button.h"
#include "ui/ui_color_image.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"

// One stored building: a framed card with its name.
class CStoredBuildingCard : public CUIButton {
public:
    static constexpr float kWidth = 180, kHeight = 195;
    CStoredBuildingCard(int32_t commandId, int buildingType);
    ~CStoredBuildingCard() override = default;

    const CUITextLabel& GetName() const { return mName; }

private:
    CUI9PartImage mFace;
    CUITextLabel mName;
};

class CInventoryWindow : public CGameWindow {
public:
    CInventoryWindow();
    ~CInventoryWindow() override;

    void Initialize() override;
    void Release() override;
    void Draw(float offsetX, float offsetY) override;
    void HandleEvent(SEventMessage* message) override;

    int GetChosenSlot() const { return mChosen; }
    const CUITextLabel& GetFreeSlotLabel() const { return mFreeSlots; }
    const CUIButton* GetExpandButton() const { return mExpand; }
    const std::vector<std::unique_ptr<CStoredBuildingCard>>& GetCards() const { return mCards; }

private:
    void Refresh();
    void BuildCards();
    void Expand();

    CUITextLabel mFreeSlots, mExpandCaption;
    CUI9PartImage mPanel;
    CUI3PartImage mExpandLook;
    CUIScroller mList{false};
    CUIColorImage mSpacer;
    std::vector<std::unique_ptr<CStoredBuildingCard>> mCards;
    CUIButton* mExpand = nullptr;
    int mChosen = -1;
    uint8_t mHidden = 0;  // a placement has started
};

void OpenInventoryWindow();
