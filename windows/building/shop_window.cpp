/*
 * Shows four tabs of cards in one scrolling list, which is emptied and refilled at each tab
 * change. Taps on cards, tabs and message boxes come back to HandleEvent as command ids, where a
 * range gives the action and the distance from its base gives the type or pack. Choosing a
 * building only records it and closes the window; Release then opens the placement window. The
 * last tab and scroll offset outlive the window in two globals. Waits for the store put up a
 * loading overlay, which must be taken down on whichever path ends the wait.
 */
#include "windows/building/shop_window.h"

#include <string>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_levels.h"
#include "gamedata/coin_packs.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "online/iap_manager.h"
#include "text/localization.h"
#include "ui/ui_color_image.h"
#include "windows/building/shop_item_widget.h"
#include "windows/building/upgrade_window.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_links.h"
#include "world/base_building.h"
#include "world/world_manager.h"

// Indexed by tab number, in the same order as the tab constants below.
const int kShopTabIcons[kShopTabCount] = {74, 72, 71, 73};
const int kCoinPackIcons[4] = {40, 44, 46, 45};
const SDiamondPack kDiamondPacks[kDiamondPackCount] = {{49, 200}, {50, 500}, {51, 1200}, {52, 3600}, {53, 6500}};

// clang-format off
const int32_t kShopFacilityOrder[] = {0, 1, 6, 5, 2, 155, 11, 49, 330, 310, 8, 289, 89, 275, 9, 143, 264, 7, 235, 425, 232, 48, 342, 16, 350, 167, 111, 378, 401, 170, 171, 13, 358, 417, 363, 172, 84, 393, 324, 10, 173, 174, 141, 388, 369, 17, 183, 426, 189, 371, 410, 135, 331, 379, 192, 12, 83, 291, 201, 402, 38, 418, 168, 325, 106, 169, 343, 203, 39, 351, 427, 214, 364, 102, 40, 385, 220, 395, 221, 137, 41, 380, 184, 428, 94, 91, 93, 92, 419, 140, 359, 190, 353, 42, 411, 100, 233, 293, 403, 236, 311, 46, 130, 142, 326, 234, 50, 344, 396, 361, 261, 86, 370, 262, 85, 409, 386, 263, 90, 377, 273, 420, 99, 360, 274, 101, 107, 286, 387, 287, 136, 404, 327, 288, 352, 138, 144, 345, 290, 312, 372, 191, 202, 412, 313, 276, 219, 328, 362, 292, 329, 394, 433};
const int32_t kShopDecorationOrder[] = {19, 18, 4, 51, 20, 278, 52, 314, 21, 222, 53, 346, 204, 423, 22, 280, 205, 215, 389, 54, 247, 206, 23, 193, 177, 194, 178, 223, 55, 250, 114, 120, 237, 24, 281, 366, 121, 239, 108, 295, 332, 67, 122, 240, 25, 109, 315, 248, 123, 337, 241, 110, 56, 413, 405, 115, 153, 26, 347, 381, 224, 147, 154, 57, 375, 354, 145, 156, 43, 279, 316, 384, 424, 146, 152, 58, 296, 238, 44, 397, 176, 129, 333, 303, 390, 421, 59, 175, 128, 252, 374, 304, 116, 265, 338, 45, 125, 367, 414, 127, 266, 158, 126, 230, 68, 355, 185, 267, 242, 161, 47, 334, 268, 157, 195, 415, 60, 243, 105, 196, 382, 231, 297, 76, 150, 104, 317, 406, 77, 249, 282, 103, 179, 78, 251, 112, 180, 79, 253, 305, 113, 318, 197, 80, 254, 373, 119, 198, 225, 81, 335, 306, 117, 244, 95, 96, 97, 98, 368, 398, 298, 75, 356, 391, 186, 339, 61, 134, 148, 160, 283, 62, 376, 302, 159, 63, 383, 307, 207, 162, 64, 407, 226, 208, 422, 118, 319, 66, 209, 216, 163, 299, 65, 210, 164, 320, 416, 73, 399, 294, 211, 165, 284, 74, 357, 212, 166, 348, 69, 227, 336, 213, 429, 187, 124, 70, 308, 430, 217, 71, 181, 228, 300, 431, 340, 72, 182, 229, 432, 392, 82, 321, 199, 255, 256, 132, 200, 257, 309, 131, 245, 322, 258, 218, 133, 246, 349, 365, 259, 270, 149, 408, 260, 188, 269, 271, 400, 301, 272, 341, 151, 285, 323, 433};
// clang-format on

