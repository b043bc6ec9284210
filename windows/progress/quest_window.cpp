/*
 * Lists quests, claimable rewards and paid offers as rows with one button each, and carries out
 * what the button asks for. BuildRows creates the whole list from the current progress state and
 * runs again on every progress message, so row pointers are short-lived. A click travels from the
 * button through the row, which adds its own address, to the window's HandleEvent, which looks the
 * row up before using it. From there Claim pays out rewards, Go opens the place where a quest is
 * done, and offers pass through a message box and, if money is short, a diamond payment.
 */
#include "windows/progress/quest_window.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "engine/device_info.h"
#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/building_defs.h"
#include "gamedata/coin_packs.h"
#include "gamedata/goal_lists.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "sound/sound_manager.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "windows/progress/investment_window.h"
#include "windows/progress/notification_prompt.h"
#include "windows/shared/message_box.h"
#include "windows/shared/money_shortfall.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"
#include "world/world_manager.h"

namespace {

// Rows are 80 high, so this leaves a gap of 5 between them.
constexpr float kRowStep = 85.0f;
// Level goals run from level 1; level 0 (the first construction) is the unlock list's.
constexpr int kMaxNoticeLevel = 9;
// Building types above this get no building level row, neither as a reward nor as an open quest.
constexpr uint32_t kMaxNamedBuildingType = 432;

// Commands of the window.
enum : int32_t {
    kCmdClose = 0,
    kCmdGo = 1,
    kCmdClaim = 2,
    // Each pay id must be its buy id plus one, and the three pairs must stay adjacent in this
    // order: HandleEvent computes the offer and the pay command from these numbers.
    kCmdBuyCollectAll = 3,
    kCmdPayCollectAll = 4,
    kCmdBuyFastService = 5,
    kCmdPayFastService = 6,
    kCmdBuyMoneyBuilder = 7,
    kCmdPayMoneyBuilder = 8,
    kCmdDiamondShop = 9,
};

constexpr uint32_t kTitleFont = 17;
constexpr float kTitleRoom = 495 - 20 - 10;  // from the title's start to the button, less a gap

void StyleRowLabel(CUITextLabel* label, float x, float y, uint32_t font, int align) {
    label->SetPosition(x, y);
    label->SetFont(font);
    label->SetAlignment(align);
    label->SetColor(104, 41, 3, 255);
}

}  // namespace

// --- row ---

namespace {
// Holds the address of each row from its constructor to its destructor. Code that has kept a row
// pointer across a rebuild can test it with IsLive, which compares addresses and never reads
// through the pointer.
std::unordered_set<const CQuestDetailWidget*>& LiveRows() {
    static std::unordered_set<const CQuestDetailWidget*> rows;
    return rows;
}
}  // namespace

CQuestDetailWidget::~CQuestDetailWidget() { LiveRows().erase(this); }

bool CQuestDetailWidget::IsLive(const CQuestDetailWidget* row) { return row != nullptr && LiveRows().count(row) != 0; }

// Kind, argument and offer have to be set before the body runs, since MakeGoRow at its end reads
// them. It also needs the button, which is created with the go command, so SetButton has nothing
// to swap on this first call.
CQuestDetailWidget::CQuestDetailWidget(int32_t kind, int32_t a, int32_t b, int32_t offer)
    : mKind(kind), mA(a), mB(b), mOffer(offer) {
    LiveRows().insert(this);
    SetSize(660, 80);
    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetSize(660, 80);
    AddChild(&mPanel);
    StyleRowLabel(&mTitle, 20, 12, kTitleFont, 1);
    AddChild(&mTitle);
    StyleRowLabel(&mRewardCaption, 20, 48, 18, 1);
    mRewardCaption.SetText(GetText(12));
    AddChild(&mRewardCaption);
    // The reward follows its caption, whatever the caption's length in this language.
    float captionWidth = 0, captionHeight = 0;
    mRewardCaption.MeasureText(&captionWidth, &captionHeight);
    // The reward starts at 120 or 12 units after the caption, whichever is further right: a
    // caption 70 wide gives 120, one 100 wide gives 132.
    StyleRowLabel(&mReward, std::max(120.0f, 20 + captionWidth + 12), 48, 18, 1);
    AddChild(&mReward);
    mButton = std::make_unique<CUIButton>(kCmdGo);
    mButton->SetPosition(495, 15);
    mButton->SetImages(&mButtonImage, &mButtonImage);
    mButtonImage.SetSize(150, 50);
    // The middle of the 150 by 50 button, which the centred alignment refers to.
    mCaption.SetPosition(75, 25);
    mCaption.SetFont(18);
    mCaption.SetAlignment(kAlignCenterMiddle);
    mButton->AddChild(&mCaption);
    AddChild(mButton.get());
    MakeGoRow();
}

