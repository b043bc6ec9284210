// The result of using items on a building: spends the chosen items, works out the gains,
// reveals them and writes them into the building's bonuses.
#pragma once

#include <array>
#include <cstdint>

#include "gamedata/item_stock.h"
#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

class CBaseBuildingObject;
class CMapObject;

using ItemCounts = std::array<uint32_t, kItemKindCount>;

// 0 good, 1 great, 2 neutral (only boost items used).
struct SItemUseGains {
    uint32_t capacity = 0, appeal = 0, price = 0;
    int rating = 2;
    uint32_t spent = 0;  // units taken from the stock
};

// Spends the chosen items on the building (taken from the stock and counted on the
// building) and returns the gains; nothing is spent once the player owns fewer of a
// kind than chosen. The bonuses are not written.
SItemUseGains SpendItemsOnBuilding(CBaseBuildingObject* building, const ItemCounts& counts);
class CUseItemResultWindow : public CGameWindow {
public:
    CUseItemResultWindow(int32_t buildingType, const ItemCounts& counts, CBaseBuildingObject* building);
    ~CUseItemResultWindow() override;

    void Initialize() override;
    void Release() override;
    void OnOpened() override;
    void OnBack() override;
    void Update(float dt) override;
    void Draw(float offsetX, float offsetY) override;
    void HandleEvent(SEventMessage* message) override;

    const SItemUseGains& GetGains() const { return mGains; }
    CMapObject* GetPreview() const { return mPreview; }
    float GetRevealTime() const { return mReveal; }
    // Row 0 coin capacity, 1 appeal, 2 guest price.
    const CUITextLabel& GetNewValue(int row) const { return mValues[row][2]; }
    const CUITextLabel& GetPlaceholder(int row) const { return mPlaceholders[row]; }
    const CUITextLabel& GetRating() const { return mRating; }
    // How far a changed new value is lifted by its bounce now (0 at rest).
    float GetBounceLift(int row) const;

private:
    void FinishReveal();
    void ShowStat(int row, float alpha);
    void UpdateBounces(float dt);

    int32_t mType;
    ItemCounts mCounts;
    CBaseBuildingObject* mBuilding;
    CMapObject* mPreview = nullptr;
    SItemUseGains mGains;
    CUI9PartImage mPanel;
    CUITextLabel mTitle;
    CUITextLabel mValues[3][3];  // caption, current, new
    CUITextLabel mPlaceholders[3];
    CUITextLabel mRating;
    CUIImage mIcon;
    float mReveal = 5.5f;
    uint8_t mChanged[3] = {0, 0, 0};
    // A changed value bounces once when it becomes final: time left of its bounce, and
    // whether it has bounced, and where its label rests.
    float mBounce[3] = {0, 0, 0};
    bool mBounced[3] = {false, false, false};
    float mValueY[3] = {0, 0, 0};
};
