/*
 * Shows what the next level of a building brings and sells it, with the reception as a special
 * case that expands the hotel floor. A press on the price button passes two gates, first money and
 * then a free builder, and each can detour through a diamond payment that comes back as a later
 * command to HandleEvent. The building and the construction to finish are kept as pointer and id
 * and looked up again before use, since either may vanish while a box is open. Both kinds of
 * purchase end by closing the window and saving the game.
 */
#include "windows/building/upgrade_window.h"

#include <string>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/autosave.h"
#include "gamedata/building_defs.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/building/expand_map_result_window.h"
#include "windows/building/shop_window.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/text_format.h"
#include "windows/shared/window_links.h"
#include "windows/shared/window_preview.h"
#include "world/base_building.h"
#include "world/world_manager.h"

namespace {

constexpr float kWidth = 890, kHeight = 460;
constexpr int32_t kShopDiamondTab = 3;
constexpr uint32_t kExpansionTutorialStep = 3;
constexpr uint32_t kTitleText = 646, kStoredCoinsText = 534, kMoneyCapText = 582, kFloorSizeText = 568, kSizeText = 655,
                   kAppealText = 504, kGuestPriceText = 647;
constexpr uint32_t kFinishTitleText = 502, kFinishMessageText = 503;

// The formatter gets a 32-bit number, so the value has to fit int32_t.
std::string Money(int64_t value) { return FormatLocalText(" \\m%d", {static_cast<int32_t>(value)}); }
std::string Appeal(int64_t value) { return FormatLocalText(" \\a%d", {static_cast<int32_t>(value)}); }
// The \c1 code is added only while the money is below the price; money equal to the price gives
// the plain text, in line with the >= check in HandleEvent.
std::string PriceText(uint32_t price) { return FormatLocalText(GetMoney() < price ? " \\c1\\m%d" : " \\m%d", {price}); }

bool IsDoneBuilding(const CBaseBuildingObject* b) { return b->IsConstructed() && b->IsUpgradeDone(); }
// An unfinished building is priced by its construction, a finished one by its running upgrade.
// HandleEvent chooses the finishing call by the same test, so the cost belongs to the work that
// gets finished.
uint32_t SkipCost(const CBaseBuildingObject* b) {
    return b->IsConstructed() ? b->GetUpgradeSkipCost() : b->GetBuildSkipCost();
}

}  // namespace

CUpgradeWindow::CUpgradeWindow(CBaseBuildingObject* building)
    : CGameWindow(0), mBuilding(building), mBuildingId(building ? building->GetId() : 0) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

CUpgradeWindow::~CUpgradeWindow() { DestroyPreview(&mPreview); }

// Compares the stored pointer with the one found under the id and never reads through it before
// that, as the object may be gone. Once the lookup fails the pointer stays null, so callers must
// test the result each time.
CBaseBuildingObject* CUpgradeWindow::LiveBuilding() {
    if (mBuilding && GetBuildingById(mBuildingId) != mBuilding) mBuilding = nullptr;
    return mBuilding;
}

// The same check for the construction offered in the message box, which may be answered long after
// the offer was made.
CBaseBuildingObject* CUpgradeWindow::GetFinishTarget() {
    if (mFinishTarget && GetBuildingById(mFinishTargetId) != mFinishTarget) mFinishTarget = nullptr;
    return mFinishTarget;
}

bool CUpgradeWindow::IsHotelExpansion() {
    CBaseBuildingObject* b = LiveBuilding();
    return b && b->GetType() == kReceptionType;
}

uint32_t CUpgradeWindow::GetCost() {
    CBaseBuildingObject* b = LiveBuilding();
    if (!b) return kMissingLevelPrice;
    if (IsHotelExpansion()) {
        const int32_t price = GetExpansionPrice(GetCurrentFloorIndex(), GetHotelLevel());
        return price < 0 ? 0 : static_cast<uint32_t>(price);
    }
    return b->GetUpgradePrice();
}

