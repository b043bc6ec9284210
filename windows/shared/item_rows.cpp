/*
 * Builds an item row as one button whose icon and three texts are its children. The constructor
 * sets what both uses share; one of the two setup methods must then give the row its size, text
 * positions and remaining texts. A click hands the receiver the row itself, from which it can read
 * the item.
 */
#include "windows/shared/item_rows.h"

#include <string>

#include "engine/event_message.h"
#include "gamedata/item_stock.h"

namespace {

// White and grey texts on the mid-grey face read through a dark outline, the one the
// shared text buttons give their white captions.
constexpr float kOutlineAlpha = 0.8f;
constexpr int kOutlineEffect = 4;
constexpr float kOutlineOffset = 2.0f;

}  // namespace

CItemUseWidget::CItemUseWidget(int32_t commandId, int item) : CUIButton(commandId), mItem(item) {
    mFace.SetImage(132, 15, 15, 15, 15);
    mFace.SetColor(0.451f, 0.412f, 0.388f, 0.75f);
    // The same face serves as both button images, so pressing does not swap the picture.
    SetImages(&mFace, &mFace);
    mIcon.SetImage(GetItemIconId(item));
    AddChild(&mIcon);
    for (CUITextLabel* label : {&mName, &mSecond, &mThird}) {
        label->SetFont(18);
        label->SetEffectColor(0.0f, 0.0f, 0.0f, kOutlineAlpha);
        label->SetEffect(kOutlineEffect, kOutlineOffset, kOutlineOffset);
        AddChild(label);
    }
    mName.SetText(GetItemName(item));
}

// Both setups come through here, so face and button keep the same size. An icon 40 wide lands at x
// 5, and the name starts just past the icon's square.
void CItemUseWidget::Layout(float width) {
    mFace.SetSize(width, 50);
    SetSize(width, 50);
    // The icon is centred in the first 50 x 50 units.
    mIcon.SetPosition((50 - mIcon.GetWidth()) / 2, (50 - mIcon.GetHeight()) / 2);
    mName.SetPosition(55, 10);
}

void CItemUseWidget::SetupUseLayout(uint32_t ownedCount, uint32_t neededCount) {
    Layout(660);
    mSecond.SetPosition(360, 10);
    mSecond.SetAlignment(kAlignRight);
    mSecond.SetText(std::to_string(ownedCount).c_str());
    mThird.SetPosition(560, 10);
    mThird.SetAlignment(kAlignRight);
    mThird.SetText(("0/" + std::to_string(neededCount)).c_str());
    for (CUITextLabel* label : {&mName, &mSecond, &mThird}) label->SetColor(255, 255, 255, 255);
}

// Meant for a fresh row: the stock text's alignment is not set here, so one left by SetupUseLayout
// would remain.
void CItemUseWidget::SetupShopLayout(const char* stockText, const char* priceText) {
    Layout(586);
    mSecond.SetPosition(280, 10);
    mSecond.SetText(stockText);
    mThird.SetPosition(585, 10);
    mThird.SetAlignment(kAlignRight);
    mThird.SetText(priceText);
    SetHighlight(false);
}

void CItemUseWidget::SetHighlight(bool selected) {
    const uint8_t v = selected ? 255 : 200;
    for (CUITextLabel* label : {&mName, &mSecond, &mThird}) label->SetColor(v, v, v, 255);
}

// The base fills the message first, so the row pointer in slot 1 is what remains. It is borrowed
// and valid only while the row lives.
void CItemUseWidget::FillEventMessage(SEventMessage* message) {
    CUIButton::FillEventMessage(message);
    message->SetPointer(1, this);
}
