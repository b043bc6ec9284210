/*
 * Lists the stored buildings as cards in a scrolling list and sells more slots. A tapped card only
 * records its slot and closes the window; Release then hands the slot to the map editor, once the
 * window's widgets are gone. Buying slots goes from the button through a message box back to
 * HandleEvent, with diamonds as the way round a shortfall. Every step looks the inventory up
 * again, and the expansion steps stop if it is missing or fully expanded.
 */
#include "windows/building/inventory_window.h"

#include <cmath>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_inventory.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"
#include "world/base_building.h"

namespace {

enum : int32_t { kCmdClose = 0, kCmdAskExpand = 1, kCmdExpand = 2, kCmdPayExpand = 3, kCmdDiamondShop = 4 };
// Card commands are this base plus the slot, so 10003 means slot 3. The other commands must stay
// below it, since HandleEvent treats anything from here up as a card.
constexpr int32_t kCmdFirstCard = 10000;

CBuildingInventory* Inventory() { return CBuildingInventory::GetInstance(); }
bool CanExpand() { return Inventory() != nullptr && !Inventory()->IsFullyExpanded(); }

}  // namespace

// --- card ---

CStoredBuildingCard::CStoredBuildingCard(int32_t commandId, int buildingType) : CUIButton(commandId) {
    mFace.SetImage(132, 15, 15, 15, 15);
    mFace.SetSize(kWidth, kHeight);
    // One image serves both button states. It is a member of the card, so it lives as long as the
    // button that uses it.
    SetImages(&mFace, &mFace);
    SetSize(kWidth, kHeight);
    mName.SetFont(18);
    mName.SetAlignment(kAlignCenterMiddle);
    mName.SetColor(104, 41, 3, 255);
    mName.SetPosition(kWidth / 2, kHeight - 25);
    mName.SetText(GetBuildingName(static_cast<uint32_t>(buildingType)));
    AddChild(&mName);
}

// --- inventory ---

CInventoryWindow::CInventoryWindow() : CGameWindow(0) { SetTransitionKind(kWindowTransitionVertical); }

CInventoryWindow::~CInventoryWindow() = default;

void CInventoryWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth(), sh = GetUiBackend().GetScreenHeight();
    const float left = static_cast<float>(GetSafeAreaLeft());
    SetSize(sw, 533);
    SetPosition(0, sh - 530);
    AddFrame(96, 24, 24, 24, 24);
    mFreeSlots.SetAlignment(1);
    mFreeSlots.SetFont(9);
    mFreeSlots.SetSize(140, 30);
    mFreeSlots.SetPosition(left + 30, 24);
    mFreeSlots.SetColor(104, 41, 3, 255);  // brown as the window's other texts: it stands on the cream frame
    AddChild(&mFreeSlots);
    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetColor(0.992f, 0.886f, 0.706f, 1.0f);
    mPanel.SetPosition(20, 104);
    mPanel.SetSize(sw - 40, 416);
    AddChild(&mPanel);
    mList.SetPosition(25, 112);
    mList.SetSize(sw - 50, 410);
    AddChild(&mList);
    AddCloseButton(kCmdClose, sw - 70 - left, 28);
    // A fully expanded inventory gets no button at all and mExpand stays null, which is why
    // Refresh tests it.
    if (CanExpand()) {
        mExpandLook.SetImage(22, 30, 30);
        mExpandLook.SetSize(250, 90);
        mExpand = AddButton(kCmdAskExpand, &mExpandLook, &mExpandLook, mFreeSlots.GetX() + 140 + 10, 10);
        mExpandCaption.SetFont(18);
        mExpandCaption.SetAlignment(kAlignCenterMiddle);
        mExpandCaption.SetPosition(125, 38);
        mExpandCaption.SetText(GetText(820));
        mExpand->AddChild(&mExpandCaption);
    }
    BuildCards();
    Refresh();
}

// Rebuilds the list from the inventory and keeps the scroll position. The old cards leave the list
// before clear() destroys them, or the list would keep pointers to freed widgets.
void CInventoryWindow::BuildCards() {
    const float offset = mList.GetScrollOffset();
    for (auto& card : mCards) mList.RemoveChild(card.get());
    mCards.clear();
    mList.RemoveChild(&mSpacer);
    const float left = static_cast<float>(GetSafeAreaLeft());
    float end = 0;
    CBuildingInventory* inventory = Inventory();
    for (int i = 0; inventory != nullptr && i < inventory->GetCount(); ++i) {
        CBaseBuildingObject* building = inventory->Get(i);
        // A skipped slot leaves a gap instead of moving later cards up, because both the command
        // and the position come from i.
        if (building == nullptr || GetBuildingDef(static_cast<uint32_t>(building->GetType())) == nullptr) continue;
        auto card = std::make_unique<CStoredBuildingCard>(kCmdFirstCard + i, building->GetType());
        // Cards fill columns of two from top to bottom: slot 5 lands in column 2, lower row, at y
        // 205.
        const float x = left + 5 + static_cast<float>(i / 2) * (CStoredBuildingCard::kWidth + 10);
        card->SetPosition(x, 205.0f * static_cast<float>(i % 2));
        end = std::max(end, x + CStoredBuildingCard::kWidth);
        mList.AddChild(card.get());
        mCards.push_back(std::move(card));
    }
    // An invisible strip after the last column that extends the content by 10, so the last card
    // doesn't end flush with the edge. Without cards it sits at 0.
    mSpacer.SetColor(0, 0, 0, 0);
    mSpacer.SetPosition(end, 0);
    mSpacer.SetSize(10, 1);
    mList.AddChild(&mSpacer);
    mList.UpdateContentSize();
    // Restored only after the content size is updated, so the offset is applied to the new
    // content.
    mList.SetScrollOffset(offset);
}

