// A card of the build shop: a building type with a live preview, its build time or appeal,
// its price and the hotel level it needs (the two alternate), or a coin or diamond pack.
// Also the card of a stored building in the inventory window.
#pragma once

#include <cstdint>
#include <string>

#include "ui/text_label.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"

class CBaseBuildingObject;
class CMapObject;
struct SBuildingDef;

constexpr float kShopCardWidth = 210, kShopCardHeight = 200;
constexpr float kShopBlinkSeconds = 5;

// Shows a card's name: the larger font for a name of up to 12 characters, else the
// smaller one, and smaller still while the name is wider than the card.
void ShowShopCardName(CUITextLabel* label, const char* name);

class CShopItemWidget : public CUIButton {
public:
    explicit CShopItemWidget(const SBuildingDef* definition);
    CShopItemWidget();
    ~CShopItemWidget() override;

    // False when the type has no level-0 row.
    bool SetupBuilding(int32_t commandId);
    bool SetupPack(int32_t commandId, int pictureSprite, const char* name, const char* priceText);
    void SetupStoredBuilding(int32_t commandId, const CBaseBuildingObject* building);
    void SetPriceText(const char* text, uint32_t fontSizeId);

    void Draw(float parentX, float parentY) override;
    void Update(float dt) override;
    void OnEnterView() override;
    void OnLeaveView() override;
    void FillEventMessage(SEventMessage* message) override;

    int32_t GetCardCommand() const { return mCardCommand; }
    bool IsLocked() const { return mLocked != 0; }
    bool IsShowingInfo() const { return mInfoShown != 0; }
    CMapObject* GetPreview() const { return mPreview; }
    CUITextLabel& GetNameLabel() { return mNameLabel; }
    CUITextLabel& GetInfoLabel() { return mInfoLabel; }
    CUITextLabel& GetLevelLabel() { return mLevelLabel; }
    CUITextLabel& GetPriceLabel() { return mPriceLabel; }

private:
    void SetupCard(int32_t commandId);
    void SetupName(const char* name);
    void SetupPrice(const char* text);
    void ShowSide(bool info, float alpha);
    void SetLockedLook(bool locked);

    const SBuildingDef* mDefinition;
    CMapObject* mPreview = nullptr;
    CUIImage mBackground;
    CUIImage mPicture;
    CUITextLabel mNameLabel;
    CUIImage mInfoIcon;
    CUITextLabel mInfoLabel;
    CUITextLabel mLevelLabel;
    CUIImage mPriceFrame;
    CUITextLabel mPriceLabel;
    uint8_t mLocked = 0;
    uint8_t mBlinking = 0;
    uint8_t mInfoShown = 1;
    uint8_t mNameSet = 0;
    uint8_t mHasInfo = 0;
    int32_t mHotelLevelSeen = 0;
    int32_t mRequiredLevel = 0;
    float mBlinkTimer = kShopBlinkSeconds;
    std::string mName;
    int32_t mCardCommand = 0;
};