// Rows are 50 apart and extraY shifts them. The reception passes 0, 30 and 60 for its three rows,
// which puts them at 95, 175 and 255; the four rows of other buildings stand at 95, 145, 195 and
// 245. A row outside 0..3 is ignored.
void CUpgradeWindow::SetRow(int row, const char* name, const char* now, const char* next, float extraY) {
    if (row < 0 || row >= 4) return;
    const float x[3] = {320, 460, 680};
    const char* texts[3] = {name, now, next};
    for (int i = 0; i < 3; ++i) {
        CUITextLabel& label = mRows[row][i];
        label.SetPosition(x[i], 100.0f + 50.0f * row + extraY - 5.0f);
        label.SetColor(104, 41, 3, 255);
        label.SetFont(6);
        label.SetText(texts[i]);
        AddChild(&label);
    }
}

void CUpgradeWindow::AddPriceButton(const char* text, float extraY) {
    mPriceImage.SetImage(22, 30, 30);
    CUITextLabel* label = AddLabel(text, 1);
    float labelWidth = 0, labelHeight = 0;
    if (label) label->MeasureText(&labelWidth, &labelHeight);
    // The width follows the text, so a longer price widens the button while it stays centred; 203
    // is used when there is no label.
    const float w = label ? labelWidth + 60 : 203;
    mPriceImage.SetSize(w, 97);
    mPriceButton = AddButton(kCommandBuy, &mPriceImage, &mPriceImage, (kWidth - w) / 2, 325 + extraY);
    if (label) {
        label->SetPosition(w / 2, 38);
        mPriceButton->AddChild(label);
    }
}

void CUpgradeWindow::Initialize() {
    const float sw = static_cast<float>(GetScreenWidth()), sh = static_cast<float>(GetScreenHeight());
    const float b = static_cast<float>(GetSafeAreaBottom());
    // Centred in the height above the bottom safe area: a screen 1080 high with 40 reserved puts
    // the window at y 290.
    SetPosition((sw - kWidth) / 2, (sh - b - kHeight) / 2);
    SetSize(kWidth, kHeight);
    AddFrame(108, 24, 24, 84, 24);
    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetSize(840, 220);
    mPanel.SetColor(0.992f, 0.886f, 0.706f, 1.0f);
    mPanel.SetPosition(25, 80);
    AddChild(&mPanel);
    mCloseImage.SetImage(20);
    AddButton(kCommandClose, &mCloseImage, &mCloseImage, 825, 15);
    mTitle.SetAlignment(kAlignCenterMiddle);
    mTitle.SetPosition(445, 40);
    mTitle.SetColor(254, 242, 222, 255);
    mTitle.SetFont(1);
    mTitle.SetEffect(1, 2, 4);
    const float arrowY[2] = {115, 215};
    for (int i = 0; i < 2; ++i) {
        mArrows[i].SetImage(35);
        mArrows[i].SetPosition(590, arrowY[i]);
        AddChild(&mArrows[i]);
    }

    CBaseBuildingObject* building = LiveBuilding();
    // Without a living building only the frame, panel, arrows and close button appear, and the
    // preview stays null.
    if (!building) return;
    if (IsHotelExpansion()) {
        const int32_t level = GetHotelLevel();
        mTitle.SetText(FormatLocalText(GetText(kTitleText), {level + 2}).c_str());
        const std::string money = Money(GetMoney());
        // Both columns show the same amount, because the expansion does not change the money in
        // hand, only its cap in the next row.
        SetRow(0, GetText(kStoredCoinsText), money.c_str(), money.c_str(), 0);
        SetRow(1, GetText(kMoneyCapText), Money(GetMoneyCap(level)).c_str(), Money(GetMoneyCap(level + 1)).c_str(), 30);
        int32_t nextW = 0, nextH = 0;
        GetNextExpansionSize(level, &nextW, &nextH);
        SetRow(2, GetText(kFloorSizeText),
               FormatLocalText(GetText(kSizeText), {GetCurrentFloorWidth(), GetCurrentFloorHeight()}).c_str(),
               FormatLocalText(GetText(kSizeText), {nextW, nextH}).c_str(), 60);
        AddPriceButton(PriceText(GetCost()).c_str(), 0);
        if (GetTutorialStep() == kExpansionTutorialStep) AddPointer();
    } else {
        const SBuildingLevelRow* next = building->GetNextLevelRow();
        // Without a next level there is no price button, so kCommandBuy cannot be sent from here.
        if (!next) {
            AddChild(&mTitle);
            return;
        }
        mTitle.SetText(FormatLocalText(GetText(kTitleText), {next->level + 1}).c_str());
        const std::string coins = Money(building->GetStoredCoins());
        SetRow(0, GetText(kStoredCoinsText), coins.c_str(), coins.c_str(), 0);
        // The level row holds bare figures, so the bonuses of this building are added to the next
        // column here and in the two rows below. A row appeal of 50 with a bonus of 7 is shown as
        // 57; without the bonus the upgrade would seem to take it away.
        SetRow(1, GetText(kMoneyCapText), Money(building->GetCoinCapacity()).c_str(),
               Money(next->coinCapacity + building->GetCapacityBonus()).c_str(), 0);
        SetRow(2, GetText(kAppealText), Appeal(building->GetAppeal()).c_str(),
               Appeal(next->appeal + building->GetAppealBonus()).c_str(), 0);
        SetRow(3, GetText(kGuestPriceText), Money(building->GetPrice()).c_str(),
               Money(next->guestPrice + building->GetPriceBonus()).c_str(), 0);
        // The 20 extra units move the button down to 345 and leave room for the upgrade time at
        // 310.
        AddPriceButton(PriceText(next->price).c_str(), 20);
        // The guide names the level to reach, so it matches while the building is one below it: a
        // guide to level 3 points here at level 2.
        if (GetGuideMode() == kGuideBuilding && GetGuideBuildingType() == building->GetType() &&
            GetGuideBuildingLevel() == building->GetLevel() + 1)
            AddPointer();
        mTimeIcon.SetImage(77);
        mTimeIcon.SetPosition(400, 305);
        AddChild(&mTimeIcon);
        mTimeLabel.SetText(FormatBuildMinutes(next->minutes).c_str());
        // The pale time stands on the cream frame: it reads through a full dark outline.
        mTimeLabel.SetEffect(4, 1, 1);
        mTimeLabel.SetColor(255, 255, 208, 255);
        mTimeLabel.SetFont(9);
        mTimeLabel.SetPosition(430, 310);
        AddChild(&mTimeLabel);
    }
    AddChild(&mTitle);
    mPreview = CreatePreview(building->GetType(), GetCurrentFloorIndex());
}

