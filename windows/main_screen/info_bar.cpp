/*
 * Runs the button bar over the hotel: the selected object's name and actions, plus fixed buttons
 * for the shop, friends, floors, quests and the like. Select stores the object's id, and Update
 * selects the same object again every frame, so the actions follow its state. Buttons and dialog
 * answers both come back as commands to HandleEvent, which looks the building up anew and checks
 * its state before acting. Visit mode reduces the bar to what a guest in another hotel may use.
 * Methods that touch the buttons rely on mBuilt, which is set only between Initialize and Release.
 */
#include "windows/main_screen/info_bar.h"

#include <string>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_levels.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "render/sprite_frame.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "ui/window_stack.h"
#include "windows/building/building_info_window.h"
#include "windows/building/inventory_window.h"
#include "windows/building/shop_window.h"
#include "windows/building/upgrade_floor_window.h"
#include "windows/building/upgrade_window.h"
#include "windows/building/use_item_window.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/quest_window.h"
#include "windows/shared/map_object_helpers.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/text_format.h"
#include "windows/social/friend_window.h"
#include "windows/social/photo_window.h"
#include "windows/social/ranking_window.h"
#include "windows/title/options_window.h"
#include "world/base_building.h"
#include "world/building_access.h"
#include "world/map_object.h"
#include "world/npc_object.h"
#include "world/world_manager.h"

namespace {

constexpr int kFaceSprite = 24;
// kActionStep is kActionSide plus kActionGap (105 + 10 = 115) and has to be changed along with
// them.
constexpr float kActionSide = 105.0f, kActionGap = 10.0f, kActionStep = 115.0f;
constexpr float kRoundSide = 64.0f, kLargeSide = 125.0f;
constexpr float kBadgeSeconds = 0.5f;

struct SActionLook {
    uint32_t text;
    int icon;
};
// The position in this table is the button's command: entry 2 is kCmdUseItem with text 565 and
// icon 87. Entry 5 matches no command in the enum below, yet removing it would shift the looks of
// those after it.
constexpr SActionLook kActionLooks[kActionButtonCount] = {
    {14, 69}, {7, 59}, {565, 87}, {13, 68}, {20, 85}, {6, 48}, {2, 39}, {6, 48}, {0, 0},
};

// The action commands double as indexes into mActions and kActionLooks, so they can't be
// renumbered alone. Values 23 to 28 belong to no button on the bar; they are the answers of the
// dialogs opened in HandleEvent.
enum EInfoCommand : uint32_t {
    kCmdSell = 0,
    kCmdInfo = 1,
    kCmdUseItem = 2,
    kCmdFlip = 3,
    kCmdUpgrade = 4,
    kCmdCancelWork = 6,
    kCmdFinishNow = 7,
    kCmdUpgradeReception = 8,
    kCmdShopOrHome = 10,
    kCmdFriends = 11,
    kCmdOptions = 12,
    kCmdInventory = 13,
    kCmdPhoto = 14,
    kCmdRanking = 15,
    kCmdFloorDown = 16,
    kCmdFloorUp = 17,
    kCmdQuests = 20,
    kCmdCollectAll = 21,
    kCmdCancelConstruction = 23,
    kCmdFinishConstruction = 24,
    kCmdCancelUpgrade = 25,
    kCmdFinishUpgrade = 26,
    kCmdShortfallShop = 27,
    kCmdSellConfirmed = 28,
    kCmdLabelMode = 29,
};

constexpr uint32_t kTextShop = 16, kTextHome = 560, kTextPhoto = 1, kTextPhotoReady = 559;
constexpr uint32_t kTextNameLevel = 656, kTextUpperReception = 824;
constexpr uint32_t kTextCancel = 2, kTextSell = 14, kTextSellTitle = 505, kTextSellQuestion = 614;
constexpr uint32_t kTextStopConstructionTitle = 628, kTextStopConstruction = 629;
constexpr uint32_t kTextStopUpgradeTitle = 630, kTextStopUpgrade = 631, kTextStop = 627;
constexpr uint32_t kTextFinishTitle = 553, kTextFinishUpgrade = 552, kTextFinishConstruction = 554;
constexpr uint32_t kTextFloorLimitTitle = 574, kTextFloorLimit = 609;
constexpr int kIconShop = 70, kIconHome = 66;
constexpr uint32_t kTextHomeUnreadable = 895;  // "Could not download your hotel."

float ScreenW() { return GetUiBackend().GetScreenWidth(); }
float ScreenH() { return GetUiBackend().GetScreenHeight(); }

// A sprite without a frame gets the size 0 by 0 instead of failing.
void SizeToSprite(CUIImage* image, int sprite) {
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(sprite);
    image->SetSize(frame ? frame->width : 0.0f, frame ? frame->height : 0.0f);
}

// An icon centred in a square face of the given side.
CUIImage* MakeIcon(int sprite, float side) {
    // The caller has to pass the new icon to Own. A 40 wide sprite on a 64 wide face lands at x =
    // (64 - 40) / 2 = 12.
    auto* icon = new CUIImage(sprite);
    SizeToSprite(icon, sprite);
    icon->SetPosition((side - icon->GetWidth()) / 2.0f, (side - icon->GetHeight()) / 2.0f);
    return icon;
}

// Visibility and the enabled state change together. VisibleActions and the tutorial hand in Update
// take visibility alone as the sign that an action is on offer.
void SetButtonShown(CUIButton* button, bool shown) {
    if (!button) return;
    button->SetVisible(shown);
    button->SetEnabled(shown);
}

}  // namespace