namespace {

constexpr int32_t kFacilitiesTab = 0, kDecorationsTab = 1, kCoinPacksTab = 2, kDiamondPacksTab = 3;
// Each group of pack commands has 100 ids from its base; HandleEvent then checks the index against
// the real number of packs.
constexpr int32_t kCommandRange = 100;
constexpr int32_t kLastBuildingType = 432;
constexpr int kGuideDecoration = 7;
constexpr uint32_t kLevelBoxButtonText = 11, kLevelBoxTitleText = 574, kLevelBoxMessageText = 609;
constexpr uint32_t kCoinBoxTitleText = 510, kCoinBoxMessageText = 513, kBoughtTitleText = 523, kBoughtMessageText = 507;
constexpr uint32_t kStorePriceText = 518, kNoPriceText = 621;
constexpr float kCardGap = 10, kRowStep = 205;

// Written in Release and read by SelectTab when the shop is opened with kShopLastTab.
int32_t gLastTab = 0;
float gLastOffset = 0;

// True when the running guide points at a card on this tab. A building guide counts only at level
// 0, which means buying; at other levels the shop has no part in it.
bool IsBuildingGuide(int32_t tab) {
    const int mode = GetGuideMode();
    return (tab == kFacilitiesTab && mode == kGuideBuilding && GetGuideBuildingLevel() == 0) ||
           (tab == kDecorationsTab && mode == kGuideDecoration);
}

}  // namespace

int32_t GetLastShopTab() { return gLastTab; }
float GetLastShopScrollOffset() { return gLastOffset; }
void ResetLastShopPosition() {
    gLastTab = 0;
    gLastOffset = 0;
}

// The tab is only stored here, and may still be kShopLastTab; Initialize resolves it through
// SelectTab. The tab buttons have consecutive ids, so HandleEvent gets the tab back by
// subtraction.
CShopWindow::CShopWindow(int32_t tab)
    : CGameWindow(0),
      mTab(tab),
      mTabButtons{CUIButton(kCommandFirstTab), CUIButton(kCommandFirstTab + 1), CUIButton(kCommandFirstTab + 2),
                  CUIButton(kCommandFirstTab + 3)},
      mList(false) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

CShopWindow::~CShopWindow() {
    // Release clears both flags when it hides the overlay, so this acts only if a wait is still
    // marked as running.
    if (mWaitingForStore || mPurchasePending) HideLoadingOverlay();
    ClearList();
}

void CShopWindow::Initialize() {
    const float w = static_cast<float>(GetScreenWidth()), h = static_cast<float>(GetScreenHeight());
    const float g = static_cast<float>(GetSafeAreaLeft()), b = static_cast<float>(GetSafeAreaBottom());
    // The window sits at the bottom of the screen and reaches 3 units past it: with a height of
    // 640 and no safe area, it runs from 110 to 643.
    SetPosition(0, h - 530 - b);
    SetSize(w, b + 533);
    AddFrame(96, 24, 24, 24, 24);

    mSelectedTab.SetImage(103, 14, 14);
    mSelectedTab.SetSize(160, 81);
    mUnselectedTab.SetImage(102, 14, 14);
    mUnselectedTab.SetPosition(0, 18);
    mUnselectedTab.SetSize(160, 63);
    for (int i = 0; i < kShopTabCount; ++i) {
        CUIButton& button = mTabButtons[i];
        button.SetImages(&mUnselectedTab, &mUnselectedTab);
        button.SetPosition(g + 40 + 180.0f * i, 24);
        button.SetSize(160, 81);
        mTabIcons[i].SetImage(kShopTabIcons[i]);
        mTabIcons[i].SetPosition((160 - mTabIcons[i].GetWidth()) / 2, (80 - mTabIcons[i].GetHeight()) / 2);
        button.AddChild(&mTabIcons[i]);
        AddChild(&button);
    }

    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetColor(0.992f, 0.886f, 0.706f, 1.0f);
    mPanel.SetPosition(20, 104);
    mPanel.SetSize(w - 40, 416);
    AddChild(&mPanel);
    mList.SetPosition(25, 112);
    mList.SetSize(w - 50, 410);
    AddChild(&mList);
    AddCloseButton(kCommandClose, w - g - 70, 28);

    SelectTab(mTab);
    // SelectTab returns early for a refused tab without placing the pointer, so it is placed here
    // in any case.
    UpdateTutorialPointer();
}

