/*
 * Builds the status panel from member widgets and keeps its figures current. Layout places
 * everything and invalidates the remembered values; Update then compares each live value with the
 * one last shown and writes a label only when they differ. Button presses and dialog answers
 * arrive alike as command numbers in HandleEvent, so buying a builder passes through it twice:
 * once to ask and once to pay.
 */
#include "windows/main_screen/status_panel.h"

#include <string>

#include "engine/event_manager.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "render/sprite_frame.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "ui/window_stack.h"
#include "windows/building/shop_window.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/text_format.h"
#include "windows/title/avatar_name_window.h"
#include "world/world_manager.h"

namespace {

constexpr int32_t kAvatarSprites[11] = {5, 0, 6, 1, 7, 2, 8, 3, 9, 4, 10};

// Values 2 and 3 are also the numbers given to the builder and avatar buttons in the class, so
// they must change together. The last two are handed to dialogs as the command to send back.
enum EStatusCommand : uint32_t {
    kCmdShopCoins = 0,
    kCmdShopDiamonds = 1,
    kCmdBuilderOffer = 2,
    kCmdAvatarName = 3,
    kCmdBuyBuilder = 4,
    kCmdShortfallShop = 5,
};
constexpr uint32_t kTextMoneyCap = 583, kTextBuilderTitle = 508, kTextBuilderOffer = 509;
constexpr uint32_t kTextHotelLevel = 869, kTextFloor = 870;  // "Lv. %d", "Fl. %d"
constexpr size_t kLongMoneyDigits = 8;  // longer money texts take the smaller font

void StyleValueLabel(CUITextLabel* label, uint32_t font, float x, float y, int alignment) {
    label->SetFont(font);
    label->SetAlignment(alignment);
    label->SetPosition(x, y);
}

}  // namespace

// The double remainder keeps negative indexes in the table: -1 gives -1, then 10, and so picture
// 10, while 12 gives 1 and so picture 0.
int32_t GetAvatarSprite(int32_t index) {
    const int32_t i = ((index % 11) + 11) % 11;
    return kAvatarSprites[i];
}

CStatusWidget::CStatusWidget() : CUIWindow(0) {}

// The children are members of the panel, added by address. ReleaseLayout has to unhook them before
// Layout may add them again.
void CStatusWidget::Layout() {
    mPanel.SetImage(107, 24, 24, 24, 24);
    mPanel.SetSize(256.0f, 146.0f);
    SetSize(256.0f, 146.0f);
    AddChild(&mPanel);

    mAvatarFrame.SetImage(109, 18, 18, 18, 18);
    mAvatarFrame.SetSize(70.0f, 70.0f);
    mAvatarButton.SetImages(&mAvatarFrame, &mAvatarFrame);
    mAvatarButton.SetPosition(9.0f, 14.0f);
    mAvatarButton.SetSize(70.0f, 70.0f);
    AddChild(&mAvatarButton);
    RefreshAvatar();
    AddChild(&mAvatar);

    StyleValueLabel(&mLevel, 9, 44.0f, 95.0f, kAlignCenterMiddle);
    AddChild(&mLevel);
    StyleValueLabel(&mFloor, 9, 44.0f, 120.0f, kAlignCenterMiddle);
    AddChild(&mFloor);

    mMoneyFrame.SetImage(109, 18, 18, 18, 18);
    mMoneyFrame.SetPosition(83.0f, 14.0f);
    mMoneyFrame.SetSize(160.0f, 118.0f);
    AddChild(&mMoneyFrame);
    const float barY[3] = {30.0f, 63.0f, 96.0f};
    for (int i = 0; i < 3; ++i) {
        mBars[i].SetImage(104, 15, 15);
        mBars[i].SetPosition(92.0f, barY[i]);
        // The builder bar is shorter: it runs from 92 to 202 and so ends beneath the plus button,
        // which covers 172 to 204.
        mBars[i].SetSize(i == 2 ? 110.0f : 140.0f, 30.0f);
        AddChild(&mBars[i]);
    }
    mCoinIcon.SetPosition(88.0f, 30.0f);
    AddChild(&mCoinIcon);
    StyleValueLabel(&mMoney, 10, 224.0f, 44.0f, kAlignRight | kAlignMiddle);
    AddChild(&mMoney);
    StyleValueLabel(&mMoneyCap, 12, 162.0f, 23.0f, kAlignCenterMiddle);
    mMoneyCap.SetColor(231, 159, 86, 255);
    mMoneyCap.SetEffectColor(0.0f, 0.0f, 0.0f, 1.0f);
    mMoneyCap.SetEffect(4, 1.0f, 1.0f);
    AddChild(&mMoneyCap);
    mDiamondIcon.SetPosition(88.0f, 59.0f);
    AddChild(&mDiamondIcon);
    StyleValueLabel(&mDiamonds, 10, 224.0f, 77.0f, kAlignRight | kAlignMiddle);
    AddChild(&mDiamonds);
    mBuilderIcon.SetPosition(88.0f, 96.0f);
    mBuilderIcon.SetSize(32.0f, 32.0f);
    AddChild(&mBuilderIcon);
    mBuilderPlus.SetSize(32.0f, 32.0f);
    mBuilderButton.SetImages(&mBuilderPlus, &mBuilderPlus);
    mBuilderButton.SetPosition(172.0f, 95.0f);
    mBuilderButton.SetSize(32.0f, 32.0f);
    AddChild(&mBuilderButton);
    StyleValueLabel(&mBuilders, 10, 167.0f, 110.0f, kAlignRight | kAlignMiddle);
    AddChild(&mBuilders);

    // Every label is written again on the next update.
    mShownMoneyCap = 0;
    // The free builder count is clamped at 0, so -1 can never match it and forces a write. The cap
    // uses 0 as its mark instead: a cap of 0 would count as already shown.
    mShownMoney = mShownFloor = mShownDiamonds = -1;
    mShownLevel = mShownFreeBuilders = mShownBuilders = -1;
}