void CQuestDetailWidget::SetButton(int32_t command, int sprite, const char* caption) {
    mButtonImage.SetImage(sprite, 32, 32);
    mButtonImage.SetSize(150, 50);
    mCaption.SetText(caption);
    // The command id is fixed per button; a row changing its role swaps in a new button.
    if (mButton->GetCommandId() != command) {
        // The caption is a member of the row and outlives the button, so it is detached before the
        // old button is destroyed by the assignment below, then attached to the new one.
        mButton->RemoveChild(&mCaption);
        RemoveChild(mButton.get());
        mButton = std::make_unique<CUIButton>(command);
        mButton->SetPosition(495, 15);
        mButton->SetImages(&mButtonImage, &mButtonImage);
        mButton->AddChild(&mCaption);
        AddChild(mButton.get());
    }
}

void CQuestDetailWidget::SetTexts(const char* title, const char* reward) {
    // A long building name in the title steps down to smaller fonts until the title ends
    // before the row's button.
    mTitle.SetFont(kTitleFont);
    mTitle.SetText(title);
    // The width is measured before each step down. A title 500 wide exceeds the room of 465 and
    // gets font 6; if it then measures 440, the loop stops there. Font 8 is the last resort and is
    // not measured again.
    for (uint32_t smaller : {6u, 8u}) {
        float w = 0, h = 0;
        mTitle.MeasureText(&w, &h);
        if (w <= kTitleRoom) break;
        mTitle.SetFont(smaller);
    }
    mReward.SetText(reward);
}

void CQuestDetailWidget::MakeClaimRow() {
    SetButton(kCmdClaim, 27, GetText(524));
    mButton->SetEnabled(true);
}

void CQuestDetailWidget::MakeGoRow() {
    SetButton(kCmdGo, 27, GetText(620));
    mButton->SetEnabled(true);
    // A running investment shows its percentage in place of the go caption. The command stays
    // kCmdGo, but the window's Go ignores it while the investment runs.
    if (mKind == kQuestInvestment && mOffer == kOfferNone && GetInvestmentState(mA) == kQuestRunning) {
        RefreshInvestmentProgress();
    }
}

// The row stays in the list, greyed by its disabled button, until the next BuildRows. The flag
// ends the polling in Update and makes HandleEvent drop clicks that were already on their way.
void CQuestDetailWidget::ShowDone() {
    mDone = 1;
    mButtonImage.SetImage(21, 32, 32);
    mButtonImage.SetSize(150, 50);
    mCaption.SetText(GetText(519));
    mButton->SetEnabled(false);
}

void CQuestDetailWidget::RefreshInvestmentProgress() {
    // The cast cuts the fraction off, so a progress of 0.999 shows 99%, not 100%.
    const int percent = static_cast<int>(GetInvestmentProgress(mA) * 100.0f);
    mButtonImage.SetImage(21, 32, 32);
    mButtonImage.SetSize(150, 50);
    mCaption.SetText(FormatLocalText("%d%%", {percent}).c_str());
}

void CQuestDetailWidget::Update(float dt) {
    CUIWidget* child = GetFirstChild();
    for (; child != nullptr; child = child->GetNextSibling()) {
        if (child->IsEnabled() && child->IsVisible()) child->Update(dt);
    }
    // Only an investment row that has not become a claim row goes on to poll its state. The offer
    // is tested too, because offer rows carry a kind number that means nothing for them.
    if (mDone || mKind != kQuestInvestment || mOffer != kOfferNone || mButton->GetCommandId() == kCmdClaim) return;
    // The state is polled about once a second rather than on every update. When the investment is
    // ready, the row turns into a claim row in place, without a rebuild of the list.
    mRefresh -= dt;
    if (mRefresh > 0.0f) return;
    mRefresh = 1.0f;
    const int state = GetInvestmentState(mA);
    if (state == kQuestRunning) {
        RefreshInvestmentProgress();
    } else if (state == kQuestReady) {
        MakeClaimRow();
    }
}