CInfoWidget::CInfoWidget() : CGameWindow(0) {}

CUIButton* CInfoWidget::AddIconButton(int32_t command, CUIWidget* face, int iconSprite, float x, float y) {
    CUIButton* button = AddButton(command, face, face, x, y);
    CUIImage* icon = MakeIcon(iconSprite, face->GetWidth());
    Own(icon);
    button->AddChild(icon);
    return button;
}

void CInfoWidget::Initialize() {
    const float w = ScreenW(), h = ScreenH(), g = static_cast<float>(GetSafeAreaLeft());
    SetPosition(0.0f, 0.0f);
    SetSize(w, h);
    // The faces are sized before any button is made, because AddIconButton centres its icon by
    // reading the width of the face.
    mActionFace.SetSize(kActionSide, kActionSide);
    mRoundFace.SetSize(kRoundSide, kRoundSide);
    mLargeFace.SetSize(kLargeSide, kLargeSide);

    mName.SetFont(2);
    mName.SetColor(254, 242, 222, 255);
    mName.SetEffectColor(0.0f, 0.0f, 0.0f, 1.0f);
    mName.SetEffect(4, 2.0f, 2.0f);
    mName.SetAlignment(kAlignCenterMiddle);
    mName.SetPosition(w / 2.0f, h - 175.0f);
    AddChild(&mName);

    for (int i = 0; i < kActionButtonCount; ++i) {
        // Action buttons are created once, in command order, and stay hidden. The x of 0 is only a
        // start value, as ShowActions places a button before showing it.
        CUIButton* button = AddButton(i, &mActionFace, &mActionFace, 0.0f, h - 140.0f);
        mActionIcons[i] = MakeIcon(kActionLooks[i].icon, kActionSide);
        // The icon moves up by 10 to make room for the label near the bottom of the face.
        mActionIcons[i]->SetPosition(mActionIcons[i]->GetX(), mActionIcons[i]->GetY() - 10.0f);
        Own(mActionIcons[i]);
        button->AddChild(mActionIcons[i]);
        ApplyLabelStyle(&mActionLabels[i], GetText(kActionLooks[i].text), 0);
        mActionLabels[i].SetPosition(kActionSide / 2.0f, kActionSide - 18.0f);
        button->AddChild(&mActionLabels[i]);
        SetButtonShown(button, false);
        mActions[i] = button;
    }

    mShopButton = AddButton(kCmdShopOrHome, &mLargeFace, &mLargeFace, w - g - 140.0f, h - 140.0f);
    mShopIcon = MakeIcon(kIconShop, kLargeSide);
    Own(mShopIcon);
    mShopButton->AddChild(mShopIcon);
    ApplyLabelStyle(&mShopLabel, GetText(kTextShop), 0);
    mShopLabel.SetPosition(kLargeSide / 2.0f, kLargeSide - 20.0f);
    mShopButton->AddChild(&mShopLabel);
    mFriendsButton = AddIconButton(kCmdFriends, &mRoundFace, 57, w - g - 80.0f, h - 210.0f);
    mInventoryButton = AddIconButton(kCmdInventory, &mRoundFace, 60, w - g - 80.0f, h - 280.0f);
    mOptionsButton = AddIconButton(kCmdOptions, &mRoundFace, 64, w - g - 80.0f, h - 350.0f);
    mPhotoButton = AddIconButton(kCmdPhoto, &mLargeFace, 38, g + 15.0f, h - 140.0f);
    ApplyLabelStyle(&mPhotoLabel, GetText(kTextPhoto), 0);
    mPhotoLabel.SetPosition(kLargeSide / 2.0f, kLargeSide - 20.0f);
    mPhotoButton->AddChild(&mPhotoLabel);
    mRankingButton = AddIconButton(kCmdRanking, &mRoundFace, 62, g + 15.0f, h - 210.0f);
    mFloorDownButton = AddIconButton(kCmdFloorDown, &mRoundFace, 56, g + 15.0f, h - 280.0f);
    mFloorUpButton = AddIconButton(kCmdFloorUp, &mRoundFace, 84, g + 15.0f, h - 350.0f);

    mQuestButton = AddIconButton(kCmdQuests, &mRoundFace, 65, g + 30.0f, 170.0f);
    ApplyLabelStyle(&mQuestLabel, "", 1);
    mQuestLabel.SetPosition(kRoundSide - 12.0f, 12.0f);
    mQuestButton->AddChild(&mQuestLabel);
    mCollectButton = AddIconButton(kCmdCollectAll, &mRoundFace, 44, g + 135.0f, 170.0f);
    ApplyLabelStyle(&mCollectLabel, "", 1);
    mCollectLabel.SetPosition(kRoundSide - 12.0f, 12.0f);
    mCollectButton->AddChild(&mCollectLabel);

    mLabelModeButton = AddButton(kCmdLabelMode, &mRoundFace, &mRoundFace, 0.0f, h - 205.0f);
    mLabelModeIcon = new CUIImage(11);
    Own(mLabelModeIcon);
    mLabelModeButton->AddChild(mLabelModeIcon);
    ApplyLabelStyle(&mLabelModeLevel, "Lv", 1);
    mLabelModeLevel.SetPosition(kRoundSide / 2.0f, kRoundSide / 2.0f);
    mLabelModeButton->AddChild(&mLabelModeLevel);
    SetButtonShown(mLabelModeButton, false);

    mGuestCard.Initialize();
    AddChild(&mGuestCard);

    // This has to be set before the three calls below, which would otherwise return without
    // touching the buttons.
    mBuilt = 1;
    // With -1 here the next Select writes the name again even if the same object is still
    // selected, since mSelectedId is not reset by Initialize.
    mLastLevel = -1;
    mPhotoReady = 0;
    mBadgeTimer = 0.0f;
    // Applies a visit mode that was requested before the bar was built: SetVisitMode stores the
    // flag even when there are no buttons yet.
    SetVisitMode(mVisiting != 0);
    RefreshFloorButtons();
    RefreshBadges();
}

