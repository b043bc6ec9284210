/*
 * Shows one investment from a fixed table in one of two layouts, chosen by a flag that must be set
 * before Initialize runs. The start view leads from the buy button through HandleEvent to Start,
 * either directly or after a money shortfall has been paid with diamonds. The reward view does its
 * work while it is being built: Initialize adds the item and the guest types, and Release then
 * tells the main window about the item. Both views share the row index, the dimmed backdrop and
 * the guest figure, which Draw paints over the frame.
 */
#include "windows/progress/investment_window.h"

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "windows/shared/main_window_messages.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"
#include "world/npc_object.h"

namespace {

// The last two ids belong to no button here. They are handed to the shortfall helpers, and
// HandleEvent treats them like button commands.
enum : int32_t { kCmdBuy = 0, kCmdClose = 1, kCmdPay = 2, kCmdDiamondShop = 3 };

// Costs follow the table, not the index: index 11 is cheaper than index 10. The first three
// bring a pair of guest types; the others one type, some of which come as two of a kind.
constexpr SInvestmentRow kInvestments[kInvestmentCount] = {
    {747, 728, 500, 4, 4, 5},          {758, 739, 1000, 3, 6, 7},        {759, 740, 5000, 0, 8, 9},
    {762, 743, 10000, 11, 12, -1},     {763, 744, 50000, 12, 13, -1},    {764, 745, 75000, 13, 14, -1},
    {760, 741, 100000, 6, 10, -1},     {748, 729, 250000, 14, 16, -1},   {761, 742, 500000, 7, 11, -1},
    {765, 746, 7500000, 16, 15, -1},   {749, 730, 10000000, 17, 17, -1}, {750, 731, 750000, 18, 18, -1},
    {751, 732, 1000000, 15, 19, -1},   {752, 733, 2500000, 19, 20, -1},  {753, 734, 5000000, 21, 21, -1},
    {754, 735, 25000000, 20, 22, -1},  {755, 736, 50000000, 22, 23, -1}, {756, 737, 75000000, 23, 24, -1},
    {757, 738, 100000000, 24, 25, -1},
};

void BrownLabel(CUITextLabel* label, uint32_t font, int align) {
    label->SetFont(font);
    label->SetAlignment(align);
    label->SetColor(104, 41, 3, 255);
}

}  // namespace

const SInvestmentRow& GetInvestmentRow(int index) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 becomes 18, and 20 becomes 1.
    const int i = ((index % kInvestmentCount) + kInvestmentCount) % kInvestmentCount;
    return kInvestments[i];
}

const char* GetInvestmentName(int index) { return GetText(GetInvestmentRow(index).nameText); }

// The index is wrapped here as well, because Start passes mIndex to StartInvestment directly and
// needs it within 0 to 18.
CInvestmentWindow::CInvestmentWindow(int index)
    : CGameWindow(0), mIndex(((index % kInvestmentCount) + kInvestmentCount) % kInvestmentCount) {
    SetTransitionKind(kWindowTransitionVertical);
}

void CInvestmentWindow::Initialize() {
    const SInvestmentRow& row = GetInvestmentRow(mIndex);
    const float sw = GetUiBackend().GetScreenWidth();
    const float sh = GetUiBackend().GetScreenHeight();
    const float h = mRewardView ? 350.0f : 410.0f;
    // The window is centred in the height above the bottom safe area, while the dimmer below still
    // takes the full screen height.
    const float above = sh - static_cast<float>(GetSafeAreaBottom());
    const float x = (sw - 640) / 2, y = (above - h) / 2;

    const std::string title = FormatLocalText(GetText(722), {GetText(row.nameText)});
    SetupFrameWithText(title.c_str(), !mRewardView, kCmdClose, 640, h);
    SetPosition(x, y);
    mDimmer.SetColor(0, 0, 0, 0.6f);
    // Draw adds the window position to the dimmer's own, so the negative offset brings it back to
    // the screen corner. On a screen 960 wide, x is 160 and the dimmer lands at 0.
    mDimmer.SetPosition(-x, -y);
    mDimmer.SetSize(sw, sh);
    // In the reward view a tap almost anywhere on the 640 by 350 frame sends the close command.
    if (mRewardView) AddInvisibleButton(kCmdClose, 10, 0, 620, 350);

    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetColor(1.0f, 0.949f, 0.871f, 1.0f);
    mPanel.SetPosition(25, 80);
    // The start view's price line stands 10 units below the panel.
    mPanel.SetSize(590, mRewardView ? 160.0f : 170.0f);
    AddChild(&mPanel);
    BrownLabel(&mDescription, 6, 17);
    mDescription.SetPosition(200, 95);
    mDescription.SetSize(kInvestmentTextWidth, kInvestmentTextHeight);
    AddChild(&mDescription);

    // The figure is needed in both views: Draw paints it, and the reward view below reads the new
    // guest types from it.
    mFigure.Create(static_cast<uint32_t>(row.figureType), row.companionType);

    if (!mRewardView) {
        mDescription.SetTextWrapped(GetText(row.descriptionText));
        BrownLabel(&mCost, 6, kAlignCenterMiddle);
        mCost.SetPosition(320, 270);
        mCost.SetText(FormatLocalText("%s %d\\m", {GetText(525), row.cost}).c_str());
        AddChild(&mCost);
        AddTextButton(kCmdBuy, CoinText(row.cost).c_str(), 0, 218, 290);
        return;
    }
    // The types come from the created figure, not from the row, because a row with companion -1
    // can still get a companion through the figure's own type.
    CNPCObject* guest = mFigure.GetGuest();
    CNPCObject* companion = mFigure.GetCompanion();
    const char* guestName = GetGuestTypeName(static_cast<int>(guest->GetType()));
    // A type that comes as two of a kind (a couple, twins) is one new guest type.
    const bool pair = companion && companion->GetType() != guest->GetType();
    const std::string text =
        pair ? FormatLocalText(GetText(724), {guestName, GetGuestTypeName(static_cast<int>(companion->GetType()))})
             : FormatLocalText(GetText(725), {guestName});
    mDescription.SetTextWrapped(text.c_str());
    // Kept in a field because Release needs it for its message. The start view has returned by now
    // and leaves the field at 25.
    mRewardItem = row.rewardItem;
    if (mRewardItem != kNoItem) {
        mItemPanel.SetImage(132, 15, 15, 15, 15);
        mItemPanel.SetColor(1.0f, 0.949f, 0.871f, 1.0f);
        mItemPanel.SetPosition(25, 250);
        mItemPanel.SetSize(590, 60);
        AddChild(&mItemPanel);
        BrownLabel(&mItemLabel, 6, 17);
        mItemLabel.SetPosition(150, 265);
        mItemLabel.SetSize(450, 30);
        mItemLabel.SetText(FormatLocalText(GetText(723), {GetItemName(mRewardItem)}).c_str());
        AddChild(&mItemLabel);
        mItemIcon.SetImage(GetItemIconId(mRewardItem));
        // Half the icon's size is subtracted to centre it on (105, 280), the middle height of the
        // item panel, which spans 250 to 310.
        mItemIcon.SetPosition(105 - mItemIcon.GetWidth() / 2, 280 - mItemIcon.GetHeight() / 2);
        AddChild(&mItemIcon);
        if (CUIWidget* pointer = MakeTutorialPointer(2, 600, 300)) {
            Own(pointer);
            AddChild(pointer);
        }
        // The item is given while the view is being built, so a second Initialize of the same
        // reward view would give it again.
        AddItem(mRewardItem);
        AddItemOffer(mRewardItem);
    }
    AddGuestType(static_cast<int>(guest->GetType()));
    // The companion is passed on even when its type equals the guest's, so two of a kind make two
    // calls with the same type.
    if (companion) AddGuestType(static_cast<int>(companion->GetType()));
}

