/*
 * Sells the hotel floor that belongs to one milestone row of the quest window. The row's number is
 * read once at construction, and price, title and claimed reward all follow from it. Button
 * presses and the answers to the shortfall offer both arrive in HandleEvent, which leads to
 * BuildFloor directly or after diamonds have covered the missing money. BuildFloor claims,
 * charges, marks the row done and closes the window.
 */
#include "windows/building/build_floor_window.h"

#include "engine/screen_metrics.h"
#include "gamedata/building_defs.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "text/localization.h"
#include "windows/building/floor_window_layout.h"
#include "windows/building/shop_window.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_links.h"
#include "windows/shared/window_preview.h"
#include "world/map_object.h"
#include "world/world_manager.h"

namespace {

constexpr int32_t kShopDiamondTab = 3;
constexpr uint32_t kMaxFloorsBeforeAdding = 7;
constexpr uint32_t kBuildTitleText = 828, kBuildMessageText = 829, kPriceText = 525, kBuiltToastText = 830;

}  // namespace

// The row is kept as a bare pointer and used again when the purchase marks it done, so it has to
// live until then.
CBuildFloorWindow::CBuildFloorWindow(CQuestDetailWidget* questRow)
    : CGameWindow(0), mQuestRow(questRow), mMilestone(GetQuestRowMilestone(questRow)) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

CBuildFloorWindow::~CBuildFloorWindow() { DestroyPreview(&mPreview); }

uint32_t CBuildFloorWindow::GetPrice() const { return AsPrice(GetNewFloorPrice(static_cast<uint32_t>(mMilestone))); }

void CBuildFloorWindow::Initialize() {
    mDimmer.SetColor(0, 0, 0, 0.6f);
    mDimmer.SetSize(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
    CentreWindow(this, 640, 410);
    // Milestones count from 0 and the title from 1: milestone 2 is announced as floor 3.
    SetupFrameWithText(FormatLocalText(GetText(kBuildTitleText), {mMilestone + 1}).c_str(), true, kCommandClose, 640,
                       410);

    SetupPanel(&mUpperPanel, 35, 85, 570, 140, 0.992f, 0.886f, 0.706f);
    AddChild(&mUpperPanel);
    SetBrownLabel(&mMessage, 235, 95, 17);
    mMessage.SetSize(360, 110);
    mMessage.SetTextWrapped(GetText(kBuildMessageText));
    AddChild(&mMessage);

    SetupPanel(&mLowerPanel, 180, 235, 260, 40, 0.992f, 0.886f, 0.706f);
    AddChild(&mLowerPanel);
    const uint32_t price = GetPrice();
    SetBrownLabel(&mPriceLabel, 320, 255, kAlignCenterMiddle);
    mPriceLabel.SetText(FormatLocalText("%s %d\\m", {GetText(kPriceText), price}).c_str());
    AddChild(&mPriceLabel);

    AddTextButton(kCommandBuild, FormatLocalText("%d\\m", {price}).c_str(), 0, 218, 290);
    mPreview = CreatePreview(kReceptionType, GetCurrentFloorIndex());
}

// The labels and panels are fields of this object, so they are detached before the base class
// releases its children.
void CBuildFloorWindow::Release() {
    CUIWidget* members[] = {&mUpperPanel, &mMessage, &mLowerPanel, &mPriceLabel};
    for (CUIWidget* member : members) member->RemoveFromParent();
    DestroyPreview(&mPreview);
    CGameWindow::Release();
}

// The dimmer ignores the offsets and so keeps covering the screen wherever the window is drawn.
// The preview is no child widget, so the window position and offsets are added by hand, and it is
// drawn last to lie over the upper panel.
void CBuildFloorWindow::Draw(float offsetX, float offsetY) {
    mDimmer.Draw(0, 0);
    CUIWindow::Draw(offsetX, offsetY);
    DrawPreview(mPreview, offsetX + mX + 135, offsetY + mY + 217, 0.8f, nullptr);
}

void CBuildFloorWindow::BuildFloor() {
    // Read once before the claim, so the amount tested is the amount charged.
    const uint32_t price = GetPrice();
    if (!mQuestRow || GetMoney() < price) return;
    ClaimLevelReward(mMilestone);
    AddMoney(-static_cast<int32_t>(price));
    AddMainWindowToast(FormatLocalText(GetText(kBuiltToastText), {mMilestone + 1}));
    // Counted after the claim. With 8 floors or more the view does not switch and the buttons are
    // not refreshed, yet the sale still completes.
    if (GetFloorCount() <= kMaxFloorsBeforeAdding) {
        SelectFloor(static_cast<uint32_t>(mMilestone), true);
        RefreshInfoBarFloorButtons();
    }
    MarkQuestRowDone(mQuestRow);
    Close();
}

void CBuildFloorWindow::HandleEvent(SEventMessage* message) {
    const auto command = static_cast<int32_t>(message->GetInt(0));
    // Without a milestone row nothing is sold, but the window can still be closed.
    if (command == kCommandClose) {
        Close();
        return;
    }
    if (!mQuestRow) return;
    switch (command) {
        case kCommandBuild:
            if (GetMoney() >= GetPrice())
                BuildFloor();
            else
                OfferMoneyShortfall(this, GetPrice(), kCommandPayDiamonds);
            break;
        case kCommandPayDiamonds:
            // BuildFloor tests the money again, so a true result here does not by itself build
            // anything.
            if (PayShortfallWithDiamonds(this, GetPrice(), kCommandOpenShop)) BuildFloor();
            break;
        case kCommandOpenShop:
            OpenShopWindow(kShopDiamondTab);
            break;
        default:
            break;
    }
}

void OpenBuildFloorWindow(CQuestDetailWidget* questRow) { (new CBuildFloorWindow(questRow))->Show(); }