// Unhooks from the front until no child is left, so the tutorial pointer goes too if it is showing
// at that moment.
void CStatusWidget::ReleaseLayout() {
    while (CUIWidget* child = GetFirstChild()) RemoveChild(child);
}

// Also serves after the avatar has changed, since it sets picture, size and position but adds no
// child. Without a frame it assumes 60 x 60. A picture 48 wide gets a margin of 6 and stands at x
// 20; one wider than 60 sticks out equally on both sides.
void CStatusWidget::RefreshAvatar() {
    mAvatar.SetImage(GetAvatarSprite(static_cast<int32_t>(GetAvatarId())));
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(GetAvatarSprite(static_cast<int32_t>(GetAvatarId())));
    const float w = frame ? frame->width : 60.0f, h = frame ? frame->height : 60.0f;
    mAvatar.SetSize(w, h);
    // Centred in the 60 x 60 square at (5, 5) inside the avatar button.
    mAvatar.SetPosition(9.0f + 5.0f + (60.0f - w) / 2.0f, 14.0f + 5.0f + (60.0f - h) / 2.0f);
}

void CStatusWidget::Update(float dt) {
    const int32_t money = static_cast<int32_t>(GetMoney());
    if (money != mShownMoney) {
        mShownMoney = money;
        const std::string text = std::to_string(GetMoney());
        // The font is chosen again on each change, so it also grows back when money is spent:
        // 99999999 has 8 digits and keeps font 10, 100000000 has 9 and takes font 11.
        mMoney.SetFont(text.size() > kLongMoneyDigits ? 11 : 10);
        mMoney.SetText(text.c_str());
    }
    const int32_t cap = GetMoneyCap(GetHotelLevel());
    if (cap != mShownMoneyCap) {
        mShownMoneyCap = cap;
        mMoneyCap.SetText(FormatLocalText(GetText(kTextMoneyCap), {cap}).c_str());
    }
    // The stored level counts from 0 and the shown one from 1. The cap above is looked up with the
    // stored one.
    const int32_t level = GetHotelLevel() + 1;
    if (level != mShownLevel) {
        mShownLevel = level;
        mLevel.SetText(FormatLocalText(GetText(kTextHotelLevel), {level}).c_str());
    }
    const int32_t floor = static_cast<int32_t>(GetCurrentFloorIndex()) + 1;
    if (floor != mShownFloor) {
        mShownFloor = floor;
        mFloor.SetText(FormatLocalText(GetText(kTextFloor), {floor}).c_str());
    }
    const int32_t diamonds = static_cast<int32_t>(GetDiamonds());
    if (diamonds != mShownDiamonds) {
        mShownDiamonds = diamonds;
        mDiamonds.SetText(std::to_string(GetDiamonds()).c_str());
    }
    const int32_t builders = static_cast<int32_t>(GetBuilderCount());
    // Buildings at work are counted afresh on each update. With 3 builders and 1 building at work
    // the label reads "2/3"; more work than builders shows as 0 free, not as a negative number.
    int32_t freeBuilders = builders - static_cast<int32_t>(CountPendingBuildings(false));
    if (freeBuilders < 0) freeBuilders = 0;
    // Both numbers are compared because the total can change while the free count stays the same,
    // as when a builder is gained and another building starts in the same frame.
    if (freeBuilders != mShownFreeBuilders || builders != mShownBuilders) {
        mShownFreeBuilders = freeBuilders;
        mShownBuilders = builders;
        mBuilders.SetText((std::to_string(freeBuilders) + "/" + std::to_string(builders)).c_str());
    }
    // The pointer belongs to tutorial step 6 only, and leaves as soon as another window covers the
    // main one. Whether it has a parent serves as the shown flag, so it is added once and not on
    // every frame.
    const bool pointAtAvatar =
        !IsTutorialDone() && GetTutorialStep() == 6 && IsTopWindow(kHandlerIdMainWindow) && GetParent() != nullptr;
    if (pointAtAvatar) {
        if (!mPointer.GetParent()) {
            mPointer.SetPointer(0, 65.0f, 50.0f);
            AddChild(&mPointer);
        }
    } else if (mPointer.GetParent()) {
        RemoveChild(&mPointer);
    }
    CUIWindow::Update(dt);
}

void CStatusWidget::HandleEvent(SEventMessage* message) {
    switch (message->GetId()) {
        case kCmdBuilderOffer: {
            const std::string price = FormatLocalText("%d\\d", {GetBuilderDiamondPrice()});
            ShowConfirmDialog(this, GetText(kTextBuilderTitle), GetText(kTextBuilderOffer), price.c_str(),
                              kCmdBuyBuilder);
            break;
        }
        // The offer opens without looking at the balance, so this is where the diamonds are
        // checked. When they fall short, the shortfall offer gets a command that leads to the same
        // shop tab as the diamond button.
        case kCmdBuyBuilder:
            if (GetDiamonds() >= GetBuilderDiamondPrice()) {
                BuyBuilderWithDiamonds();
            } else {
                OfferDiamondShop(this, kCmdShortfallShop);
            }
            break;
        // The panel keeps no pointer to the windows it opens here and below; once shown, they are
        // out of its hands.
        case kCmdAvatarName:
            (new CAvatarNameWindow(this))->Show();
            break;
        case kCmdShopCoins:
            (new CShopWindow(2))->Show();
            break;
        case kCmdShopDiamonds:
        case kCmdShortfallShop:
            (new CShopWindow(3))->Show();
            break;
        default:
            break;
    }
}