void CInfoWidget::Release() {
    // Cleared first, so that refreshes arriving from now on do nothing. The labels are members
    // that hang on the buttons and are detached while those still exist; the base Release comes
    // last, after the button pointers have been reset.
    mBuilt = 0;
    mGuestCard.Release();
    mGuestCard.RemoveFromParent();
    mPointer.RemoveFromParent();
    for (CUITextLabel& label : mActionLabels) label.RemoveFromParent();
    mName.RemoveFromParent();
    mShopLabel.RemoveFromParent();
    mPhotoLabel.RemoveFromParent();
    mQuestLabel.RemoveFromParent();
    mCollectLabel.RemoveFromParent();
    mLabelModeLevel.RemoveFromParent();
    for (int i = 0; i < kActionButtonCount; ++i) {
        mActions[i] = nullptr;
        mActionIcons[i] = nullptr;
    }
    mShopButton = mFriendsButton = mInventoryButton = mOptionsButton = mPhotoButton = nullptr;
    mRankingButton = mFloorDownButton = mFloorUpButton = mQuestButton = mCollectButton = nullptr;
    mLabelModeButton = nullptr;
    mShopIcon = mLabelModeIcon = nullptr;
    CGameWindow::Release();
}

// Looks the id up on each call instead of keeping a pointer, so an object that has gone yields
// null. An object that still exists but is no longer indexed counts as gone too. The id 0 means no
// selection.
CMapObject* CInfoWidget::GetSelected() const {
    if (mSelectedId == 0) return nullptr;
    CMapObject* object = CMapObject::FindById(mSelectedId);
    return object && IsObjectIndexed(object) ? object : nullptr;
}

CBaseBuildingObject* CInfoWidget::SelectedBuilding() const { return BaseBuildingOf(GetSelected()); }

// Searches only the direct children. While visiting, the photo and quest buttons are detached and
// therefore not found.
CUIButton* CInfoWidget::GetButton(int32_t command) const {
    for (CUIWidget* w = GetFirstChild(); w; w = w->GetNextSibling())
        if (auto* b = dynamic_cast<CUIButton*>(w); b && b->GetCommandId() == command) return b;
    return nullptr;
}

