// Merges two neighbouring buildings into one larger one: shows both, the result with its
// level-0 figures and the share of their extra figures that carries over, and sells the
// merge for money (diamonds cover a shortfall). The new building stands finished at once.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

class CBaseBuildingObject;
class CMapObject;

// Figures above the level-4 rows that two merged buildings pass on, by half.
struct SCarriedBonuses {
    uint32_t capacity = 0, appeal = 0, price = 0;
};
SCarriedBonuses ComputeCarriedBonuses(const CBaseBuildingObject* first, const CBaseBuildingObject* partner);

class CCombineWindow : public CGameWindow {
public:
    enum ECommand : int32_t {
        kCommandClose = 0,
        kCommandCombine = 1,
        kCommandPayDiamonds = 2,
        kCommandOpenShop = 3,
    };
    static constexpr float kFadeSeconds = 0.5f;

    CCombineWindow();
    ~CCombineWindow() override;

    // Keeps both buildings (the floor's) and makes the previews of the first, the partner
    // and the result; false as soon as one cannot be made.
    bool SetBuildings(CBaseBuildingObject* building, CBaseBuildingObject* partner, int32_t resultType);
    // Replaces the two buildings on their floor by the finished result and charges its price.
    void Combine();
    // The result's level-0 money price; kMissingLevelPrice without a result or row.
    uint32_t GetCost() const;

    void Draw(float offsetX, float offsetY) override;
    void Update(float dt) override;
    void Initialize() override;
    void Release() override;
    void HandleEvent(SEventMessage* message) override;

    bool IsCombined() const { return mCombined != 0; }
    float GetFadeTimer() const { return mFadeTimer; }
    CMapObject* GetPreview(int i) const { return mPreviews[i]; }
    CUITextLabel& GetRowValue(int row) { return mRows[row * 2 + 1]; }
    CUITextLabel* GetCostLabel() const { return mCostLabel; }

private:
    // Null for a building that has left the map.
    CBaseBuildingObject* LiveFirst();
    CBaseBuildingObject* LivePartner();
    void AddCombineButton();

    CUI9PartImage mLeftPanel, mRightPanel;
    CUIRotationImage mArrow;
    CUITextLabel mTitle, mResultName;
    CUI3PartImage mButtonFace;
    CUITextLabel mRows[6];
    CUITextLabel mPlus;
    CBaseBuildingObject* mFirst = nullptr;
    CBaseBuildingObject* mPartner = nullptr;
    uint32_t mFirstId = 0, mPartnerId = 0;
    CMapObject* mPreviews[3] = {nullptr, nullptr, nullptr};
    CUITextLabel* mCostLabel = nullptr;
    uint8_t mCombined = 0;
    float mFadeTimer = kFadeSeconds;
};