void CShopWindow::Release() {
    // mTab still holds kShopLastTab only if SelectTab turned the remembered tab down. That value
    // must not be saved as the last tab, or the next opening would resolve to itself.
    const bool refused = mTab == kShopLastTab;
    gLastTab = refused ? 0 : mTab;
    // Must be read before ClearList, which sets the offset back to 0.
    gLastOffset = refused ? 0 : mList.GetScrollOffset();
    // The icons, buttons, panel and list are members of this window, so they are detached and not
    // deleted.
    for (CUIImage& icon : mTabIcons) icon.RemoveFromParent();
    ClearList();
    mPointer.RemoveFromParent();
    for (CUIButton& button : mTabButtons) button.RemoveFromParent();
    mPanel.RemoveFromParent();
    mList.RemoveFromParent();
    // A wait that this window started ends with it, so the overlay never outlives it.
    if (mWaitingForStore || mPurchasePending) {
        mWaitingForStore = mPurchasePending = 0;
        UnsubscribeMessage(this, kChannelStore, kMsgStoreReady);
        UnsubscribeMessage(this, kChannelStore, kMsgPurchaseResult);
        HideLoadingOverlay();
    }
    CGameWindow::Release();
    // A negative type means the shop was closed without a choice.
    if (mChosenType >= 0) {
        OpenPlacementWindow(mChosenType);
        mHidden = 1;
        const int mode = GetGuideMode();
        // The guide ends only if the player picked the very type it pointed at; with another
        // choice it goes on.
        if ((mode == kGuideDecoration || (mode == kGuideBuilding && GetGuideBuildingLevel() == 0)) &&
            GetGuideBuildingType() == mChosenType)
            ClearGuide();
    }
}

// The pointer goes into the list where the filling placed it on the guide's own tab, and
// onto that tab's button from any other tab.
void CShopWindow::UpdateTutorialPointer() {
    // Detached first, since its parent may be the list or the window, depending on the tab shown
    // before.
    mPointer.RemoveFromParent();
    const int mode = GetGuideMode();
    const float g = static_cast<float>(GetSafeAreaLeft());
    int32_t guideTab = -1;
    float tabX = 0;
    if (mode == kGuideDecoration) {
        guideTab = kDecorationsTab;
        tabX = g + 300;
    } else if (mode == kGuideBuilding && GetGuideBuildingLevel() == 0) {
        guideTab = kFacilitiesTab;
        tabX = g + 120;
    }
    if (guideTab < 0) return;
    if (mTab == guideTab) {
        // FillBuildingTab has already set the position, in list coordinates.
        mList.AddChild(&mPointer);
    } else {
        mPointer.SetPointer(2, tabX, 90);
        AddChild(&mPointer);
    }
}

void CShopWindow::Draw(float offsetX, float offsetY) {
    if (!mHidden) CUIWindow::Draw(offsetX, offsetY);
}

void CShopWindow::ClearList() {
    // The pointer is a member, so it must leave the list before the loop, which deletes each child
    // it finds.
    if (mPointer.GetParent() == &mList) mList.RemoveChild(&mPointer);
    while (CUIWidget* child = mList.GetFirstChild()) {
        mList.RemoveChild(child);
        delete child;
    }
    mList.UpdateContentSize();
    mList.SetScrollOffset(0);
}