// The buffer needs room for kActionButtonCount entries, the most this can write. Returns how many
// were written.
int CInfoWidget::VisibleActions(int32_t* out) const {
    int n = 0;
    for (int i = 0; i < kActionButtonCount; ++i) {
        if (mActions[i] && mActions[i]->IsVisible()) out[n++] = i;
    }
    // Left to right on screen.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (mActions[out[b]]->GetX() < mActions[out[a]]->GetX()) std::swap(out[a], out[b]);
    return n;
}

// Hides the whole row before showing the listed commands, so the call replaces the earlier set.
// With a count of 0 the list isn't read and may be null.
void CInfoWidget::ShowActions(const int32_t* commands, int count) {
    if (!mBuilt) return;
    for (CUIButton* button : mActions) SetButtonShown(button, false);
    const float w = ScreenW(), h = ScreenH();
    // Centres the row: on a 1000 wide screen five buttons take 5 * 105 + 4 * 10 = 565, so the
    // first starts at 217.5 and the last ends at 782.5.
    const float first = (w - (kActionSide * count + kActionGap * (count - 1))) / 2.0f;
    for (int i = 0; i < count; ++i) {
        CUIButton* button = mActions[commands[i]];
        button->SetPosition(first + kActionStep * static_cast<float>(i), h - 140.0f);
        SetButtonShown(button, true);
    }
}

void CInfoWidget::Select(CMapObject* object) {
    if (!object) {
        Clear();
        return;
    }
    // Update calls this every frame with the object already selected. This flag keeps the name and
    // the label mode button from being redone each time, while the actions are always worked out
    // afresh.
    const bool changed = object->GetId() != mSelectedId;
    mSelectedId = object->GetId();
    if (object->GetKind() == kMapObjectNPC) {
        if (mBuilt) mGuestCard.ShowGuest(dynamic_cast<CNPCObject*>(object));
        ShowActions(nullptr, 0);
        if (changed) mName.ClearText();
        if (changed) RefreshLabelModeButton();
        return;
    }
    const int32_t type = BuildingTypeOf(object);
    if (type < 0) {
        Clear();
        return;
    }
    // Null for the fixed pieces (the reception among them), which only have a type.
    CBaseBuildingObject* building = BaseBuildingOf(object);
    // Five is the longest list below: a finished building that still has a next level. A sixth
    // action needs a larger array.
    int32_t actions[5];
    int n = 0;
    // Decorations are shown by name alone, without a level, and offer neither items nor an
    // upgrade.
    if (IsAppealDecorationObject(object) || (building && building->IsAppealDecoration())) {
        if (changed) mName.SetText(GetBuildingName(static_cast<uint32_t>(type)));
        if (mVisiting) {
            actions[n++] = kCmdInfo;
        } else {
            actions[n++] = kCmdSell;
            actions[n++] = kCmdInfo;
            actions[n++] = kCmdFlip;
        }
    } else {
        // The order of these checks decides the set. Visiting comes first, so that only
        // information is offered in another hotel; running construction comes before a running
        // upgrade; the full set is left for a finished building.
        if (mVisiting) {
            actions[n++] = kCmdInfo;
        } else if (building && !building->IsConstructed()) {
            actions[n++] = kCmdCancelWork;
            actions[n++] = kCmdFinishNow;
        } else if (building && !building->IsUpgradeDone()) {
            actions[n++] = kCmdInfo;
            actions[n++] = kCmdCancelWork;
            actions[n++] = kCmdFinishNow;
        } else if (type == kReceptionType) {
            actions[n++] = kCmdInfo;
            if (!IsCurrentFloorFullyExpanded()) actions[n++] = kCmdUpgrade;
        } else if (building) {
            actions[n++] = kCmdSell;
            actions[n++] = kCmdInfo;
            actions[n++] = kCmdUseItem;
            actions[n++] = kCmdFlip;
            if (building->GetNextLevelRow()) actions[n++] = kCmdUpgrade;
        } else {
            actions[n++] = kCmdInfo;
        }
        int32_t level = building ? building->GetLevel() : 0;
        // The reception's level is that of the floor on screen, not of a building.
        if (type == kReceptionType) {
            const SFloor* floor = GetCurrentFloor();
            level = floor ? floor->level : 0;
        }
        // The level is compared as well, so that an upgrade finishing while the building stays
        // selected renews the name. Levels count from 0 and are shown one higher: going from 2 to
        // 3 changes the text from 3 to 4.
        if (changed || level != mLastLevel) {
            mLastLevel = level;
            const uint32_t floorIndex = GetCurrentFloorIndex();
            // Receptions above the ground floor are named by floor instead of level: floor index 1
            // is shown as 2.
            if (type == kReceptionType && floorIndex > 0) {
                mName.SetText(FormatLocalText(GetText(kTextUpperReception), {floorIndex + 1}).c_str());
            } else {
                mName.SetText(
                    FormatLocalText(GetText(kTextNameLevel), {GetBuildingName(static_cast<uint32_t>(type)), level + 1})
                        .c_str());
            }
        }
    }
    ShowActions(actions, n);
    // Comes after the name is set, because the button is placed by the measured width of that
    // text.
    if (changed) RefreshLabelModeButton();
}

