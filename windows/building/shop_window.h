// The build shop: a panel across the bottom of the screen with four tabs. Facilities and
// decorations are cards of building types that start the placement of a new building;
// coin packs sell money for diamonds; diamond packs are sold through the platform store.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "ui/ui_scroller.h"

class CShopItemWidget;

constexpr int kShopTabCount = 4;
constexpr int32_t kShopLastTab = 4;  // asks for the tab and offset of the last shop
constexpr int kDiamondPackCount = 5;

struct SDiamondPack {
    int picture;
    uint32_t diamonds;
};
extern const int kShopTabIcons[kShopTabCount];
extern const int kCoinPackIcons[4];
extern const SDiamondPack kDiamondPacks[kDiamondPackCount];
// Card orders of the two building tabs, each ended by kBuildingTypeCount (433).
extern const int32_t kShopFacilityOrder[];
extern const int32_t kShopDecorationOrder[];

class CShopWindow : public CGameWindow {
public:
    enum ECommand : int32_t {
        kCommandClose = 0,
        kCommandFirstTab = 1,  // 1..4
        kCommandDiamondTabBox = 4,
        kCommandBuildingBase = 100,
        kCommandCoinPackBase = 900,
        kCommandDiamondPackBase = 1000,
        kCommandCoinPackConfirmBase = 1100,
        kCommandHotelLevelBox = 1300,
    };

    explicit CShopWindow(int32_t tab);
    ~CShopWindow() override;

    void SelectTab(int32_t tab);
    void FillBuildingTab(float startOffset);
    void FillCoinPackTab(float startOffset);
    void FillDiamondPackTab(float startOffset);
    void ShowStorePrices();
    void UpdateTutorialPointer();
    void ClearList();

    void Draw(float offsetX, float offsetY) override;
    void Initialize() override;
    void Release() override;
    void OnFocusGained() override { mHidden = 0; }
    void HandleEvent(SEventMessage* message) override;

    int32_t GetTab() const { return mTab; }
    int32_t GetChosenType() const { return mChosenType; }
    bool IsPurchasePending() const { return mPurchasePending != 0; }
    CUIScroller& GetList() { return mList; }
    CShopItemWidget* GetDiamondCard(int i) const { return mDiamondCards[i]; }
    // The card with the command id in the list, or null.
    CShopItemWidget* FindCard(int32_t commandId);
    const CTutorialWidget& GetPointer() const { return mPointer; }

private:
    void ChooseBuilding(int32_t type);
    void OfferCoinPack(int pack);
    void BuyCoinPack(int pack);
    void BuyDiamondPack(int pack);
    void PlaceCard(CShopItemWidget* card, int n);

    int32_t mTab;
    uint8_t mHidden = 0;
    uint8_t mPurchasePending = 0;
    uint8_t mWaitingForStore = 0;
    CUI9PartImage mPanel;
    CUI3PartImage mSelectedTab, mUnselectedTab;
    CUIImage mTabIcons[kShopTabCount];
    CUIButton mTabButtons[kShopTabCount];
    CUIScroller mList;
    CTutorialWidget mPointer;  // on the guide's card, or on the tab that shows it
    CShopItemWidget* mDiamondCards[kDiamondPackCount] = {};
    int32_t mChosenType = -1;
};

// A new shop on the tab (0 facilities, 1 decorations, 2 coin packs, 3 diamond packs, 4
// the tab and offset of the last shop), shown.
void OpenShopWindow(int32_t tab);
// The tab and scroll offset the next shop opened with tab 4 starts at.
int32_t GetLastShopTab();
float GetLastShopScrollOffset();
void ResetLastShopPosition();
