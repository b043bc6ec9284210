// The item shop: every item the stock offers with its stock, price, the buildings that
// use it and how many the player owns; buys one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/item_stock.h"
#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"
#include "windows/shared/item_rows.h"

class CBuyItemWindow : public CGameWindow {
public:
    CBuyItemWindow();
    ~CBuyItemWindow() override;

    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;
    void SelectItem(int item);

    int GetSelectedItem() const { return mSelected; }
    // Null for a number out of range and for an item that had no offer when the window was laid
    // out.
    const CItemUseWidget* GetRow(int item) const {
        return item >= 0 && item < kItemKindCount ? mRows[item].get() : nullptr;
    }
    const CUIButton* GetBuyButton() const { return mBuy; }
    const CUITextLabel& GetBuyLabel() const { return mBuyLabel; }
    const CUITextLabel& GetDescription() const { return mDescription; }
    const CUITextLabel& GetCountLabel() const { return mCount; }
    size_t GetBuildingNameCount() const { return mBuildingNames.size(); }
    const CUIWidget* GetTutorialPointer() const { return mPointer; }

private:
    // Creates or replaces the row of one item at height y in the list.
    void MakeRow(int item, float y);
    void CheckDiamondsAndBuy();
    void Buy();

    CUI9PartImage mListPanel, mInfoPanel, mCountPanel;
    CUITextLabel mDescription, mCount, mBuyLabel;
    CUIScroller mNames{true};
    CUIScroller mList{true};
    // Owns the labels shown in mNames; SelectItem replaces them with each new selection.
    std::vector<std::unique_ptr<CUITextLabel>> mBuildingNames;
    // Indexed by item number, with empty entries for items without an offer.
    std::unique_ptr<CItemUseWidget> mRows[kItemKindCount];
    CUIButton* mBuy = nullptr;
    // Starts inside the list and moves to the window once the tutorial item is selected. Null
    // outside the tutorial step.
    CUIWidget* mPointer = nullptr;
    // The item that buy and pay commands act on, or kNoItem before the first selection.
    int mSelected = kNoItem;
};

void OpenBuyItemWindow();