void CInfoWidget::Clear() {
    if (mBuilt && mGuestCard.IsVisible()) mGuestCard.ShowGuest(nullptr);
    ShowActions(nullptr, 0);
    // The id is reset before RefreshLabelModeButton, which reads the selection through GetSelected
    // and would otherwise still find the old object.
    mSelectedId = 0;
    mLastLevel = -1;
    mName.ClearText();
    RefreshLabelModeButton();
}

void CInfoWidget::RefreshLabelModeButton() {
    if (!mBuilt) return;
    CMapObject* selected = GetSelected();
    const int32_t type = BuildingTypeOf(selected);
    if (type < 0 || type == kReceptionType) {
        SetButtonShown(mLabelModeButton, false);
        return;
    }
    float tw = 0.0f, th = 0.0f;
    mName.MeasureText(&tw, &th);
    // The name is centred on the screen, so its right edge lies at (text width + screen width) /
    // 2. A 200 wide name on a 1000 wide screen ends at 600 and the button starts at 610.
    mLabelModeButton->SetPosition((tw + ScreenW()) / 2.0f + 10.0f, ScreenH() - 205.0f);
    SetButtonShown(mLabelModeButton, true);
    const uint8_t mode = GetLabelMode();
    mLabelModeLevel.SetVisible(mode == 1);
    // One sprite for each label mode, where 0 means no icon. Mode 1 shows the "Lv" label in its
    // place, and a mode outside the table is treated as having no icon.
    const int sprites[kLabelModeCount] = {11, 0, 37, 42, 0};
    const int sprite = mode < kLabelModeCount ? sprites[mode] : 0;
    mLabelModeIcon->SetVisible(sprite != 0);
    if (sprite != 0) {
        mLabelModeIcon->SetImage(sprite);
        if (mode == 0) {
            mLabelModeIcon->SetSize(48.0f, 48.0f);
        } else {
            SizeToSprite(mLabelModeIcon, sprite);
        }
        mLabelModeIcon->SetPosition((kRoundSide - mLabelModeIcon->GetWidth()) / 2.0f,
                                    (kRoundSide - mLabelModeIcon->GetHeight()) / 2.0f);
    }
}

// Hides a direction that leads nowhere: with three floors, index 0 has no way down and index 2 no
// way up.
void CInfoWidget::RefreshFloorButtons() {
    if (!mBuilt) return;
    const uint32_t floor = GetCurrentFloorIndex();
    SetButtonShown(mFloorDownButton, floor != 0);
    SetButtonShown(mFloorUpButton, floor + 1 < GetFloorCount());
}

void CInfoWidget::SetVisitMode(bool on) {
    // Stored before the check, so that Initialize can apply a mode set earlier.
    mVisiting = on ? 1 : 0;
    if (!mBuilt) return;
    if (on) {
        // These two leave the tree instead of being hidden. RefreshBadges may show the quest
        // button again at any time, but without a parent it stays off the bar; Update also tests
        // that parent before pointing at it.
        mPhotoButton->RemoveFromParent();
        mQuestButton->RemoveFromParent();
        for (CUIButton* b : {mInventoryButton, mOptionsButton, mRankingButton, mCollectButton})
            SetButtonShown(b, false);
        mShopLabel.SetText(GetText(kTextHome));
        mShopIcon->SetImage(kIconHome);
    } else {
        if (!mPhotoButton->GetParent()) AddChild(mPhotoButton);
        if (!mQuestButton->GetParent()) AddChild(mQuestButton);
        // The collect button is left out here, because RefreshBadges below decides whether there
        // is anything to collect.
        for (CUIButton* b : {mInventoryButton, mOptionsButton, mRankingButton}) SetButtonShown(b, true);
        mShopLabel.SetText(GetText(kTextShop));
        mShopIcon->SetImage(kIconShop);
        RefreshBadges();
    }
    // The two sprites may differ in size, so the icon is sized and centred again after each swap.
    SizeToSprite(mShopIcon, on ? kIconHome : kIconShop);
    mShopIcon->SetPosition((kLargeSide - mShopIcon->GetWidth()) / 2.0f, (kLargeSide - mShopIcon->GetHeight()) / 2.0f);
}

