// The bottom bar of the main window: the selected building's name and level with up
// to nine action buttons for it, and the fixed buttons around it that lead to the
// game's other windows, the floors, collect-all and the label mode.
#pragma once

#include <cstdint>

#include "ui/game_window.h"
#include "ui/text_label.h"
#include "ui/tutorial_marker.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "windows/building/guest_info_window.h"

class CMainWindow;
class CMapObject;
class CBaseBuildingObject;

constexpr int kActionButtonCount = 9;

class CInfoWidget : public CGameWindow {
public:
    CInfoWidget();
    ~CInfoWidget() override = default;

    void SetOwner(CMainWindow* owner) { mOwner = owner; }
    void Select(CMapObject* object);
    void Clear();
    void RefreshFloorButtons();
    void SetVisitMode(bool on);

    void Initialize() override;
    void Release() override;
    void Update(float dt) override;
    void HandleEvent(SEventMessage* message) override;

    CMapObject* GetSelected() const;
    // The commands of the visible action buttons, left to right.
    int VisibleActions(int32_t* out) const;
    CUIButton* GetActionButton(int index) const { return mActions[index]; }
    CUIButton* GetButton(int32_t command) const;
    const CUITextLabel& GetNameLabel() const { return mName; }
    const CUITextLabel& GetQuestBadgeLabel() const { return mQuestLabel; }
    bool IsQuestBadgeShown() const { return mQuestButton && mQuestButton->IsVisible(); }
    CNPCInfoWindow& GetGuestCard() { return mGuestCard; }
    void RefreshBadges();

private:
    CBaseBuildingObject* SelectedBuilding() const;
    void ShowActions(const int32_t* commands, int count);
    void RefreshLabelModeButton();
    void DeselectOnMain();
    CUIButton* AddIconButton(int32_t command, CUIWidget* face, int iconSprite, float x, float y);

    CUITextLabel mName;
    CUIImage mActionFace{24}, mRoundFace{24}, mLargeFace{24};
    CUITextLabel mActionLabels[kActionButtonCount];
    CUIImage* mActionIcons[kActionButtonCount] = {};
    CUIButton* mActions[kActionButtonCount] = {};
    CUIButton* mShopButton = nullptr;
    CUIImage* mShopIcon = nullptr;
    CUITextLabel mShopLabel;
    CUIButton* mFriendsButton = nullptr;
    CUIButton* mInventoryButton = nullptr;
    CUIButton* mOptionsButton = nullptr;
    CUIButton* mPhotoButton = nullptr;
    CUITextLabel mPhotoLabel;
    CUIButton* mRankingButton = nullptr;
    CUIButton* mFloorDownButton = nullptr;
    CUIButton* mFloorUpButton = nullptr;
    CUIButton* mQuestButton = nullptr;
    CUITextLabel mQuestLabel;
    CUIButton* mCollectButton = nullptr;
    CUITextLabel mCollectLabel;
    CTutorialWidget mPointer;
    CUIButton* mLabelModeButton = nullptr;
    CUIImage* mLabelModeIcon = nullptr;
    CUITextLabel mLabelModeLevel;
    uint32_t mSelectedId = 0;  // the object can leave the map between frames
    CMainWindow* mOwner = nullptr;
    CNPCInfoWindow mGuestCard{this};
    uint8_t mVisiting = 0;
    float mBadgeTimer = 0.0f;
    uint8_t mPhotoReady = 0;
    int32_t mLastLevel = -1;
    uint8_t mBuilt = 0;
};

// Back from a visited hotel to the own one.
void LeaveVisitedHotel();
