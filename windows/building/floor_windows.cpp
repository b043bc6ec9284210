/*
 * Sells new floors and floor expansions and reports finished ones. In both sales windows a button
 * message reaches HandleEvent, which compares the balance with a freshly computed price and either
 * buys at once or offers diamonds for the shortfall; the diamond command then leads to the same
 * purchase method. The windows act on the floor that is current at each call, except that a new
 * floor is fixed by its quest row. Release unhooks the member widgets and destroys the preview,
 * which is no child widget and is drawn by hand.
 */
#include "windows/building/floor_windows.h"

#include <string>

#include "engine/screen_metrics.h"
#include "gamedata/building_defs.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "text/localization.h"
#include "ui/ui_button.h"
#include "windows/building/shop_window.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/window_links.h"
#include "windows/shared/window_preview.h"
#include "windows/shared/window_text.h"
#include "world/map_object.h"
#include "world/world_manager.h"

namespace {

constexpr int32_t kShopDiamondTab = 3;
constexpr uint32_t kMaxFloorsBeforeAdding = 7;
constexpr uint32_t kBuildTitleText = 828, kBuildMessageText = 829, kPriceText = 525, kBuiltToastText = 830;
constexpr uint32_t kUpgradeTitleText = 766, kFloorNameText = 824, kFloorSizeText = 568, kSizeText = 655;
constexpr uint32_t kExpandedTitleText = 816, kExpandedMessageText = 831;
constexpr uint32_t kResultTitleText = 576, kResultSizeText = 579, kResultLevelText = 596, kOkText = 11;

void CentreWindow(CUIWidget* window, float w, float h) {
    const float sw = static_cast<float>(GetScreenWidth()), sh = static_cast<float>(GetScreenHeight());
    const float b = static_cast<float>(GetSafeAreaBottom());
    window->SetPosition((sw - w) / 2, (sh - b - h) / 2);
}

void SetupPanel(CUI9PartImage* panel, float x, float y, float w, float h, float r, float g, float b) {
    panel->SetImage(132, 15, 15, 15, 15);
    panel->SetColor(r, g, b, 1.0f);
    panel->SetPosition(x, y);
    panel->SetSize(w, h);
}

void SetBrownLabel(CUITextLabel* label, float x, float y, int alignment) {
    label->SetPosition(x, y);
    label->SetFont(6);
    label->SetColor(104, 41, 3, 255);
    label->SetAlignment(alignment);
}

uint32_t AsPrice(int32_t price) { return price < 0 ? 0 : static_cast<uint32_t>(price); }

}  // namespace

// ---- new floor ----