void CQuestDetailWidget::Draw(float parentX, float parentY) {
    if (!IsVisible()) return;
    for (CUIWidget* c = GetFirstChild(); c != nullptr; c = c->GetNextSibling()) {
        // Children are placed relative to the row, so the row's own position is added here.
        if (c->IsVisible()) c->Draw(parentX + mX, parentY + mY);
    }
}

bool CQuestDetailWidget::OnTouchBegan(float x, float y) {
    // The touch is moved into the row's coordinates, the reverse of what Draw does. A disabled
    // button takes no new touch.
    return mButton->IsEnabled() && mButton->OnTouchBegan(x - mX, y - mY);
}
bool CQuestDetailWidget::OnTouchMoved(float x, float y) {
    // A cancelled touch is recognised by its coordinates, so they are passed on unshifted; with
    // the row's position subtracted the button might no longer see the cancel.
    return mButton->OnTouchMoved(IsTouchCancel(x, y) ? x : x - mX, IsTouchCancel(x, y) ? y : y - mY);
}
bool CQuestDetailWidget::OnTouchEnded(float x, float y) {
    return mButton->OnTouchEnded(IsTouchCancel(x, y) ? x : x - mX, IsTouchCancel(x, y) ? y : y - mY);
}

void CQuestDetailWidget::SendEvent(SEventMessage* message) {
    // Pointer slot 1 carries the row, since the go and claim ids are the same for all rows. The
    // window finds the sender by it.
    message->SetPointer(1, this);
    if (mParent) mParent->SendEvent(message);
}

// --- window ---

CQuestWindow::CQuestWindow() : CGameWindow(0) { SetTransitionKind(kWindowTransitionVertical); }

CQuestWindow::~CQuestWindow() = default;

void CQuestWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth();
    const float sh = GetUiBackend().GetScreenHeight() - static_cast<float>(GetSafeAreaBottom());
    // 560 high where there is room, otherwise the full height above the safe area. Panel and list
    // are 96 shorter than the window, so 464 at full size.
    const float h = std::min(560.0f, sh);
    SetupFrame(634, true, kCmdClose, 740, h);
    SetPosition((sw - 740) / 2, (sh - h) / 2);
    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetColor(253 / 255.0f, 226 / 255.0f, 180 / 255.0f, 1.0f);
    mPanel.SetPosition(25, 80);
    mPanel.SetSize(690, h - 96);
    AddChild(&mPanel);
    mList.SetPosition(40, 80);
    mList.SetSize(660, h - 96);
    AddChild(&mList);
    // From here on a progress message leads to BuildRows, so the list follows changes made while
    // the window is open.
    SubscribeMessage(this, kChannelRefresh, kMsgProgressChanged, 0);
    mSubscribed = 1;
    BuildRows();
}

void CQuestWindow::Release() {
    // The flag keeps Release from unsubscribing when Initialize has not subscribed or when Release
    // has already run.
    if (mSubscribed) UnsubscribeMessage(this, kChannelRefresh, kMsgProgressChanged);
    mSubscribed = 0;
    mRows.clear();
    mFloating.clear();
    RemoveChild(&mList);
    RemoveChild(&mPanel);
    CGameWindow::Release();
}

void CQuestWindow::OnOpened() {
    // Only tutorial step 7 concerns this window. The step moves on even if no mascot hook is set,
    // so the tutorial does not hang on it.
    if (GetTutorialStep() != 7) return;
    if (GetProgressWindowHooks().openMascot) GetProgressWindowHooks().openMascot(779);
    AdvanceTutorialStep();
}

CQuestDetailWidget* CQuestWindow::AddRow(int32_t kind, int32_t a, int32_t b, int32_t offer) {
    // The vector owns the row, and the list gets a plain pointer. The row's address stays the same
    // as the vector grows, but the returned pointer is good only until BuildRows or Release clears
    // the vector.
    mRows.push_back(std::make_unique<CQuestDetailWidget>(kind, a, b, offer));
    CQuestDetailWidget* row = mRows.back().get();
    row->SetPosition(0, mNextY);
    mNextY += kRowStep;
    mList.AddChild(row);
    return row;
}

