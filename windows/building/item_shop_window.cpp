/*
 * Builds a row for each item on offer and runs a purchase from selection to payment. A row's event
 * leads to SelectItem, which fills the info panels and the buy button; the buy event then checks
 * coins, next diamonds, and ends in Buy. mSelected carries the choice between these events, so the
 * answers of the shortfall dialogs act on the item selected at that moment. While the tutorial is
 * at its shop step, one item can be selected and buying it closes the window.
 */
#include "windows/building/item_shop_window.h"

#include "gamedata/building_defs.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"
#include "ui/shared_button_images.h"
#include "ui/ui_backend.h"
#include "ui/ui_image.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"

namespace {

// Row commands start at kCmdFirstItem and add the item number, so item 2 sends 6. New fixed
// commands must stay below that range.
enum : int32_t { kCmdClose = 0, kCmdBuy = 1, kCmdPay = 2, kCmdDiamondShop = 3, kCmdFirstItem = 4 };
constexpr int kMaxBuildingNames = 30;
constexpr int kTutorialItem = 2;
constexpr uint32_t kTutorialShopStep = 1;

std::string StockText(const SItemOffer& offer) { return FormatLocalText(GetText(626), {offer.stock}); }

// A nonzero coin price wins; the diamond price is shown when there is no coin price.
std::string PriceText(int item) {
    const uint32_t money = GetItemMoneyPrice(item);
    return money != 0 ? CoinText(money) : DiamondText(GetItemDiamondPrice(item));
}

void BrownLabel(CUITextLabel* label, float x, float y, float w, float h) {
    label->SetPosition(x, y);
    label->SetSize(w, h);
    label->SetColor(104, 41, 3, 255);
    label->SetFont(18);
}

}  // namespace

CBuyItemWindow::CBuyItemWindow() : CGameWindow(0) {}

CBuyItemWindow::~CBuyItemWindow() = default;

void CBuyItemWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth(), sh = GetUiBackend().GetScreenHeight();
    SetupFrame(511, true, kCmdClose, 940, 560);
    SetPosition((sw - 940) / 2, (sh - 560) / 2);
    auto panel = [&](CUI9PartImage* p, float x, float y, float w, float h) {
        p->SetImage(132, 15, 15, 15, 15);
        p->SetColor(1.0f, 0.949f, 0.871f, 1.0f);
        p->SetPosition(x, y);
        p->SetSize(w, h);
        AddChild(p);
    };
    panel(&mListPanel, 20, 78, 615, 470);
    panel(&mInfoPanel, 645, 78, 275, 230);
    BrownLabel(&mDescription, 655, 83, 260, 190);
    AddChild(&mDescription);
    mNames.SetPosition(645, 113);
    mNames.SetSize(280, 190);
    AddChild(&mNames);
    panel(&mCountPanel, 645, 313, 275, 50);
    BrownLabel(&mCount, 655, 318, 260, 40);
    AddChild(&mCount);
    mList.SetPosition(-15, 78);
    mList.SetSize(655, 470);
    AddChild(&mList);

    float y = 3;
    // Stays at -1 when the tutorial item has no offer, and then no pointer is made.
    float tutorialY = -1;
    for (int i = 0; i < kItemKindCount; ++i) {
        // Items without an offer take no space: the next offered one moves up, with rows at 3, 56,
        // 109 and so on.
        if (FindItemOffer(i) == nullptr) continue;
        if (i == kTutorialItem) tutorialY = y;
        MakeRow(i, y);
        y += 53;
    }
    mList.UpdateContentSize();
    if (GetTutorialStep() == kTutorialShopStep && tutorialY >= 0) {
        // The pointer is a child of the list and so scrolls with its row. With items 0 to 2 on
        // offer, the row lies at 109 and the pointer at 135.
        mPointer = MakeTutorialPointer(0, 280, tutorialY + 26);
        if (mPointer) {
            Own(mPointer);
            mList.AddChild(mPointer);
        }
    }

    const SSharedButtonImage* look = GetSharedButtonImage(kButtonRowLarge);
    mBuy = AddButton(kCmdBuy, look ? look->normalImage : nullptr, look ? look->normalImage : nullptr, 683, 405);
    // Nothing is selected yet; SelectItem enables the button when the item has stock.
    mBuy->SetEnabled(false);
    mBuyLabel.SetFont(18);
    mBuyLabel.SetAlignment(kAlignCenterMiddle);
    mBuyLabel.SetPosition(101, 43);
    mBuy->AddChild(&mBuyLabel);
}

// Builds the row from the current stock and price, replacing an existing one. The item must have
// an offer, because the result of the lookup is used without a test.
void CBuyItemWindow::MakeRow(int item, float y) {
    const SItemOffer* offer = FindItemOffer(item);
    // The old row leaves the list before the assignment below destroys it.
    if (mRows[item]) mList.RemoveChild(mRows[item].get());
    mRows[item] = std::make_unique<CItemUseWidget>(kCmdFirstItem + item, item);
    mRows[item]->SetupShopLayout(StockText(*offer).c_str(), PriceText(item).c_str());
    mRows[item]->SetPosition(50, y);
    mList.AddChild(mRows[item].get());
}

void CBuyItemWindow::Release() {
    for (auto& row : mRows) row.reset();
    mBuildingNames.clear();
    // The label is a member but hangs on a button made by the base window, so it is detached
    // before the base release.
    mBuyLabel.RemoveFromParent();
    for (CUIWidget* w : std::initializer_list<CUIWidget*>{&mListPanel, &mInfoPanel, &mCountPanel, &mDescription,
                                                          &mCount, &mNames, &mList}) {
        RemoveChild(w);
    }
    CGameWindow::Release();
    mBuy = nullptr;
    mPointer = nullptr;
}