void CUpgradeWindow::AddPointer() {
    mPointer.SetPointer(0, 505, 375);
    AddChild(&mPointer);
}

void CUpgradeWindow::Release() {
    // All of these are members of the window and must leave it before the base class release. The
    // list also holds widgets that Initialize adds only in some cases.
    CUIWidget* members[] = {&mTitle, &mArrows[0], &mArrows[1], &mPanel, &mTimeIcon, &mTimeLabel, &mPointer};
    for (CUIWidget* member : members) member->RemoveFromParent();
    for (auto& row : mRows)
        for (CUITextLabel& label : row) label.RemoveFromParent();
    CGameWindow::Release();
    // The button was made by AddButton and not as a member, so GetPriceButton must not hand it out
    // after the release.
    mPriceButton = nullptr;
    DestroyPreview(&mPreview);
    // Set by DoUpgrade only after a successful expansion; the result window then gets the hotel
    // level as it is after the purchase.
    if (mExpanded) {
        mExpanded = 0;
        OpenExpandMapResult(GetHotelLevel());
    }
}

void CUpgradeWindow::Draw(float offsetX, float offsetY) {
    CUIWindow::Draw(offsetX, offsetY);
    // Initialize can return before it makes a preview, and the placement below depends on the
    // preview's type.
    if (!mPreview) return;
    const SPreviewPlacement place = GetLargePreviewPlacement(GetPreviewType(mPreview));
    DrawPreview(mPreview, mX + offsetX + 180 + place.dx, mY + offsetY + 275 + place.dy, place.scale, nullptr);
}

void CUpgradeWindow::Update(float dt) { (void)dt; }