void CInventoryWindow::Refresh() {
    CBuildingInventory* inventory = Inventory();
    const int free = inventory ? inventory->GetCapacity() - inventory->GetCount() : 0;
    mFreeSlots.SetText(FormatLocalText(GetText(812), {free}).c_str());
    // The last expansion only hides the button; the widget and the pointer stay until Release.
    if (mExpand != nullptr && !CanExpand()) mExpand->SetVisible(false);
}

void CInventoryWindow::Release() {
    mCards.clear();
    mExpandCaption.RemoveFromParent();
    for (CUIWidget* w : std::initializer_list<CUIWidget*>{&mFreeSlots, &mPanel, &mList}) RemoveChild(w);
    mList.RemoveChild(&mSpacer);
    CGameWindow::Release();
    // The button came from AddButton and isn't a member object, so the pointer is dropped once the
    // base class has released its widgets.
    mExpand = nullptr;
    // mChosen is negative unless a card was tapped, so a plain close ends here. mHidden is set
    // before the hook runs, so this window no longer draws once the editor opens.
    if (mChosen >= 0) {
        mHidden = 1;
        if (GetProgressWindowHooks().openEditMapWithStoredBuilding) {
            GetProgressWindowHooks().openEditMapWithStoredBuilding(mChosen);
        }
    }
}

void CInventoryWindow::Draw(float offsetX, float offsetY) {
    if (!mHidden) CGameWindow::Draw(offsetX, offsetY);
}

void CInventoryWindow::Expand() {
    CBuildingInventory* inventory = Inventory();
    // CanExpand must be tested first: it proves the inventory isn't null before the price is read.
    // Balance and limit are checked again here because time may have passed since the offer.
    if (!CanExpand() || GetMoney() < inventory->GetExpansionPrice()) return;
    if (!inventory->BuyExpansion()) return;
    Refresh();
}

void CInventoryWindow::HandleEvent(SEventMessage* message) {
    const uint32_t id = message->GetId();
    if (id >= static_cast<uint32_t>(kCmdFirstCard)) {
        const int slot = static_cast<int>(id) - kCmdFirstCard;
        // Rejects slots that are empty by now. The mChosen test lets only the first tap count, so
        // a second card can't replace the choice while the window closes.
        if (Inventory() == nullptr || Inventory()->Get(slot) == nullptr || mChosen >= 0) return;
        mChosen = slot;
        // Leaves out the vertical slide for this close, as the map editor takes over in Release.
        SetTransitionKind(kWindowTransitionNone);
        Close();
        return;
    }
    // Close and shop are handled before the CanExpand test, so they still work when no expansion
    // is left.
    if (id == kCmdClose) {
        Close();
        return;
    }
    if (id == kCmdDiamondShop) {
        OpenShopTab(kShopDiamondTab);
        return;
    }
    if (!CanExpand()) return;
    // Read anew for each message, so a late answer to the box is held against the present price,
    // not the one on its button.
    const uint32_t price = Inventory()->GetExpansionPrice();
    switch (id) {
        case kCmdAskExpand: {
            SMessageBox box;
            box.withClose = true;
            // The confirm button's command comes back to this window's HandleEvent as kCmdExpand,
            // so the window has to outlast the box.
            box.handler = this;
            box.message = GetText(820);
            box.confirmLabel = CoinText(price);
            box.confirmId = kCmdExpand;
            ShowMessageBox(box);
            break;
        }
        case kCmdExpand:
            if (GetMoney() >= price) {
                Expand();
            } else {
                OfferMoneyShortfall(this, price, kCmdPayExpand);
            }
            break;
        case kCmdPayExpand:
            // Expand checks the balance again, so the slots are bought only if the money is really
            // there.
            if (PayShortfallWithDiamonds(this, price, kCmdDiamondShop)) Expand();
            break;
        default:
            break;
    }
}

void OpenInventoryWindow() { (new CInventoryWindow())->Show(); }
