/*
 * Builds a card in two steps: a Setup call fills in labels, icons and the lock state, then
 * entering the view adds the costly parts, the live preview and the name text. Leaving the view
 * drops both again for a building card, so they exist only while it can be seen. The price parts
 * and a pack's picture and name are child widgets, while a building card's preview, name, info and
 * level are drawn by hand in Draw. Update fades between the info and level sides and lifts the
 * lock once the hotel level is high enough.
 */
#include "windows/building/shop_item_widget.h"

#include <algorithm>

#include "engine/event_message.h"
#include "engine/utf8.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_levels.h"
#include "gamedata/player_profile.h"
#include "text/fonts.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_preview.h"
#include "world/base_building.h"
#include "world/world_manager.h"

namespace {

constexpr int kBackgroundSprite = 29, kPriceFrameSprite = 61, kAppealIconSprite = 37, kTimeIconSprite = 77;
constexpr float kPressedOffset = 2.0f;  // the button's default
constexpr int kShortNameCharacters = 12;
constexpr float kNameRoom = kShopCardWidth - 20;  // inside the card's rim

struct SCardPreview {
    float dx, dy, scale;
};

// The offsets are added to the point (105, 130) of the card in Draw. Type 21, for instance, is
// drawn at (105, 150) at scale 0.6, and a type not listed at (105, 130).
SCardPreview GetCardPreview(int32_t type) {
    switch (type) {
        case 1:
        case 2:
        case 91:
        case 92:
        case 93:
        case 94:
            return {10, 25, 0.5f};
        case 21:
        case 23:
        case 44:
        case 55:
        case 66:
        case 67:
        case 68:
        case 124:
        case 131:
        case 132:
        case 133:
            return {0, 20, 0.6f};
        case 130:
        case 191:
            return {0, 0, 0.45f};
        default:
            return {0, 0, 0.6f};
    }
}

void SetCreamLabel(CUITextLabel* label, uint32_t font, float x, float y) {
    label->SetFont(font);
    label->SetColor(255, 255, 208, 255);
    label->SetPosition(x, y);
}

}  // namespace

void ShowShopCardName(CUITextLabel* label, const char* name) {
    label->SetFont(Utf8Length(name) <= kShortNameCharacters ? 5 : 8);
    label->SetText(name);
    // Counting characters suits letters; a name in wide characters (CJK, or a long word
    // in Cyrillic) can still be wider than the card, and steps down to the smaller fonts.
    for (uint32_t smaller : {8u, 9u}) {
        // Each pass measures with the current font and changes it only for one of a smaller point
        // size. A name that starts in font 8 is left alone by the first pass and can step down to
        // font 9 in the second.
        float w = 0, h = 0;
        label->MeasureText(&w, &h);
        if (w <= kNameRoom) return;
        if (GetFontPointSize(smaller) < GetFontPointSize(label->GetFont())) label->SetFont(smaller);
    }
}

CShopItemWidget::CShopItemWidget(const SBuildingDef* definition) : CUIButton(0), mDefinition(definition) {}
CShopItemWidget::CShopItemWidget() : CUIButton(0), mDefinition(nullptr) {}

// A card can be deleted while still in view, when OnLeaveView has not freed the preview.
CShopItemWidget::~CShopItemWidget() { DestroyPreview(&mPreview); }

void CShopItemWidget::FillEventMessage(SEventMessage* message) {
    CUIButton::FillEventMessage(message);
    // Cards are built with button id 0, so the inherited message is overwritten with the card's
    // own command, which the window reads from int 0.
    message->SetInt(0, static_cast<uint32_t>(mCardCommand));
}

void CShopItemWidget::SetupCard(int32_t commandId) {
    mBackground.SetImage(kBackgroundSprite);
    mBackground.SetSize(kShopCardWidth, kShopCardHeight);
    SetImages(&mBackground, &mBackground);
    SetSize(kShopCardWidth, kShopCardHeight);
    mCardCommand = commandId;
}

// Stores the text but does not show it: the label is filled by ShowShopCardName later. A null name
// becomes empty, which OnEnterView skips.
void CShopItemWidget::SetupName(const char* name) {
    mName = name ? name : "";
    mNameLabel.SetAlignment(kAlignCenterMiddle);
    mNameLabel.SetEffect(1, 2, 3);
    mNameLabel.SetColor(255, 255, 208, 255);
    mNameLabel.SetPosition(105, 20);
}