void CQuestWindow::FillQuestRow(CQuestDetailWidget* row, bool claimable) {
    const int kind = row->GetKind();
    const int a = row->GetA(), b = row->GetB();
    // Milestones and investments hide their reward; the other kinds show the diamond amount, which
    // for building levels can depend on the level in b.
    std::string reward = kind == kQuestLevelMilestone || kind == kQuestInvestment
                             ? std::string("???????")
                             : FormatLocalText("%dx\\d", {GetQuestReward(kind, b)});
    std::string title;
    switch (kind) {
        case kQuestStoreReview:
            title = GetText(768);
            break;
        case kQuestSecureAccount:
            title = GetText(881);
            break;
        case kQuestNotifications:
            title = GetText(904);
            break;
        case kQuestLevelMilestone:
            // Levels count from zero internally and from one on screen, so milestone 1 reads as 2.
            // The building level title below does the same.
            title = FormatLocalText(GetText(828), {a + 1});
            break;
        case kQuestInvestment:
            title = FormatLocalText(GetText(722), {GetInvestmentName(a)});
            break;
        case kQuestBuildingLevel:
            title = FormatLocalText(GetText(766), {GetBuildingName(a), b + 1});
            break;
        case kQuestBuildingUnlock:
            title = FormatLocalText(GetText(721), {GetBuildingName(a)});
            break;
        default:
            title = GetText(767);
            break;
    }
    row->SetTexts(title.c_str(), reward.c_str());
    if (claimable) {
        row->MakeClaimRow();
    } else {
        row->MakeGoRow();
    }
}

