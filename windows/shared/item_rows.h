// The item row button shared by the item shop and the item-use window: a tinted face,
// the item's icon and three texts. Its clicks carry the row in slot 1.
#pragma once

#include <cstdint>

#include "ui/text_label.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

class CItemUseWidget : public CUIButton {
public:
    CItemUseWidget(int32_t commandId, int item);
    ~CItemUseWidget() override = default;

    // 660 x 50: owned count and "0/needed", right-aligned, all white.
    void SetupUseLayout(uint32_t ownedCount, uint32_t neededCount);
    // 586 x 50: stock and price texts, grey until selected.
    void SetupShopLayout(const char* stockText, const char* priceText);
    void SetHighlight(bool selected);
    void SetThirdText(const char* text) { mThird.SetText(text); }
    void FillEventMessage(SEventMessage* message) override;

    int GetItem() const { return mItem; }
    const CUITextLabel& GetName() const { return mName; }
    const CUITextLabel& GetSecond() const { return mSecond; }
    const CUITextLabel& GetThird() const { return mThird; }

private:
    void Layout(float width);

    int mItem;
    CUI9PartImage mFace;
    CUIImage mIcon;
    CUITextLabel mName, mSecond, mThird;
};