void CShopItemWidget::SetupPrice(const char* text) {
    mPriceFrame.SetImage(kPriceFrameSprite);
    mPriceFrame.SetPosition(20, 138);
    mPriceFrame.SetSize(170, 46);
    AddChild(&mPriceFrame);
    mPriceLabel.SetEffect(1, 1, 1);
    mPriceLabel.SetFont(6);
    mPriceLabel.SetAlignment(kAlignCenterMiddle);
    mPriceLabel.SetPosition(105, 160);
    mPriceLabel.SetText(text);
    AddChild(&mPriceLabel);
}

// Halves the brightness of images and text alike. The level label also gets alpha 0, because the
// info side is shown first and ShowSide fades the level in.
void CShopItemWidget::SetLockedLook(bool locked) {
    const float v = locked ? 0.5f : 1.0f;
    mBackground.SetColor(v, v, v, 1);
    mInfoIcon.SetColor(v, v, v, 1);
    mPriceFrame.SetColor(v, v, v, 1);
    const uint8_t c = locked ? 128 : 255;
    mNameLabel.SetColor(c, c, c, 255);
    mInfoLabel.SetColor(c, c, c, 255);
    mPriceLabel.SetColor(c, c, c, 255);
    if (locked) mLevelLabel.SetColor(c, c, c, 0);
}

// On failure the card is left partly set up, without its price parts. Without a definition it has
// no name either.
bool CShopItemWidget::SetupBuilding(int32_t commandId) {
    SetupCard(commandId);
    if (!mDefinition) return false;
    const int32_t type = mDefinition->type;
    SetupName(GetBuildingName(static_cast<uint32_t>(type)));
    const SBuildingLevelRow* row = GetBuildingLevelRow(type, 0);
    if (!row) return false;

    mHasInfo = 1;
    // A type with facility 0 shows its appeal; others show how long they take to build.
    if (mDefinition->facility == 0) {
        mInfoIcon.SetImage(kAppealIconSprite);
        mInfoIcon.SetPosition(20, 110);
        mInfoLabel.SetText(FormatLocalText("%d", {static_cast<int32_t>(row->appeal)}).c_str());
        SetCreamLabel(&mInfoLabel, 9, 55, 112);
    } else {
        mInfoIcon.SetImage(kTimeIconSprite);
        mInfoIcon.SetPosition(20, 105);
        mInfoLabel.SetText(FormatBuildMinutes(row->minutes).c_str());
        SetCreamLabel(&mInfoLabel, 9, 50, 112);
    }
    mInfoLabel.SetEffect(1, 1, 1);

    const uint32_t price = GetBuildingBuyPrice(type);
    // Money equal to the price counts as enough; the \c1 prefix is added only below it.
    SetupPrice(FormatLocalText(GetMoney() < price ? "\\c1%d\\m" : "%d\\m", {price}).c_str());

    mHotelLevelSeen = GetHotelLevel();
    mRequiredLevel = row->hotelLevel;
    mLocked = 0;
    // Hotel levels count from zero, so a stored 9 is shown as level 10.
    mLevelLabel.SetText(FormatLocalText("Lv. %2d", {row->hotelLevel + 1}).c_str());
    mLevelLabel.SetEffect(1, 1, 1);
    mLevelLabel.SetPosition(26, 112);
    mLevelLabel.SetColor(255, 255, 208, 0);
    mLevelLabel.SetEffectColor(0, 0, 0, 0);
    mLevelLabel.SetFont(9);
    mBlinking = 1;
    if (mHotelLevelSeen < mRequiredLevel) {
        mLocked = 1;
        SetLockedLook(true);
    }
    return true;
}

bool CShopItemWidget::SetupPack(int32_t commandId, int pictureSprite, const char* name, const char* priceText) {
    SetupCard(commandId);
    mPicture.SetImage(pictureSprite);
    const float w = mPicture.GetWidth(), h = mPicture.GetHeight();
    float s = 1.0f;
    // The picture shrinks to fit 168 by 108 and is never enlarged; the checks avoid dividing by
    // zero. A 336 by 108 picture gets s = 0.5, so it is 168 by 54 at (21, 58).
    if (h > 0) s = std::min(s, 108 / h);
    if (w > 0) s = std::min(s, 168 / w);
    mPicture.SetSize(s * w, s * h);
    mPicture.SetPosition((kShopCardWidth - s * w) / 2, (kShopCardHeight - s * h) / 2 - 15);
    AddChild(&mPicture);
    if (name) {
        SetupName(name);
        ShowShopCardName(&mNameLabel, mName.c_str());
        // With the flag set, OnEnterView leaves the name alone.
        mNameSet = 1;
        AddChild(&mNameLabel);
    }
    SetupPrice(priceText);
    return true;
}