void CQuestWindow::BuildRows() {
    // The list holds plain pointers, so each row is taken out of it before clear destroys the
    // rows.
    for (auto& row : mRows) mList.RemoveChild(row.get());
    mRows.clear();
    mNextY = 10.0f;

    if (!IsWelcomeRewardClaimed()) {
        // Offer rows need some kind number, but Claim and Go look at the offer first, so the 1 has
        // no effect on them.
        CQuestDetailWidget* row = AddRow(1, 0, 0, kOfferWelcome);
        row->SetTexts(GetText(860), "500\\d");
        row->MakeClaimRow();
    }

    auto notice = [](int type, int level) {
        return type <= static_cast<int>(kMaxNamedBuildingType) && level >= 1 && level <= kMaxNoticeLevel;
    };
    auto quest = [&](int kind, int a, int b, bool claimable) {
        FillQuestRow(AddRow(kind, a, b, kOfferNone), claimable);
    };

    // Rewards ready to claim.
    if (IsSecureAccountQuestReady()) quest(kQuestSecureAccount, 0, 0, true);
    if (IsNotificationQuestReady()) quest(kQuestNotifications, 0, 0, true);
    for (int i = 0; i < kInvestmentCount; ++i) {
        if (GetInvestmentState(i) == kQuestReady) quest(kQuestInvestment, i, 0, true);
    }
    // Allows one claim row for each building type. Levels are in the outer loop, so the lowest
    // ready level wins: with levels 2 and 4 ready, only 2 is listed, and 4 can appear in a later
    // rebuild once 2 has been claimed.
    std::vector<int> listed;
    for (int level = 1; level <= kMaxNoticeLevel; ++level) {
        for (const int16_t* t = kUpgradeGoalTypes; *t != kGoalListEnd; ++t) {
            if (std::find(listed.begin(), listed.end(), *t) != listed.end()) continue;
            if (GetBuildingNoticeState(*t, level) != kQuestReady || !notice(*t, level)) continue;
            listed.push_back(*t);
            quest(kQuestBuildingLevel, *t, level, true);
        }
    }
    for (const int16_t* t = kNewBuildingGoalTypes; *t != kGoalListEnd; ++t) {
        if (GetBuildingUnlockState(*t) == kQuestReady) quest(kQuestBuildingUnlock, *t, 0, true);
    }
    if (GetRateQuestState() == kQuestReady) quest(kQuestStoreReview, 0, 0, true);

    // Offers for money.
    auto offer = [&](int32_t kind, uint32_t titleId, uint32_t detailId) {
        CQuestDetailWidget* row = AddRow(1, 0, 0, kind);
        const std::string title = FormatLocalText(GetText(722), {GetText(titleId)});
        row->SetTexts(title.c_str(), GetText(detailId));
        row->MakeGoRow();
    };
    if (IsCollectAllOffered()) offer(kOfferCollectAll, 799, 800);
    // Both collect offers share one offer id. ConfirmOffer and BuyOffer tell them apart by asking
    // IsCollectAllFloorsOffered again.
    if (IsCollectAllFloorsOffered()) offer(kOfferCollectAll, 835, 836);
    if (GetPlayerWorld().GetHotelLevel() >= 20 && !HasFastService()) offer(kOfferFastService, 814, 815);
    if (IsMoneyBuilderOffered()) offer(kOfferMoneyBuilder, 833, 834);

    // Open quests.
    if (!GetPlayerWorld().IsAccountSecured()) quest(kQuestSecureAccount, 0, 0, false);
    if (!GetPlayerWorld().IsNotificationAuthorized()) quest(kQuestNotifications, 0, 0, false);
    for (int m = 1; m <= kLevelRewardCount; ++m) {
        // Despite its name, kQuestClaimable stands for an open quest in this list: it gets a go
        // button, while kQuestReady leads to the claim button.
        if (GetLevelRewardState(m) == kQuestClaimable) quest(kQuestLevelMilestone, m, 0, false);
    }
    for (int i = 0; i < kInvestmentCount; ++i) {
        const int state = GetInvestmentState(i);
        if (state == kQuestClaimable || state == kQuestRunning) quest(kQuestInvestment, i, 0, false);
    }
    for (const int16_t* t = kUpgradeGoalTypes; *t != kGoalListEnd; ++t) {
        for (int level = 1; level <= kMaxNoticeLevel; ++level) {
            const int state = GetBuildingNoticeState(*t, level);
            // Shows at most one open level for each building type. A ready level is already listed
            // above as a reward, and a locked one ends the search; levels in other states are
            // passed over until the first open one is found.
            if (state == kQuestLocked || state == kQuestReady) break;
            if (state != kQuestClaimable) continue;
            if (notice(*t, level)) quest(kQuestBuildingLevel, *t, level, false);
            break;
        }
    }
    for (const int16_t* t = kNewBuildingGoalTypes; *t != kGoalListEnd; ++t) {
        if (GetBuildingUnlockState(*t) == kQuestClaimable) quest(kQuestBuildingUnlock, *t, 0, false);
    }
    if (GetRateQuestState() == 0) quest(kQuestStoreReview, 0, 0, false);
    // Comes last, as the content size depends on the rows just added.
    mList.UpdateContentSize();
}

void CQuestWindow::Update(float dt) {
    CGameWindow::Update(dt);
    for (auto it = mFloating.begin(); it != mFloating.end();) {
        CUITextLabel* label = it->label.get();
        // The alpha starts at 1 and falls by the elapsed seconds, so a label lives for about one
        // second and rises some 50 units in that time.
        it->alpha -= dt;
        label->SetPosition(label->GetX(), label->GetY() - 50.0f * dt);
        if (it->alpha < 0.0f) {
            // The label is detached while it still exists; erase then destroys it and returns the
            // next entry, so the loop must not advance by itself.
            RemoveChild(label);
            it = mFloating.erase(it);
            continue;
        }
        label->SetAlpha(it->alpha);
        label->SetEffectColor(0, 0, 0, it->alpha);
        ++it;
    }
}