void CBuyItemWindow::SelectItem(int item) {
    if (item < 0 || item >= kItemKindCount) return;
    const SItemOffer* offer = FindItemOffer(item);
    if (offer == nullptr) return;
    if (GetTutorialStep() == kTutorialShopStep) {
        // During the tutorial step a tap on another item changes nothing.
        if (item != kTutorialItem) return;
        if (mPointer) {
            // The pointer moves from the list to the window, so its position is now in window
            // coordinates: beside the buy button, at 405 + 50 = 455.
            mPointer->RemoveFromParent();
            AddChild(mPointer);
            mPointer->SetPosition(850, mBuy->GetY() + 50);
        }
    }
    mBuildingNames.clear();
    // Items 8 to 10 have a description of their own, texts 463 to 465, so item 9 shows 464. The
    // others get a common text and the names of the buildings that use them.
    if (item >= 8 && item <= 10) {
        mDescription.SetTextWrapped(GetText(463 + static_cast<uint32_t>(item - 8)));
    } else {
        mDescription.SetTextWrapped(GetText(804));
        int types[kMaxBuildingNames];
        const int n = ListBuildingTypesForItem(types, kMaxBuildingNames, item);
        for (int k = 0; k < n; ++k) {
            auto label = std::make_unique<CUITextLabel>();
            // Names are 26 apart inside the scroller, so the third one starts at 52.
            BrownLabel(label.get(), 10, 26.0f * static_cast<float>(k), 260, 20);
            label->SetText(GetBuildingName(static_cast<uint32_t>(types[k])));
            mNames.AddChild(label.get());
            mBuildingNames.push_back(std::move(label));
        }
    }
    mNames.UpdateContentSize();
    mCount.SetText(FormatLocalText(GetText(600), {GetItemCount(item)}).c_str());
    const uint32_t money = GetItemMoneyPrice(item), diamonds = GetItemDiamondPrice(item);
    if (money != 0) {
        mBuyLabel.SetText(CoinText(money).c_str());
    } else if (diamonds != 0) {
        mBuyLabel.SetText(DiamondText(diamonds).c_str());
    }
    mBuy->SetEnabled(offer->stock != 0);
    // The old highlight goes off before the new one comes on, so selecting the same item again
    // leaves it highlighted.
    if (mSelected != kNoItem && mRows[mSelected]) mRows[mSelected]->SetHighlight(false);
    mSelected = item;
    if (mRows[item]) mRows[item]->SetHighlight(true);
}

// Reached once the coins suffice. Too few diamonds lead to a box whose confirm button returns here
// as kCmdDiamondShop.
void CBuyItemWindow::CheckDiamondsAndBuy() {
    if (GetItemDiamondPrice(mSelected) > GetDiamonds()) {
        SMessageBox box;
        box.withClose = true;
        box.handler = this;
        box.title = GetText(592);
        box.message = GetText(653);
        box.confirmLabel = GetText(8);
        box.confirmId = kCmdDiamondShop;
        ShowMessageBox(box);
        return;
    }
    Buy();
}

void CBuyItemWindow::Buy() {
    const int item = mSelected;
    // Both balances are tested again before BuyItem, whose failure ends the purchase without a
    // message.
    if (GetMoney() < GetItemMoneyPrice(item) || GetDiamonds() < GetItemDiamondPrice(item) || !BuyItem(item)) return;
    // The row is rebuilt at its old height to show the new stock.
    if (mRows[item]) MakeRow(item, mRows[item]->GetY());
    // The new row has no highlight, so the selection is reset and made again, which also refreshes
    // the owned count and the buy button.
    mSelected = kNoItem;
    SelectItem(item);
    SMessageBox box;
    box.title = GetText(511);
    box.message = FormatLocalText(GetText(658), {GetItemName(item)});
    box.confirmId = 0;
    ShowMessageBox(box);
    if (GetTutorialStep() == kTutorialShopStep) {
        AdvanceTutorialStep();
        if (mPointer) mPointer->SetVisible(false);
        Close();
    }
}

void CBuyItemWindow::HandleEvent(SEventMessage* message) {
    const uint32_t id = message->GetId();
    if (id >= kCmdFirstItem && id < kCmdFirstItem + kItemKindCount) {
        SelectItem(static_cast<int>(id) - kCmdFirstItem);
        return;
    }
    // Both commands use mSelected for price lookups, so they need a selected item that is still on
    // offer.
    if ((id == kCmdBuy || id == kCmdPay) && (mSelected == kNoItem || FindItemOffer(mSelected) == nullptr)) return;
    switch (id) {
        case kCmdClose:
            Close();
            break;
        case kCmdBuy: {
            const uint32_t price = GetItemMoneyPrice(mSelected);
            if (GetMoney() >= price) {
                CheckDiamondsAndBuy();
            } else {
                OfferMoneyShortfall(this, price, kCmdPay);
            }
            break;
        }
        case kCmdPay:
            // The purchase goes on in the same handler when the shortfall was paid; otherwise
            // nothing is bought.
            if (PayShortfallWithDiamonds(this, GetItemMoneyPrice(mSelected), kCmdDiamondShop)) CheckDiamondsAndBuy();
            break;
        case kCmdDiamondShop:
            OpenShopTab(kShopDiamondTab);
            break;
        default:
            break;
    }
}

void OpenBuyItemWindow() { (new CBuyItemWindow())->Show(); }