CBuildFloorWindow::CBuildFloorWindow(CQuestDetailWidget* questRow)
    : CGameWindow(0), mQuestRow(questRow), mMilestone(GetQuestRowMilestone(questRow)) {
    // The milestone was copied from the row in the initialiser list; price, texts and floor index
    // all use that copy, while mQuestRow decides whether anything may be sold.
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

// Covers a window destroyed without Release. After a Release this is a second call on the same
// member, so DestroyPreview must leave the pointer in a state it accepts again.
CBuildFloorWindow::~CBuildFloorWindow() { DestroyPreview(&mPreview); }

// Computed on each call, so the label, the balance check and the charge share one source. A
// negative table price counts as 0.
uint32_t CBuildFloorWindow::GetPrice() const { return AsPrice(GetNewFloorPrice(static_cast<uint32_t>(mMilestone))); }

void CBuildFloorWindow::Initialize() {
    mDimmer.SetColor(0, 0, 0, 0.6f);
    mDimmer.SetSize(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
    CentreWindow(this, 640, 410);
    // The milestone is a floor index counted from 0, so index 2 is announced as 3.
    SetupFrameWithText(FormatTextId(kBuildTitleText, {mMilestone + 1}).c_str(), true, kCommandClose, 640, 410);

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
    mPriceLabel.SetText(FormatText("%s %d\\m", {GetText(kPriceText), price}).c_str());
    AddChild(&mPriceLabel);

    AddTextButton(kCommandBuild, FormatText("%d\\m", {price}).c_str(), 0, 218, 290);
    // The preview isn't added as a child: Draw has to paint it, and Release and the destructor
    // have to destroy it.
    mPreview = CreatePreview(kReceptionType, GetCurrentFloorIndex());
}

// These widgets are members of the window, not separate allocations, so they leave the widget tree
// before the base class tears down the rest.
void CBuildFloorWindow::Release() {
    CUIWidget* members[] = {&mUpperPanel, &mMessage, &mLowerPanel, &mPriceLabel};
    for (CUIWidget* member : members) member->RemoveFromParent();
    DestroyPreview(&mPreview);
    CGameWindow::Release();
}

void CBuildFloorWindow::Draw(float offsetX, float offsetY) {
    // Drawn at 0, 0 and not at the window's offset, so the dimming stays on the whole screen while
    // the window moves. It comes first to lie beneath the window, and the preview comes last to
    // lie on top.
    mDimmer.Draw(0, 0);
    CUIWindow::Draw(offsetX, offsetY);
    DrawPreview(mPreview, offsetX + mX + 135, offsetY + mY + 217, 0.8f, nullptr);
}

// Does the whole sale: claim, charge, toast, floor selection, quest row. The row and the balance
// are tested before anything changes, so a refused call has no effect and leaves the window open.
void CBuildFloorWindow::BuildFloor() {
    const uint32_t price = GetPrice();
    if (!mQuestRow || GetMoney() < price) return;
    ClaimLevelReward(mMilestone);
    AddMoney(-static_cast<int32_t>(price));
    AddMainWindowToast(FormatTextId(kBuiltToastText, {mMilestone + 1}));
    // The count is read after the claim. At 7 the new floor is still selected and the floor
    // buttons refreshed; at 8 only these two steps are skipped.
    if (GetFloorCount() <= kMaxFloorsBeforeAdding) {
        SelectFloor(static_cast<uint32_t>(mMilestone), true);
        RefreshInfoBarFloorButtons();
    }
    // Must come before Close: the window is set to delete itself, and mQuestRow is its member.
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
            // A true result isn't the sale itself: BuildFloor compares balance and price once more
            // before it charges.
            if (PayShortfallWithDiamonds(this, GetPrice(), kCommandOpenShop)) BuildFloor();
            break;
        case kCommandOpenShop:
            OpenShopWindow(kShopDiamondTab);
            break;
        default:
            break;
    }
}

// ---- expansion of an upper floor ----

CUpgradeFloorWindow::CUpgradeFloorWindow() : CGameWindow(0) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

CUpgradeFloorWindow::~CUpgradeFloorWindow() { DestroyPreview(&mPreview); }

// Depends on the floor on screen and its present level; nothing is stored when the window opens.
// If the current floor changed meanwhile, the next price check would be for the other floor.
uint32_t CUpgradeFloorWindow::GetPrice() const {
    const SFloor* floor = GetCurrentFloor();
    return floor ? AsPrice(GetExpansionPrice(GetCurrentFloorIndex(), floor->level)) : AsPrice(kNoExpansionPrice);
}

// Fills the three columns of the single row: name, present value, next value. There is only one
// set of labels, so a second call would overwrite the first row and add the same labels again.
// extraY shifts the row down: 60 puts it at 155.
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

// Fits the button to its caption and centres it in the 890 wide window. A caption 120 wide gives a
// button of 180, which starts at 355 and has its label at 90. The fixed 203 serves only when no
// label could be made.
void CUpgradeFloorWindow::AddPriceButton(const char* text, float extraY) {
    mPriceImage.SetImage(22, 30, 30);
    CUITextLabel* label = AddLabel(text, 1);
    float labelWidth = 0, labelHeight = 0;
    if (label) label->MeasureText(&labelWidth, &labelHeight);
    const float w = label ? labelWidth + 60 : 203;
    mPriceImage.SetSize(w, 97);
    CUIButton* button = AddButton(kCommandExpand, &mPriceImage, &mPriceImage, (890 - w) / 2, 325 + extraY);
    if (label) {
        // The position is relative to the button, since the label becomes its child.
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
    const std::string floorName = FormatTextId(kFloorNameText, {index + 1});
    // The title names the level being bought, counted from 1: a floor at level 0 gets 2, and floor
    // index 1 is also named with a 2.
    mTitle.SetText(FormatTextId(kUpgradeTitleText, {floorName.c_str(), level + 2}).c_str());
    AddChild(&mTitle);

    mArrow.SetImage(35);
    mArrow.SetPosition(590, 150);
    AddChild(&mArrow);

    // Zeroed first, so the row shows 0 by 0 rather than garbage if the call writes nothing.
    int32_t nextW = 0, nextH = 0;
    GetNextExpansionSize(level, &nextW, &nextH);
    SetRow(GetText(kFloorSizeText), FormatTextId(kSizeText, {GetCurrentFloorWidth(), GetCurrentFloorHeight()}).c_str(),
           FormatTextId(kSizeText, {nextW, nextH}).c_str(), 60);
    const uint32_t price = GetPrice();
    // A price above the balance only changes the format. The button is added either way, because
    // HandleEvent answers a shortfall with the diamond offer.
    AddPriceButton(FormatText(GetMoney() < price ? " \\c1\\m%d" : " \\m%d", {price}).c_str(), 0);
    mPreview = CreatePreview(kReceptionType, index);
}

void CUpgradeFloorWindow::Release() {
    CUIWidget* members[] = {&mTitle, &mArrow, &mPanel, &mRow[0], &mRow[1], &mRow[2]};
    for (CUIWidget* member : members) member->RemoveFromParent();
    CGameWindow::Release();
    DestroyPreview(&mPreview);
    // Tells a close after a purchase from a plain one; only the former shows the notice. The flag
    // is cleared first, so another Release can't show it twice.
    if (!mExpanded) return;
    mExpanded = 0;
    const uint32_t index = GetCurrentFloorIndex();
    const auto floor = static_cast<int32_t>(index);
    SMessageBox notice;
    notice.twoButtons = false;
    notice.title = GetText(kExpandedTitleText);
    // The sizes are read after the purchase and so are the new ones. The text counts floors from
    // 1, while the size calls take the index from 0.
    notice.message = FormatTextId(kExpandedMessageText, {index + 1, GetFloorWidth(floor), GetFloorHeight(floor)});
    ShowMessageBox(notice);
}

void CUpgradeFloorWindow::Draw(float offsetX, float offsetY) {
    CUIWindow::Draw(offsetX, offsetY);
    DrawPreview(mPreview, offsetX + mX + 180, offsetY + mY + 275, 1.0f, nullptr);
}

// Unlike BuildFloor, this charges nothing itself: BuyFloorExpansion does the purchase and reports
// success. On failure the window stays open.
void CUpgradeFloorWindow::Expand() {
    if (!BuyFloorExpansion(GetCurrentFloorIndex())) return;
    // Set before Close, because Release reads it to decide on the notice.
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
            // The price is worked out anew here, as the balance or the floor may have changed
            // since the offer.
            if (PayShortfallWithDiamonds(this, GetPrice(), kCommandOpenShop)) Expand();
            break;
        case kCommandOpenShop:
            OpenShopWindow(kShopDiamondTab);
            break;
        default:
            break;
    }
}

// ---- expansion report ----

CExpandMapResultWindow::CExpandMapResultWindow(int32_t hotelLevel) : CGameWindow(0), mHotelLevel(hotelLevel) {
    SetDeleteOnClose(true);
    SetTransitionKind(kWindowTransitionVertical);
}

void CExpandMapResultWindow::Initialize() {
    SetupFrameWithText(FormatTextId(kResultTitleText, {mHotelLevel + 1}).c_str(), false, 0, 640, 350);
    CentreWindow(this, 640, 350);
    SetupPanel(&mPanel, 20, 82, 600, 250, 0.996f, 0.949f, 0.871f);
    AddChild(&mPanel);
    AddTextButton(0, GetText(kOkText), 0, 218, 220);
    SetBrownLabel(&mSizeLabel, 320, 120, kAlignCenterMiddle);
    mSizeLabel.SetText(FormatTextId(kResultSizeText, {GetCurrentFloorWidth(), GetCurrentFloorHeight()}).c_str());
    AddChild(&mSizeLabel);
    SetBrownLabel(&mLevelLabel, 320, 160, kAlignCenterMiddle);
    // One more than in the title: level 3 gives 4 there and 5 here.
    mLevelLabel.SetText(FormatTextId(kResultLevelText, {mHotelLevel + 2}).c_str());
    AddChild(&mLevelLabel);
}

void CExpandMapResultWindow::HandleEvent(SEventMessage* message) {
    (void)message;
    // The command isn't read, since closing is the only reaction this window has.
    Close();
}

void OpenExpandMapResult(int32_t hotelLevel) { (new CExpandMapResultWindow(hotelLevel))->Show(); }
// The window keeps the row as a raw pointer and marks it done after a sale, so the row must
// outlive the window.
void OpenBuildFloorWindow(CQuestDetailWidget* questRow) { (new CBuildFloorWindow(questRow))->Show(); }
void OpenUpgradeFloorWindow() { (new CUpgradeFloorWindow())->Show(); }