// One list serves both views, so widgets that the current view never added are passed to
// RemoveChild too.
void CInvestmentWindow::Release() {
    mFigure.Destroy();
    for (CUIWidget* w : {static_cast<CUIWidget*>(&mPanel), static_cast<CUIWidget*>(&mDescription),
                         static_cast<CUIWidget*>(&mCost), static_cast<CUIWidget*>(&mItemPanel),
                         static_cast<CUIWidget*>(&mItemLabel), static_cast<CUIWidget*>(&mItemIcon)}) {
        RemoveChild(w);
    }
    CGameWindow::Release();
    // Posted once the widgets are gone, and only if the reward view gave an item. The item id
    // travels in integer slot 1.
    if (mRewardView && mRewardItem != kNoItem) {
        SEventMessage message(kMsgItemGained, 0, 0, 0, 0, 0);
        message.SetInt(1, static_cast<uint32_t>(mRewardItem));
        PostMessageToId(kHandlerIdMainWindow, &message, 0.0f);
    }
}

void CInvestmentWindow::Draw(float offsetX, float offsetY) {
    // The dimmer is not a child of the window, so it is drawn by hand, and first, to lie under the
    // frame.
    mDimmer.Draw(GetX() + offsetX, GetY() + offsetY);
    CGameWindow::Draw(offsetX, offsetY);
    const float x = GetX() + offsetX, y = GetY() + offsetY;
    if (mFigure.GetCompanion()) {
        // The companion is drawn first so that the guest, 20 units lower and further left, stands
        // in front.
        mFigure.DrawCompanion(x + 105, y + 140);
        mFigure.DrawGuest(x + 85, y + 160);
    } else {
        mFigure.DrawGuest(x + 85, y + 140);
    }
}

void CInvestmentWindow::Start() {
    const SInvestmentRow& row = GetInvestmentRow(mIndex);
    // Both payment paths end here, so the balance is tested again. StartInvestment runs only if
    // the money suffices, and the cost is taken only after it succeeds, so a refused start costs
    // nothing.
    if (GetMoney() < row.cost || !StartInvestment(mIndex)) return;
    AddMoney(-static_cast<int32_t>(row.cost));
    if (GetProgressWindowHooks().addToast) {
        GetProgressWindowHooks().addToast(FormatLocalText(GetText(726), {GetText(row.nameText)}));
    }
    Close();
}

void CInvestmentWindow::HandleEvent(SEventMessage* message) {
    const uint32_t cost = GetInvestmentRow(mIndex).cost;
    switch (message->GetId()) {
        case kCmdBuy:
            if (GetMoney() >= cost) {
                Start();
            } else {
                OfferMoneyShortfall(this, cost, kCmdPay);
            }
            break;
        case kCmdClose:
            Close();
            break;
        case kCmdPay:
            if (PayShortfallWithDiamonds(this, cost, kCmdDiamondShop)) Start();
            break;
        case kCmdDiamondShop:
            OpenShopTab(kShopDiamondTab);
            break;
        default:
            break;
    }
}

void OpenInvestmentWindow(int index, bool rewardView) {
    auto* window = new CInvestmentWindow(index);
    // Must come before Show, since the layout and the gifts depend on the flag.
    window->SetRewardView(rewardView);
    window->Show();
}
