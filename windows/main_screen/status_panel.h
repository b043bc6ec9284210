// The status panel in the top-left corner of the main window: avatar, hotel level, floor,
// money and its cap, diamonds, free builders.
#pragma once

#include <cstdint>

#include "ui/text_label.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"
#include "ui/ui_window.h"

class CStatusWidget : public CUIWindow {
public:
    CStatusWidget();
    ~CStatusWidget() override = default;

    // Built and taken down by the main window; the panel's own Initialize and Release
    // do nothing.
    void Layout();
    void ReleaseLayout();
    void RefreshAvatar();

    void Update(float dt) override;
    void Initialize() override {}
    void Release() override {}
    void HandleEvent(SEventMessage* message) override;

    const CUITextLabel& GetMoneyLabel() const { return mMoney; }
    const CUITextLabel& GetBuilderLabel() const { return mBuilders; }
    const CUITextLabel& GetLevelLabel() const { return mLevel; }
    const CUITextLabel& GetFloorLabel() const { return mFloor; }
    const CUITextLabel& GetMoneyCapLabel() const { return mMoneyCap; }
    bool IsPointerShown() const { return mPointer.GetParent() != nullptr; }

private:
    CUI9PartImage mPanel;
    CUI9PartImage mAvatarFrame, mMoneyFrame;
    CUI3PartImage mBars[3];
    CUITextLabel mLevel, mFloor;
    CUIButton mAvatarButton{3};
    CUIImage mCoinIcon{42};
    CUITextLabel mMoney, mMoneyCap;
    CUIImage mDiamondIcon{55};
    CUITextLabel mDiamonds;
    CUIImage mBuilderIcon{47};
    CUIImage mBuilderPlus{88};
    CUIButton mBuilderButton{2};
    CUITextLabel mBuilders;
    CUIImage mAvatar{5};
    CTutorialWidget mPointer;
    int32_t mShownMoneyCap = 0, mShownMoney = -1, mShownFloor = -1, mShownDiamonds = -1;
    int32_t mShownLevel = 0, mShownFreeBuilders = 0, mShownBuilders = 0;
};

// The avatar picture of an avatar index (11 pictures, repeating).
int32_t GetAvatarSprite(int32_t index);