// This is where the diamonds are credited, so a caller must have recorded the claim first.
// Otherwise the same reward could be paid twice.
void CQuestWindow::ShowReward(CQuestDetailWidget* row, uint32_t reward) {
    row->ShowDone();
    AddDiamonds(static_cast<int32_t>(reward));
    // Picks one of the sound effects 0 to 3 at random.
    PlaySoundEffect(static_cast<uint32_t>(std::rand() % 4), 1.0f);
    auto label = std::make_unique<CUITextLabel>();
    label->SetFont(18);
    label->SetEffect(4, 2, 2);  // outlined: it rises from a white row
    label->SetAlignment(kAlignCenterMiddle);
    label->SetText(FormatLocalText("%dx\\d", {reward}).c_str());
    // Converts from list to window coordinates, to the middle of the row's button across: 40 for
    // the list, 495 for the button and 75 for half its width make 610. Downwards, 80 for the list
    // and 35 within the row make 115, so an unscrolled first row at 10 gives 125.
    label->SetPosition(610, row->GetY() - mList.GetScrollOffset() + 115);
    AddChild(label.get());
    mFloating.push_back({std::move(label), 1.0f});
}

void CQuestWindow::Claim(CQuestDetailWidget* row) {
    if (row->GetOffer() == kOfferWelcome) {
        // Tested again because the reward may have been claimed since the row was built.
        if (IsWelcomeRewardClaimed()) return;
        ClaimWelcomeReward();
        ShowReward(row, kWelcomeRewardDiamonds);
        return;
    }
    const int kind = row->GetKind();
    bool claimed = false;
    switch (kind) {
        case kQuestStoreReview:
            claimed = ClaimRateQuest();
            break;
        case kQuestSecureAccount:
            claimed = ClaimSecureAccountQuest();
            break;
        case kQuestNotifications:
            claimed = ClaimNotificationQuest();
            break;
        case kQuestBuildingLevel:
            claimed = MarkBuildingNoticeSeen(row->GetA(), row->GetB());
            break;
        case kQuestBuildingUnlock:
            claimed = MarkBuildingUnlockSeen(row->GetA());
            break;
        case kQuestInvestment:
            // An investment pays no diamonds here. Its reward window hands out the item and guest
            // types, so it is opened only after a successful claim.
            if (!ClaimInvestment(row->GetA())) return;
            row->ShowDone();
            OpenInvestmentWindow(row->GetA(), true);
            return;
        default:
            return;
    }
    // A claim that the progress code refuses pays nothing and leaves the row as it is.
    if (claimed) ShowReward(row, GetQuestReward(kind, row->GetB()));
}

void CQuestWindow::Go(CQuestDetailWidget* row) {
    // Offers are handled before the kind is looked at, because the kind of an offer row is only a
    // filler.
    if (row->GetOffer() != kOfferNone && row->GetOffer() != kOfferWelcome) {
        ConfirmOffer(row->GetOffer());
        return;
    }
    const SProgressWindowHooks& hooks = GetProgressWindowHooks();
    switch (row->GetKind()) {
        case kQuestStoreReview:
            // The quest becomes ready, and the game is saved, before the store page opens, so the
            // step is already recorded if the player does not come back at once.
            SetRateQuestReady();
            SaveGame(0);
            OpenUrl(GetStorePageUrl().c_str());
            Close();
            break;
        case kQuestSecureAccount:
            if (hooks.openSecureAccount) hooks.openSecureAccount();
            Close();
            break;
        case kQuestNotifications:
            OpenNotificationPrompt();
            break;
        case kQuestLevelMilestone:
            // The hook receives the row itself, and the window stays open. A rebuild can destroy
            // the row in the meantime, which IsLive can tell.
            if (hooks.openBuildFloor) hooks.openBuildFloor(row);
            break;
        case kQuestInvestment:
            // 18 is the last investment index. A running investment has nothing to buy, so its
            // button does nothing.
            if (row->GetA() <= 18 && GetInvestmentState(row->GetA()) != kQuestRunning) {
                OpenInvestmentWindow(row->GetA(), false);
            }
            break;
        case kQuestBuildingLevel:
        case kQuestBuildingUnlock:
            // The guide takes over the kind, building type and level, and the window closes to
            // clear the view.
            SetGuide(row->GetKind(), row->GetA(), row->GetB());
            Close();
            break;
        default:
            break;
    }
}

uint32_t CQuestWindow::OfferPrice(int32_t offer) const {
    switch (offer) {
        case kOfferCollectAll:
            return kCollectAllPrice;
        case kOfferFastService:
            return kFastServicePrice;
        default:
            return GetBuilderMoneyPrice();
    }
}

