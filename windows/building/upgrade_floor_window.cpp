/*
 * Sells the next expansion of the floor on screen for money. The window is built once with a row
 * of current and next size, a price button and a preview, and the buttons then send their commands
 * to HandleEvent. With enough money the expansion is bought at once; otherwise a diamond payment
 * is offered, which leads back to the same purchase or on to the shop. A purchase only sets a flag
 * and closes the window, and the release that follows reads this flag to show the result notice.
 */
#include "windows/building/upgrade_floor_window.h"

#include <string>

#include "gamedata/building_defs.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/building/floor_window_layout.h"
#include "windows/building/shop_window.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_preview.h"
#include "world/map_object.h"
#include "world/world_manager.h"

namespace {

constexpr int32_t kShopDiamondTab = 3;
constexpr uint32_t kUpgradeTitleText = 766, kFloorNameText = 824, kFloorSizeText = 568, kSizeText = 655;
constexpr uint32_t kExpandedTitleText = 816, kExpandedMessageText = 831;

}  // namespace

CUpgradeFloorWindow::CUpgradeFloorWindow() : CGameWindow(0) {
    // OpenUpgradeFloorWindow keeps no pointer to the new window, so closing has to delete it.
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

CUpgradeFloorWindow::~CUpgradeFloorWindow() { DestroyPreview(&mPreview); }

// Works the price out anew on each call, so the button text, the money check and the diamond offer
// follow one rule. Without a floor the result is that of kNoExpansionPrice.
uint32_t CUpgradeFloorWindow::GetPrice() const {
    const SFloor* floor = GetCurrentFloor();
    return floor ? AsPrice(GetExpansionPrice(GetCurrentFloorIndex(), floor->level)) : AsPrice(kNoExpansionPrice);
}

void CUpgradeFloorWindow::SetRow(const char* name, const char* now, const char* next, float extraY) {
    const float x[3] = {320, 460, 680};
    const char* texts[3] = {name, now, next};
    for (int i = 0; i < 3; ++i) {
        mRow[i].SetPosition(x[i], 100 + extraY - 5);
        mRow[i].SetColor(104, 41, 3, 255);
        mRow[i].SetFont(6);
        mRow[i].SetText(texts[i]);
        AddChild(&mRow[i]);
    }
}

// The button is as wide as its text plus 60 and is centred in the 890 units of the window: a text
// 143 wide gives a width of 203 at x 343.5. Without a label the width falls back to 203.
void CUpgradeFloorWindow::AddPriceButton(const char* text, float extraY) {
    mPriceImage.SetImage(22, 30, 30);
    CUITextLabel* label = AddLabel(text, 1);
    float labelWidth = 0, labelHeight = 0;
    if (label) label->MeasureText(&labelWidth, &labelHeight);
    const float w = label ? labelWidth + 60 : 203;
    mPriceImage.SetSize(w, 97);
    CUIButton* button = AddButton(kCommandExpand, &mPriceImage, &mPriceImage, (890 - w) / 2, 325 + extraY);
    if (label) {
        label->SetPosition(w / 2, 38);
        button->AddChild(label);
    }
}

void CUpgradeFloorWindow::Initialize() {
    const SFloor* floor = GetCurrentFloor();
    const int32_t level = floor ? floor->level : 0;
    const uint32_t index = GetCurrentFloorIndex();
    CentreWindow(this, 890, 460);
    SetSize(890, 460);
    AddFrame(108, 24, 24, 84, 24);
    SetupPanel(&mPanel, 25, 80, 840, 220, 0.992f, 0.886f, 0.706f);
    AddChild(&mPanel);
    mCloseImage.SetImage(20);
    AddButton(kCommandClose, &mCloseImage, &mCloseImage, 825, 15);

    mTitle.SetAlignment(kAlignCenterMiddle);
    mTitle.SetPosition(445, 40);
    mTitle.SetColor(254, 242, 222, 255);
    mTitle.SetFont(1);
    mTitle.SetEffect(1, 2, 4);
    const std::string floorName = FormatLocalText(GetText(kFloorNameText), {index + 1});
    // Levels count from 0 but are shown from 1, so the next one is level + 2: a floor at level 0
    // is offered level 2.
    mTitle.SetText(FormatLocalText(GetText(kUpgradeTitleText), {floorName.c_str(), level + 2}).c_str());
    AddChild(&mTitle);

    mArrow.SetImage(35);
    mArrow.SetPosition(590, 150);
    AddChild(&mArrow);

    int32_t nextW = 0, nextH = 0;
    GetNextExpansionSize(level, &nextW, &nextH);
    SetRow(GetText(kFloorSizeText),
           FormatLocalText(GetText(kSizeText), {GetCurrentFloorWidth(), GetCurrentFloorHeight()}).c_str(),
           FormatLocalText(GetText(kSizeText), {nextW, nextH}).c_str(), 60);
    const uint32_t price = GetPrice();
    AddPriceButton(FormatLocalText(GetMoney() < price ? " \\c1\\m%d" : " \\m%d", {price}).c_str(), 0);
    mPreview = CreatePreview(kReceptionType, index);
}

void CUpgradeFloorWindow::Release() {
    // These widgets are members of the window, so they are detached before the base class release
    // can meet them as children.
    CUIWidget* members[] = {&mTitle, &mArrow, &mPanel, &mRow[0], &mRow[1], &mRow[2]};
    for (CUIWidget* member : members) member->RemoveFromParent();
    CGameWindow::Release();
    DestroyPreview(&mPreview);
    // Closing without a purchase ends here. After a purchase the sizes below are read anew and are
    // those of the expanded floor.
    if (!mExpanded) return;
    mExpanded = 0;
    const uint32_t index = GetCurrentFloorIndex();
    const auto floor = static_cast<int32_t>(index);
    SMessageBox notice;
    notice.twoButtons = false;
    notice.title = GetText(kExpandedTitleText);
    notice.message =
        FormatLocalText(GetText(kExpandedMessageText), {index + 1, GetFloorWidth(floor), GetFloorHeight(floor)});
    ShowMessageBox(notice);
}

void CUpgradeFloorWindow::Draw(float offsetX, float offsetY) {
    CUIWindow::Draw(offsetX, offsetY);
    // The preview is a map object and not a child widget, so it is drawn by hand, after the window
    // and therefore over its panel.
    DrawPreview(mPreview, offsetX + mX + 180, offsetY + mY + 275, 1.0f, nullptr);
}

void CUpgradeFloorWindow::Expand() {
    if (!BuyFloorExpansion(GetCurrentFloorIndex())) return;
    // Set before Close, because Release decides by it whether to show the notice. A failed
    // purchase returns earlier and leaves the window open.
    mExpanded = 1;
    Close();
}

void CUpgradeFloorWindow::HandleEvent(SEventMessage* message) {
    switch (static_cast<int32_t>(message->GetInt(0))) {
        case kCommandClose:
            Close();
            break;
        case kCommandExpand:
            if (GetMoney() >= GetPrice())
                Expand();
            else
                OfferMoneyShortfall(this, GetPrice(), kCommandPayDiamonds);
            break;
        case kCommandPayDiamonds:
            if (PayShortfallWithDiamonds(this, GetPrice(), kCommandOpenShop)) Expand();
            break;
        case kCommandOpenShop:
            OpenShopWindow(kShopDiamondTab);
            break;
        default:
            break;
    }
}

void OpenUpgradeFloorWindow() { (new CUpgradeFloorWindow())->Show(); }