void CInfoWidget::RefreshBadges() {
    if (!mBuilt) return;
    const uint32_t ready = CountBuildingsWithCoinsReady();
    const bool collect = HasCollectAll() && ready != 0;
    SetButtonShown(mCollectButton, collect && !mVisiting);
    if (collect) mCollectLabel.SetText(std::to_string(ready).c_str());
    const int claimable = CountClaimableQuests();
    const int open = CountOpenQuests();
    // Quests with a reward to claim take precedence over open ones. With none claimable and 4 open
    // the badge shows "4" in style 1; with 12 claimable it shows "!" in style 0, as ten or more no
    // longer get a number.
    const int shown = claimable > 0 ? claimable : open;
    SetButtonShown(mQuestButton, shown > 0);
    if (shown > 0) {
        ApplyLabelStyle(&mQuestLabel, shown < 10 ? std::to_string(shown).c_str() : "!", claimable > 0 ? 0 : 1);
    }
}

void CInfoWidget::Update(float dt) {
    if (!mBuilt) return;
    if (mSelectedId != 0) {
        CMapObject* selected = GetSelected();
        // The selection ends when its object is gone, or when a guest has walked off the floor
        // above or below.
        if (!selected || (selected->GetKind() == kMapObjectNPC &&
                          (selected->GetCellY() < 0 || selected->GetCellY() > GetCurrentFloorHeight()))) {
            Clear();
        } else {
            Select(selected);
        }
    }
    const bool photoReady = IsPhotoBonusReady();
    if (photoReady != (mPhotoReady != 0)) {
        mPhotoReady = photoReady ? 1 : 0;
        mPhotoLabel.SetText(GetText(photoReady ? kTextPhotoReady : kTextPhoto));
    }
    if (photoReady) {
        const float c = 0.8f + 0.2f * GetPulse();
        mPhotoLabel.SetColorFloat(c, c, c, 1.0f);
    }
    mBadgeTimer -= dt;
    // Counting coins and quests is limited to about twice a second. The timer starts at 0, so the
    // first Update already counts.
    if (mBadgeTimer <= 0.0f) {
        mBadgeTimer = kBadgeSeconds;
        if (!mVisiting) RefreshBadges();
    }

    // The tutorial's pointing hand.
    const float w = ScreenW(), h = ScreenH(), g = static_cast<float>(GetSafeAreaLeft());
    bool point = false;
    int32_t direction = 0;
    float px = 0.0f, py = 0.0f;
    // The hand appears only while the main window is on top. The first matching branch wins, so
    // the order of the branches sets their priority.
    if (IsTopWindow(kHandlerIdMainWindow)) {
        CBaseBuildingObject* building = SelectedBuilding();
        // 99 matches none of the steps below, so after the tutorial only the guide branches can
        // still place the hand.
        const uint32_t step = IsTutorialDone() ? 99 : GetTutorialStep();
        const int guide = GetGuideMode();
        if (step == 2 && building && building->GetType() == 5 && mActions[kCmdUseItem]->IsVisible()) {
            point = true;
            px = mActions[kCmdUseItem]->GetX() + 80.0f;
            py = mActions[kCmdUseItem]->GetY() + 50.0f;
        } else if (step == 3 && building && building->GetType() == kReceptionType &&
                   mActions[kCmdUpgrade]->IsVisible()) {
            point = true;
            px = mActions[kCmdUpgrade]->GetX() + 80.0f;
            py = mActions[kCmdUpgrade]->GetY() + 50.0f;
        } else if (guide == 6 && GetGuideBuildingLevel() != 0 && building &&
                   building->GetType() == GetGuideBuildingType() && mActions[kCmdUpgrade]->IsVisible()) {
            point = true;
            px = mActions[kCmdUpgrade]->GetX() + 80.0f;
            py = mActions[kCmdUpgrade]->GetY() + 50.0f;
        } else if ((guide == 6 || guide == 7) && GetGuideBuildingLevel() == 0) {
            point = true;
            direction = 1;
            px = w - 120.0f - g;
            py = h - 90.0f;
        } else if (step == 7 && mQuestButton->GetParent()) {
            point = true;
            px = mQuestButton->GetX() + 70.0f;
            // The y is taken from the button, so the hand follows it if the layout changes.
            py = mQuestButton->GetY() + 35.0f;
        } else if (step == 4) {
            point = true;
            direction = 1;
            // The target depends on where the player is: the friends button at home, the large
            // home button during a visit.
            px = mVisiting ? w - 120.0f - g : w - 70.0f - g;
            py = mVisiting ? h - 80.0f : mFriendsButton->GetY() + 35.0f;
        }
    }
    if (point) {
        // SetPointer runs only when the direction or place differs or the hand is detached, not in
        // every frame.
        if (mPointer.GetDirection() != direction || mPointer.GetX() != px || mPointer.GetY() != py ||
            !mPointer.GetParent())
            mPointer.SetPointer(direction, px, py);
        if (!mPointer.GetParent()) AddChild(&mPointer);
    } else {
        mPointer.RemoveFromParent();
    }
    CGameWindow::Update(dt);
}