CShopItemWidget* CShopWindow::FindCard(int32_t commandId) {
    for (CUIWidget* child = mList.GetFirstChild(); child; child = child->GetNextSibling()) {
        // The list also holds the margin and perhaps the pointer, which are not cards.
        auto* card = dynamic_cast<CShopItemWidget*>(child);
        if (card && card->GetCardCommand() == commandId) return card;
    }
    return nullptr;
}

// Changes tab, or does nothing if the tab is refused: the current list and tab then stay as they
// are. Only a return to the last tab restores a scroll offset; other changes start at 0.
void CShopWindow::SelectTab(int32_t tab) {
    float offset = 0;
    if (tab == kShopLastTab) {
        tab = gLastTab;
        offset = gLastOffset;
    }
    if (tab < 0 || tab >= kShopTabCount) return;
    // Decorations are closed until the tutorial is done, and during a visit only the diamond packs
    // can be opened.
    if ((!IsTutorialDone() && tab == kDecorationsTab) || (IsVisitMode() && tab != kDiamondPacksTab)) return;
    // ClearList is about to delete these cards. A store reply may still arrive on another tab, and
    // ShowStorePrices skips null entries.
    for (CShopItemWidget*& card : mDiamondCards) card = nullptr;
    ClearList();
    // On the first call mTab may be kShopLastTab, which is no index into the buttons.
    if (mTab >= 0 && mTab < kShopTabCount) mTabButtons[mTab].SetImages(&mUnselectedTab, &mUnselectedTab);
    mTabButtons[tab].SetImages(&mSelectedTab, &mSelectedTab);
    mTab = tab;
    switch (tab) {
        case kFacilitiesTab:
        case kDecorationsTab:
            FillBuildingTab(offset);
            break;
        case kCoinPacksTab:
            FillCoinPackTab(offset);
            break;
        default:
            FillDiamondPackTab(offset);
            break;
    }
}

// Fills two rows, column by column. Card 5 goes to column 2, row 1: with cards 210 wide, x is g +
// 5 + 2 * 220 = g + 445 and y is 205.
void CShopWindow::PlaceCard(CShopItemWidget* card, int n) {
    const float g = static_cast<float>(GetSafeAreaLeft());
    card->SetPosition(g + 5 + static_cast<float>(n / 2) * (card->GetWidth() + kCardGap),
                      static_cast<float>(n % 2) * kRowStep);
    mList.AddChild(card);
}

void CShopWindow::FillBuildingTab(float startOffset) {
    const bool facilities = mTab == kFacilitiesTab;
    const int32_t* order = facilities ? kShopFacilityOrder : kShopDecorationOrder;
    const bool guide = IsBuildingGuide(mTab);
    const float g = static_cast<float>(GetSafeAreaLeft());
    for (int n = 0; order[n] != static_cast<int32_t>(kBuildingTypeCount); ++n) {
        const int32_t type = order[n];
        const SBuildingDef* def = GetBuildingDef(static_cast<uint32_t>(type));
        // Passes over types without a definition or level-0 row, and those whose facility flag
        // belongs to the other tab.
        if (!def || !GetBuildingLevelRow(type, 0) || (def->facility == 1) != facilities) continue;
        auto* card = new CShopItemWidget(def);
        if (!card->SetupBuilding(kCommandBuildingBase + type)) {
            delete card;
            return;
        }
        PlaceCard(card, n);
        if (guide && type == GetGuideBuildingType()) {
            // Replaces the requested offset so that the list opens at the guided card. The pointer
            // is set from the card's own position, as both are children of the list.
            startOffset = facilities ? std::max(0.0f, card->GetX() - g) : card->GetX();
            mPointer.SetPointer(0, card->GetX() + card->GetWidth() - 20, card->GetY() + card->GetHeight() / 2 - 20);
        }
    }
    mList.UpdateContentSize();
    // An invisible square widens the content so that the last card can scroll clear of the edge.
    // The width is measured before, to place it at the end, and again after, to include it.
    // ClearList deletes it with the cards.
    auto* margin = new CUIColorImage();
    margin->SetColor(0, 0, 0, 0);
    margin->SetSize(g + 5, g + 5);
    margin->SetPosition(mList.GetContentWidth(), 0);
    mList.AddChild(margin);
    mList.UpdateContentSize();
    mList.SetScrollOffset(startOffset);
    UpdateTutorialPointer();
}