void CUpgradeWindow::CheckBuilder() {
    if (!LiveBuilding()) return;
    if (IsHotelExpansion() || GetFreeBuilderCount(false) > 0) {
        DoUpgrade();
        return;
    }
    CMapObject* soonest = FindSoonestFinishingBuilding();
    // The search returns a general map object, so its kind is checked before the cast to a
    // building.
    if (!soonest || soonest->GetKind() != kMapObjectBuilding) return;
    auto* target = static_cast<CBaseBuildingObject*>(soonest);
    if (IsDoneBuilding(target)) return;
    // The id is stored with the pointer so that GetFinishTarget can check the target when the box
    // is answered.
    mFinishTarget = target;
    mFinishTargetId = target->GetId();
    SMessageBox box;
    box.confirmId = kCommandFinishTarget;
    box.withClose = true;
    box.cancelId = kCommandClose;
    box.handler = this;
    box.confirmLabel = FormatLocalText("%d\\d", {SkipCost(target)});
    box.title = GetText(kFinishTitleText);
    box.message = GetText(kFinishMessageText);
    ShowMessageBox(box);
}

// Carries out the purchase without looking at money or builders itself, so callers must have
// passed those checks. If the purchase or the start of the upgrade fails, the window stays open
// and nothing is saved.
void CUpgradeWindow::DoUpgrade() {
    CBaseBuildingObject* building = LiveBuilding();
    if (!building) return;
    if (IsHotelExpansion()) {
        if (!BuyFloorExpansion(GetCurrentFloorIndex())) return;
        // Must be set before Close, as Release reads it to open the result window.
        mExpanded = 1;
        Close();
        // The game is saved right away, so the autosave timer starts over instead of saving again
        // soon after.
        ResetAutosaveTimer();
        SaveGame(0);
        if (GetTutorialStep() == kExpansionTutorialStep) AdvanceTutorialStep();
        return;
    }
    if (!building->StartUpgrade()) return;
    const SEventMessage deselect(kMsgDeselect, 0, 0, 0, 0, 0);
    PostMessageToId(kHandlerIdMainWindow, &deselect, 0);
    AddBuildingNotice(building->GetType(), building->GetLevel());
    Close();
    ResetAutosaveTimer();
    SaveGame(0);
}

void CUpgradeWindow::HandleEvent(SEventMessage* message) {
    switch (static_cast<int32_t>(message->GetInt(0))) {
        case kCommandClose:
            Close();
            break;
        case kCommandBuy: {
            CBaseBuildingObject* building = LiveBuilding();
            if (!building) break;
            // The guide ends with the press on the price button, before the money is checked, so
            // it is also gone when the player turns out to be short.
            if (GetGuideMode() == kGuideBuilding && GetGuideBuildingType() == building->GetType() &&
                GetGuideBuildingLevel() == building->GetLevel() + 1)
                ClearGuide();
            const uint32_t cost = GetCost();
            if (GetMoney() >= cost)
                CheckBuilder();
            else
                OfferMoneyShortfall(this, cost, kCommandPayDiamonds);
            break;
        }
        case kCommandPayDiamonds:
            // The building is checked first, so that no diamonds are paid for one that has
            // vanished. The payment settles only the money; a free builder is still needed.
            if (LiveBuilding() && PayShortfallWithDiamonds(this, GetCost(), kCommandOpenShop)) CheckBuilder();
            break;
        case kCommandOpenShop:
            OpenShopWindow(kShopDiamondTab);
            break;
        case kCommandFinishTarget: {
            CBaseBuildingObject* target = GetFinishTarget();
            if (!target) break;
            // The work may have ended by itself while the box was open. Then the upgrade starts
            // without spending diamonds.
            if (IsDoneBuilding(target)) {
                DoUpgrade();
                break;
            }
            // Read again here and not taken from the box, whose label shows the cost at the time
            // of the offer.
            const uint32_t k = SkipCost(target);
            if (GetDiamonds() < k) {
                OfferDiamondShop(this, kCommandOpenShop);
                break;
            }
            const bool finished =
                target->IsConstructed() ? target->FinishUpgradeNow() : target->FinishConstruction(true);
            // The upgrade starts only if the other work was really finished, since that is what
            // frees the builder.
            if (finished) DoUpgrade();
            break;
        }
        default:
            break;
    }
}

void OpenUpgradeWindow(CBaseBuildingObject* building) {
    if (!building) return;
    (new CUpgradeWindow(building))->Show();
}