// The box reports back to this window with the buy id chosen here, and HandleEvent continues from
// there. The title and text start out as those of the money builder, so its branch sets only the
// id.
void CQuestWindow::ConfirmOffer(int32_t offer) {
    SMessageBox box;
    box.withClose = true;
    box.handler = this;
    box.confirmLabel = CoinText(OfferPrice(offer));
    uint32_t title = 833, text = 834;
    if (offer == kOfferCollectAll) {
        const bool floors = IsCollectAllFloorsOffered();
        title = floors ? 835 : 799;
        text = floors ? 836 : 800;
        box.confirmId = kCmdBuyCollectAll;
    } else if (offer == kOfferFastService) {
        title = 814;
        text = 815;
        box.confirmId = kCmdBuyFastService;
    } else {
        box.confirmId = kCmdBuyMoneyBuilder;
    }
    box.title = GetText(title);
    box.message = GetText(text);
    ShowMessageBox(box);
}

void CQuestWindow::BuyOffer(int32_t offer) {
    const uint32_t price = OfferPrice(offer);
    // Tested again since this is reached both directly and after a diamond payment.
    if (GetMoney() < price) return;
    bool bought = false;
    if (offer == kOfferCollectAll) {
        bought = IsCollectAllFloorsOffered() ? BuyCollectAllFloors() : BuyCollectAll();
        // The price is taken only after the purchase has gone through, so a refused one costs
        // nothing.
        if (bought) AddMoney(-static_cast<int32_t>(price));
    } else if (offer == kOfferFastService) {
        bought = EnableFastService();
        if (bought) AddMoney(-static_cast<int32_t>(price));
    } else {
        bought = BuyBuilderWithMoney();
    }
    if (!bought) return;
    // Rows are matched by offer id, not by a kept pointer, because the list may have been rebuilt
    // while the message box was open.
    for (auto& row : mRows) {
        if (row->GetOffer() == offer) row->ShowDone();
    }
}

void CQuestWindow::HandleEvent(SEventMessage* message) {
    const uint32_t id = message->GetId();
    if (id == kMsgProgressChanged) {
        BuildRows();
        return;
    }
    CQuestDetailWidget* row = nullptr;
    if (id == kCmdGo || id == kCmdClaim) {
        // The rows may have been rebuilt since the click was posted.
        void* sender = message->GetPointer(1);
        // Only addresses are compared, so a sender that no longer exists is never read. A click
        // with no matching row is dropped, as is a second click on a finished row.
        for (auto& r : mRows) {
            if (r.get() == sender) row = r.get();
        }
        if (row == nullptr || row->IsDone()) return;
    }
    // The order must match the buy and pay pairs in the command list.
    static constexpr int32_t kOffers[] = {kOfferCollectAll, kOfferFastService, kOfferMoneyBuilder};
    switch (id) {
        case kCmdClose:
            Close();
            break;
        case kCmdGo:
            Go(row);
            break;
        case kCmdClaim:
            Claim(row);
            break;
        case kCmdBuyCollectAll:
        case kCmdBuyFastService:
        case kCmdBuyMoneyBuilder: {
            // The buy ids 3, 5 and 7 give the indexes 0, 1 and 2.
            const int32_t offer = kOffers[(id - kCmdBuyCollectAll) / 2];
            if (GetMoney() >= OfferPrice(offer)) {
                BuyOffer(offer);
            } else {
                // The id plus one is the matching pay command, so a shortfall on id 5 continues
                // with 6.
                OfferMoneyShortfall(this, OfferPrice(offer), static_cast<int32_t>(id) + 1);
            }
            break;
        }
        case kCmdPayCollectAll:
        case kCmdPayFastService:
        case kCmdPayMoneyBuilder: {
            const int32_t offer = kOffers[(id - kCmdPayCollectAll) / 2];
            // The purchase follows only if the diamonds covered the shortfall; the last argument
            // is the command for the diamond shop, handled below.
            if (PayShortfallWithDiamonds(this, OfferPrice(offer), kCmdDiamondShop)) BuyOffer(offer);
            break;
        }
        case kCmdDiamondShop:
            OpenShopTab(kShopDiamondTab);
            break;
        default:
            break;
    }
}

void OpenQuestWindow() { (new CQuestWindow())->Show(); }