void CShopWindow::FillCoinPackTab(float startOffset) {
    for (int i = 0; i < kCoinPackCount; ++i) {
        auto* card = new CShopItemWidget();
        const uint32_t diamonds = kCoinPacks[i].diamonds;
        // The card names the coins given and is priced in diamonds, with the \c1 prefix when the
        // player has too few.
        card->SetupPack(kCommandCoinPackBase + i, kCoinPackIcons[i],
                        FormatLocalText(" %d\\m", {GetCoinPackCoins(i)}).c_str(),
                        FormatLocalText(GetDiamonds() < diamonds ? "\\c1%d\\d" : "%d\\d", {diamonds}).c_str());
        PlaceCard(card, i);
    }
    mList.UpdateContentSize();
    mList.SetScrollOffset(startOffset);
    UpdateTutorialPointer();
}

void CShopWindow::FillDiamondPackTab(float startOffset) {
    for (int i = 0; i < kDiamondPackCount; ++i) {
        auto* card = new CShopItemWidget();
        card->SetupPack(kCommandDiamondPackBase + i, kDiamondPacks[i].picture,
                        FormatLocalText(" %d\\d", {kDiamondPacks[i].diamonds}).c_str(), GetText(kStorePriceText));
        // Cannot be tapped until ShowStorePrices finds a valid price for it.
        card->SetEnabled(false);
        PlaceCard(card, i);
        mDiamondCards[i] = card;
    }
    mList.UpdateContentSize();
    mList.SetScrollOffset(startOffset);
    // Subscribed before StartStore, so that a reply sent during that call is not missed.
    SubscribeMessage(this, kChannelStore, kMsgStoreReady, 1);
    mWaitingForStore = 1;
    ShowLoadingOverlay(false, -1);
    StartStore();
    UpdateTutorialPointer();
}

// Ends the wait begun in FillDiamondPackTab. The pack index is also the store's product index, so
// the order of kDiamondPacks must match the store's.
void CShopWindow::ShowStorePrices() {
    mWaitingForStore = 0;
    HideLoadingOverlay();
    for (int i = 0; i < kDiamondPackCount; ++i) {
        CShopItemWidget* card = mDiamondCards[i];
        if (!card) continue;
        const auto index = static_cast<uint32_t>(i);
        if (IsProductPriceValid(index)) {
            card->SetPriceText(GetProductPriceText(index), 13);
            card->SetEnabled(true);
        } else {
            card->SetPriceText(GetText(kNoPriceText), 6);
            card->SetEnabled(false);
        }
    }
}

void CShopWindow::ChooseBuilding(int32_t type) {
    // At the first tutorial step only type 0 can be chosen; other taps are ignored.
    if (!IsTutorialDone() && GetTutorialStep() == 0 && type != 0) return;
    const SBuildingLevelRow* row = GetBuildingLevelRow(type, 0);
    if (!row) return;
    // A locked card can still be tapped, so the level is checked here. The box's confirm button
    // comes back as kCommandHotelLevelBox, which opens the reception's upgrade window.
    if (GetHotelLevel() < row->hotelLevel) {
        SMessageBox box;
        box.confirmId = kCommandHotelLevelBox;
        box.withClose = true;
        box.handler = this;
        box.confirmLabel = GetText(kLevelBoxButtonText);
        box.title = GetText(kLevelBoxTitleText);
        box.message = FormatLocalText(GetText(kLevelBoxMessageText), {row->hotelLevel + 1});
        ShowMessageBox(box);
        return;
    }
    // Release acts on this once the window closes. The closing transition is turned off so that
    // placement follows at once.
    mChosenType = type;
    SetTransitionKind(kWindowTransitionNone);
    Close();
}

void CShopWindow::OfferCoinPack(int pack) {
    SMessageBox box;
    // The pack number travels in the confirm id, and HandleEvent passes it on to BuyCoinPack.
    box.confirmId = kCommandCoinPackConfirmBase + pack;
    box.withClose = true;
    box.handler = this;
    box.confirmLabel = FormatLocalText("%d\\d", {kCoinPacks[pack].diamonds});
    box.title = GetText(kCoinBoxTitleText);
    box.message = FormatLocalText(GetText(kCoinBoxMessageText), {GetCoinPackCoins(pack)});
    ShowMessageBox(box);
}