// Reuses the shop layout, then replaces the type's figures with those of this one building: its
// appeal, and its level in place of the price.
void CShopItemWidget::SetupStoredBuilding(int32_t commandId, const CBaseBuildingObject* building) {
    SetupBuilding(commandId);
    if (!building) return;
    mHasInfo = 1;
    mInfoIcon.SetImage(kAppealIconSprite);
    mInfoIcon.SetPosition(20, 110);
    mInfoLabel.SetText(FormatLocalText("%d", {building->GetAppeal()}).c_str());
    SetCreamLabel(&mInfoLabel, 9, 55, 112);
    mInfoLabel.SetEffect(1, 1, 1);
    // SetupBuilding may have stopped before adding the price parts; the parent check keeps them
    // from being added twice.
    if (!mPriceLabel.GetParent()) SetupPrice("");
    mPriceLabel.SetText(FormatLocalText("Lvl: %d", {building->GetLevel() + 1}).c_str());
    // Without blinking, the info side stays on and Draw leaves out the level label.
    mBlinking = 0;
}

void CShopItemWidget::SetPriceText(const char* text, uint32_t fontSizeId) {
    mPriceLabel.SetFont(fontSizeId);
    mPriceLabel.SetText(text);
}

void CShopItemWidget::ShowSide(bool info, float alpha) {
    if (info) {
        mInfoIcon.SetAlpha(alpha);
        mInfoLabel.SetAlpha(alpha);
        mInfoLabel.SetEffectColor(0, 0, 0, alpha);
    } else {
        mLevelLabel.SetAlpha(alpha);
        mLevelLabel.SetEffectColor(0, 0, 0, alpha);
    }
}

void CShopItemWidget::Update(float dt) {
    CUIButton::Update(dt);
    if (mBlinking) {
        mBlinkTimer -= dt;
        if (mBlinkTimer <= 0) {
            mBlinkTimer = kShopBlinkSeconds;
            mInfoShown = mInfoShown ? 0 : 1;
            ShowSide(mInfoShown != 0, 1.0f);
        }
        // In the last second the sides cross-fade: at 0.25 s left, the shown side has alpha 0.25
        // and the other 0.75.
        if (mBlinkTimer < 1) {
            ShowSide(mInfoShown != 0, mBlinkTimer);
            ShowSide(mInfoShown == 0, 1.0f - mBlinkTimer);
        }
    }
    // Acts only when the hotel level has changed since last seen, so a card unlocks while the shop
    // is open.
    if (mLocked && GetHotelLevel() != mHotelLevelSeen) {
        mHotelLevelSeen = GetHotelLevel();
        if (mHotelLevelSeen >= mRequiredLevel) {
            mLocked = 0;
            SetLockedLook(false);
        }
    }
}

void CShopItemWidget::Draw(float parentX, float parentY) {
    CUIButton::Draw(parentX, parentY);
    const float pressed = IsPressed() ? kPressedOffset : 0.0f;
    // The hand-drawn parts need the pressed shift added here to move together with the button.
    const float x = parentX + mX + pressed, y = parentY + mY + pressed;
    if (mPreview) {
        const SCardPreview place = GetCardPreview(GetPreviewType(mPreview));
        const float v = mLocked ? 0.5f : 1.0f;
        const float colour[4] = {v, v, v, 1.0f};
        DrawPreview(mPreview, x + 105 + place.dx, y + 130 + place.dy, place.scale, colour);
    }
    if (!mDefinition) return;  // a pack card's name is its child
    mNameLabel.Draw(x, y);
    if (mHasInfo) {
        mInfoIcon.Draw(x, y);
        mInfoLabel.Draw(x, y);
    }
    if (mBlinking) mLevelLabel.Draw(x, y);
}

void CShopItemWidget::OnEnterView() {
    // Pack cards have no definition and so get no preview.
    if (mDefinition && !mPreview) mPreview = CreatePreview(mDefinition->type, GetCurrentFloorIndex());
    if (!mNameSet && !mName.empty()) {
        ShowShopCardName(&mNameLabel, mName.c_str());
        mNameSet = 1;
    }
}

void CShopItemWidget::OnLeaveView() {
    if (mDefinition) {
        // mName keeps the string, so the label can be filled again on the next entry.
        mNameLabel.ClearText();
        mNameSet = 0;
    }
    DestroyPreview(&mPreview);
}