void CInfoWidget::DeselectOnMain() {
    if (mOwner) mOwner->Deselect();
}

void CInfoWidget::HandleEvent(SEventMessage* message) {
    const uint32_t command = message->GetId();
    // Dialog answers arrive some time after the question, so the building is looked up for each
    // command and may be null or in another state by then. The cases below check this before they
    // act.
    CBaseBuildingObject* building = SelectedBuilding();
    const char* name = building ? GetBuildingName(static_cast<uint32_t>(building->GetType())) : "";
    switch (command) {
        case kCmdSell: {
            const SBuildingLevelRow* row = building ? building->GetLevelRow() : nullptr;
            if (!IsTutorialDone() || !row) break;
            // The amount quoted uses the same whole-number division as the payment in
            // kCmdSellConfirmed, so the two must change together: a price of 1004 gives 200.
            const std::string text =
                FormatLocalText(GetText(kTextSellQuestion), {static_cast<int64_t>(row->price / 5), name});
            ShowChoiceDialog(this, GetText(kTextSellTitle), text.c_str(), GetText(kTextCancel), -1, GetText(kTextSell),
                             kCmdSellConfirmed);
            break;
        }
        case kCmdInfo:
            if (building) (new CInfoWindow(building))->Show();
            break;
        case kCmdUseItem:
            if (building) (new CUseItemWindow(building))->Show();
            break;
        case kCmdFlip:
            if (building && mOwner) {
                const SEventMessage flip(0, 0, 0, 0, 0, 0);
                PostMessageToHandler(mOwner, &flip, 0.0f);
            }
            break;
        case kCmdUpgrade: {
            const int32_t type = BuildingTypeOf(GetSelected());
            if (type < 0) break;
            const bool reception = type == kReceptionType;
            // During the tutorial an upgrade is let through only for the reception and only at
            // step 3.
            if (!IsTutorialDone() && !(reception && GetTutorialStep() == 3)) break;
            const uint32_t floorIndex = GetCurrentFloorIndex();
            const SFloor* floor = GetCurrentFloor();
            if (reception && floorIndex > 0) {
                // An upper floor can't grow past the hotel level. With hotel level 3, a floor at 2
                // gets the window, while one at 3 gets the dialog, which names 3 + 2 = 5.
                if (floor && floor->level >= GetHotelLevel()) {
                    ShowConfirmDialog(nullptr, GetText(kTextFloorLimitTitle),
                                      FormatLocalText(GetText(kTextFloorLimit), {GetHotelLevel() + 2}).c_str(), nullptr,
                                      -1);
                } else {
                    (new CUpgradeFloorWindow())->Show();
                }
            } else if (building) {
                (new CUpgradeWindow(building))->Show();
            }
            Clear();
            break;
        }
        case kCmdCancelWork: {
            if (!building) break;
            // Decides between the construction and the upgrade wording, and also which command the
            // dialog sends back.
            const bool building_ = !building->IsConstructed();
            const std::string text =
                FormatLocalText(GetText(building_ ? kTextStopConstruction : kTextStopUpgrade), {name});
            ShowChoiceDialog(this, GetText(building_ ? kTextStopConstructionTitle : kTextStopUpgradeTitle),
                             text.c_str(), GetText(kTextCancel), -1, GetText(kTextStop),
                             building_ ? kCmdCancelConstruction : kCmdCancelUpgrade);
            break;
        }
        case kCmdFinishNow: {
            if (!building) break;
            const bool upgrade = building->IsConstructed();
            // This cost is only for the text; the finish commands read it again, as it may have
            // changed by the time the player confirms.
            const uint32_t cost = upgrade ? building->GetUpgradeSkipCost() : building->GetBuildSkipCost();
            const std::string text =
                FormatLocalText(GetText(upgrade ? kTextFinishUpgrade : kTextFinishConstruction), {cost, name});
            const std::string button = FormatLocalText("%d\\d", {cost});
            ShowConfirmDialog(this, GetText(kTextFinishTitle), text.c_str(), button.c_str(),
                              upgrade ? kCmdFinishUpgrade : kCmdFinishConstruction);
            break;
        }
        case kCmdShopOrHome:
            if (mVisiting) {
                DeselectOnMain();
                LeaveVisitedHotel();
            } else if (IsTutorialDone() || GetTutorialStep() == 0) {
                (new CShopWindow(4))->Show();
                DeselectOnMain();
            }
            break;
        case kCmdOptions:
            (new COptionsWindow())->Show();
            DeselectOnMain();
            break;
        case kCmdInventory:
            (new CInventoryWindow())->Show();
            DeselectOnMain();
            break;
        case kCmdPhoto:
            if (mOwner) {
                (new CCameraWindow(mOwner))->Show();
                mOwner->ShowInfoBar(false);
            }
            break;
        case kCmdQuests:
            (new CQuestWindow())->Show();
            DeselectOnMain();
            break;
        case kCmdShortfallShop:
            (new CShopWindow(3))->Show();
            DeselectOnMain();
            break;
        case kCmdFloorDown:
        case kCmdFloorUp: {
            const uint32_t floor = GetCurrentFloorIndex();
            // The limits are checked here as well as on the buttons: the index is unsigned, so
            // going down from 0 would wrap to a huge floor number.
            if (command == kCmdFloorDown && floor == 0) break;
            if (command == kCmdFloorUp && floor + 1 >= GetFloorCount()) break;
            // The selection is dropped before the switch, as it belongs to the floor being left.
            DeselectOnMain();
            SelectFloor(command == kCmdFloorDown ? floor - 1 : floor + 1, false);
            RefreshFloorButtons();
            break;
        }
        case kCmdFriends:
            (new CFriendWindow())->Show();
            DeselectOnMain();
            break;
        case kCmdRanking:
            (new CRankingWindow())->Show();
            DeselectOnMain();
            break;
        case kCmdCollectAll:
            RequestAutoCollect();
            break;
        case kCmdCancelConstruction: {
            // If the construction finished while the dialog was open, nothing is removed and no
            // money is paid.
            if (!building || building->IsConstructed()) break;
            // Half of the first level's price comes back, rounded down: 1005 gives 502.
            const SBuildingLevelRow* row = GetBuildingLevelRow(building->GetType(), 0);
            building->SetRemoved(true);
            if (row) AddMoney(static_cast<int32_t>(row->price / 2));
            Clear();
            DeselectOnMain();
            break;
        }
        case kCmdFinishConstruction:
            if (!building || building->IsConstructed()) break;
            // Diamonds are only compared here. On a shortfall the offer dialog gets
            // kCmdShortfallShop as its answer, which returns to this method and opens the shop.
            if (building->GetBuildSkipCost() > GetDiamonds()) {
                OfferDiamondShop(this, kCmdShortfallShop);
                break;
            }
            building->FinishConstruction(true);
            DeselectOnMain();
            break;
        case kCmdCancelUpgrade:
            if (!building || building->IsUpgradeDone()) break;
            building->CancelUpgrade();
            DeselectOnMain();
            break;
        case kCmdFinishUpgrade:
            if (!building || building->IsUpgradeDone()) break;
            if (building->GetUpgradeSkipCost() > GetDiamonds()) {
                OfferDiamondShop(this, kCmdShortfallShop);
                break;
            }
            building->FinishUpgradeNow();
            DeselectOnMain();
            break;
        case kCmdSellConfirmed: {
            // The refund follows the level the building has now, not its first one. The row is
            // fetched before the building is marked as removed.
            const SBuildingLevelRow* row = building ? building->GetLevelRow() : nullptr;
            if (!row) break;
            building->SetRemoved(true);
            AddMoney(static_cast<int32_t>(row->price / 5));
            Clear();
            DeselectOnMain();
            break;
        }
        case kCmdLabelMode:
            // The mode changes first, because the label button then reads the new one to choose
            // its icon.
            CycleLabelMode();
            RefreshBuildingLabels();
            RefreshLabelModeButton();
            break;
        default:
            // The reception's own upgrade command (8) has no button on this bar.
            break;
    }
}

// Visit mode is ended only once ReturnHome has succeeded, and only if there is a main window.
void LeaveVisitedHotel() {
    CMainWindow* main = GetMainWindow();
    if (!ReturnHome()) {
        // The own hotel could not be read again: the visited one stays on screen (and
        // saving stays suspended), so that nothing of it is ever saved as the player's.
        ShowMessage(GetText(kTextHomeUnreadable));
        return;
    }
    if (main) main->ExitVisitMode();
}
