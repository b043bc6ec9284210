// Using items on a building: chooses how many of each owned item to use and hands the
// choice to the result window.
#pragma once

#include <memory>
#include <vector>

#include "ui/game_window.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"
#include "windows/building/use_item_result_window.h"
#include "windows/shared/item_rows.h"

class CBaseBuildingObject;

class CUseItemWindow : public CGameWindow {
public:
    explicit CUseItemWindow(CBaseBuildingObject* building);
    ~CUseItemWindow() override;

    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    const ItemCounts& GetCounts() const { return mCounts; }
    const CItemUseWidget* GetRow(int item) const;
    const CUIButton* GetUseButton() const { return mUse; }

private:
    void Choose(int item);

    CBaseBuildingObject* mBuilding;
    ItemCounts mCounts{};
    CUI9PartImage mPanel;
    CUIScroller mList{true};
    std::vector<std::unique_ptr<CItemUseWidget>> mRows;
    CUIWidget* mPointer = nullptr;
    CUIButton* mUse = nullptr;
};

void OpenUseItemWindow(CBaseBuildingObject* building);