void CShopWindow::BuyCoinPack(int pack) {
    const uint32_t coins = GetCoinPackCoins(pack), diamonds = kCoinPacks[pack].diamonds;
    // Checked again on confirming, as OfferCoinPack opens the box whatever the player's balance.
    if (GetDiamonds() < diamonds) {
        OfferDiamondShop(this, kCommandDiamondTabBox);
        return;
    }
    // Diamonds are taken before the money is given, so a failure here ends the purchase with
    // nothing changed.
    if (!AddDiamonds(-static_cast<int32_t>(diamonds))) return;
    if (!AddMoney(static_cast<int32_t>(coins))) {
        AddDiamonds(static_cast<int32_t>(diamonds));  // the money could not be held: nothing is sold
        return;
    }
    SMessageBox notice;
    notice.twoButtons = false;
    notice.title = GetText(kBoughtTitleText);
    notice.message = FormatLocalText(GetText(kBoughtMessageText), {coins});
    ShowMessageBox(notice);
}

void CShopWindow::BuyDiamondPack(int pack) {
    CIAPManager* store = CIAPManager::GetInstance();
    // One purchase at a time: the flag stays set until kMsgPurchaseResult arrives or the window is
    // released.
    if (mPurchasePending || !store) return;
    mPurchasePending = 1;
    if (!IsNowLoadingShown()) ShowLoadingOverlay(true, static_cast<int32_t>(kStorePriceText));
    // The subscription comes before BeginPurchase, in case the result is sent during the call.
    SubscribeMessage(this, kChannelStore, kMsgPurchaseResult, 1);
    store->BeginPurchase(static_cast<uint32_t>(pack));
}

void CShopWindow::HandleEvent(SEventMessage* message) {
    const auto id = static_cast<int32_t>(message->GetInt(0));
    if (id == static_cast<int32_t>(kMsgStoreReady)) {
        ShowStorePrices();
    } else if (id == static_cast<int32_t>(kMsgPurchaseResult)) {
        // Clears the pending state whatever the result was; this window does not read the outcome
        // or add diamonds.
        mPurchasePending = 0;
        HideLoadingOverlay();
    } else if (id == kCommandClose) {
        Close();
    } else if (id >= kCommandFirstTab && id < kCommandFirstTab + kShopTabCount) {
        SelectTab(id - kCommandFirstTab);
    } else if (id >= kCommandBuildingBase && id < kCommandCoinPackBase) {
        // The range up to the coin pack base may be wider than the list of types, so ids past the
        // last type are dropped.
        if (id - kCommandBuildingBase <= kLastBuildingType) ChooseBuilding(id - kCommandBuildingBase);
    } else if (id >= kCommandCoinPackBase && id < kCommandCoinPackBase + kCommandRange) {
        if (id - kCommandCoinPackBase < kCoinPackCount) OfferCoinPack(id - kCommandCoinPackBase);
    } else if (id >= kCommandDiamondPackBase && id < kCommandDiamondPackBase + kCommandRange) {
        if (id - kCommandDiamondPackBase < kDiamondPackCount) BuyDiamondPack(id - kCommandDiamondPackBase);
    } else if (id >= kCommandCoinPackConfirmBase && id < kCommandCoinPackConfirmBase + kCommandRange) {
        if (id - kCommandCoinPackConfirmBase < kCoinPackCount) BuyCoinPack(id - kCommandCoinPackConfirmBase);
    } else if (id == kCommandHotelLevelBox) {
        CMapObject* reception = FindReception();
        // The kind is checked first because the cast itself does not verify that the object is a
        // building.
        if (reception && reception->GetKind() == kMapObjectBuilding)
            OpenUpgradeWindow(static_cast<CBaseBuildingObject*>(reception));
    }
}

// No pointer is kept: the constructor sets delete-on-close, so the window is freed when it closes.
void OpenShopWindow(int32_t tab) { (new CShopWindow(tab))->Show(); }
