/*
 * Rolls the reward of an ended tour, plays it out on a seven-second countdown and pays it on OK.
 * Initialize takes the tour's result and fixes mOutcome at once; Update only displays that
 * outcome, coins first, then points, then the item, so the animation never changes what is paid.
 * An OK during the reveal jumps to its end, and an OK after that goes through Pay and closes the
 * window. mTimer decides between the two, and mLaidOut records that this window has raised the
 * shared on-screen flag.
 */
#include "windows/social/tour_result_window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/event_manager.h"
#include "engine/screen_metrics.h"
#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "gamedata/tour_record.h"
#include "sound/sound_manager.h"
#include "text/localization.h"
#include "windows/shared/main_window_messages.h"
#include "windows/shared/social_calls.h"
#include "windows/shared/text_format.h"
#include "world/map_view.h"
#include "world/world_geometry.h"
#include "world/world_manager.h"

namespace {
constexpr int32_t kCmdOk = 0;
constexpr uint32_t kTextTitle = 641, kTextOk = 11, kTextSucceeded = 563, kTextFailed = 537, kTextNoItem = 589,
                   kTextPoints = 657, kTextMoneyCap = 581;
constexpr uint32_t kCaptionTexts[3] = {538, 594, 566};
// Stands in for a value until Update starts to reveal it.
constexpr const char* kHidden = "????????";
// Guest types 0..25 collect tour points.
constexpr int kTourPointTypes = 26;

// One tour length. Base coins are baseCoins + coinsPerLevel * level; itemChance is the percentage
// for a failed tour, before the bonus for success.
struct STourPay {
    uint32_t hours, coinsPerLevel, baseCoins, points, itemChance;
};
constexpr STourPay kPayTable[] = {
    {2, 200, 500, 10, 10},
    {4, 300, 1000, 20, 20},
    {8, 400, 2000, 40, 30},
    {12, 500, 3000, 60, 40},
};

// The length must match exactly: 8 finds the third row, while 3 gives null, which
// ComputeTourReward turns into an empty outcome.
const STourPay* PayOf(uint32_t hours) {
    for (const STourPay& row : kPayTable)
        if (row.hours == hours) return &row;
    return nullptr;
}

int GameDice() { return std::rand(); }

// The tour agency's cell, where the paid coins float up.
SWorldPoint AgencyPoint() {
    const float x = -2.0f, y = 4.5f;
    // Isometric projection: x - y = -6.5 half tile widths across, x + y = 2.5 half tile heights,
    // negated.
    return {(x - y) * kTileHalfWidth, (x + y) * -kTileHalfHeight};
}

}  // namespace

bool IsTourResultWindowOpen() { return IsTourResultOnScreen(); }

// Dice are drawn in a fixed order: coins, points, item chance, then the kind of item; scripted
// dice depend on it. For 4 hours at level 10 the base is 1000 + 300 * 10 = 4000, or 2800 after a
// failure, and the coins land from the base up to one less than twice the base.
STourOutcome ComputeTourReward(uint32_t hours, bool success, int32_t hotelLevel, TourDiceFn dice) {
    STourOutcome outcome;
    const STourPay* pay = PayOf(hours);
    if (!pay) return outcome;
    if (!dice) dice = GameDice;
    // A negative level counts as 0, and the 64-bit type keeps the product below from wrapping.
    const int64_t level = std::max<int32_t>(hotelLevel, 0);
    int64_t base = pay->baseCoins + pay->coinsPerLevel * level;
    if (!success) base = base * 7 / 10;
    // Dice are non-negative like rand(); a negative one is folded back.
    const auto roll = [dice](int64_t range) { return range > 0 ? std::abs(static_cast<int64_t>(dice())) % range : 0; };
    outcome.coins = static_cast<uint32_t>(base + roll(base));
    outcome.points = pay->points + static_cast<uint32_t>(roll(pay->points));
    // A successful 4-hour tour finds an item on 70 rolls of 100, a failed one on 20.
    const int64_t chance = pay->itemChance + (success ? 50 : 0);
    if (roll(100) < chance) {
        // 19 rolls of 20 take an item from PickRandomOfferItem; the last one gives item 8, 9 or
        // 10.
        outcome.item =
            roll(20) != 0 ? static_cast<uint32_t>(PickRandomOfferItem()) : 8 + static_cast<uint32_t>(roll(3));
    }
    return outcome;
}

// Nobody keeps the pointer: SetDeleteOnClose(true) in the constructor leaves the deletion to the
// window's own closing.
void OpenTourResultWindow() { (new CTourResultWindow())->Show(); }

CTourResultWindow::CTourResultWindow(TourDiceFn dice) : CGameWindow(0), mDice(dice) {
    SetTransitionKind(kWindowTransitionVertical);
    SetDeleteOnClose(true);
}

CTourResultWindow::~CTourResultWindow() {
    // Release resets mLaidOut, so a window already released does not clear a flag that another
    // window may have raised since.
    if (mLaidOut) SetTourResultOnScreen(false);
}

// Without an ended tour, or when its result was already taken, mOutcome keeps its defaults: no
// coins, no points, no item.
void CTourResultWindow::Initialize() {
    SetupFrame(kTextTitle, false, 0, 600, 480);
    const float screenH = static_cast<float>(GetScreenHeight()) - static_cast<float>(GetSafeAreaBottom());
    SetPosition((static_cast<float>(GetScreenWidth()) - 600) / 2, (screenH - 480) / 2);
    mTopPanel.SetImage(111, 20, 20, 20, 20);
    mTopPanel.SetPosition(20, 80);
    mTopPanel.SetSize(560, 120);
    AddChild(&mTopPanel);
    mBottomPanel.SetImage(111, 20, 20, 20, 20);
    mBottomPanel.SetPosition(20, 210);
    mBottomPanel.SetSize(560, 145);
    AddChild(&mBottomPanel);
    for (int i = 0; i < 3; ++i) {
        mCaptions[i].SetFont(20);
        mCaptions[i].SetColor(104, 41, 3, 255);  // brown, as texts on the cream panels
        mCaptions[i].SetPosition(225, 235 + 45.0f * static_cast<float>(i));
        mCaptions[i].SetText(GetText(kCaptionTexts[i]));
        AddChild(&mCaptions[i]);
        if (i == 2) break;  // the item row shows the placeholder and the item label
        mValues[i].SetFont(18);
        mValues[i].SetColor(104, 41, 3, 255);
        mValues[i].SetPosition(360, 235 + 45.0f * static_cast<float>(i));
        mValues[i].SetText(kHidden);
        AddChild(&mValues[i]);
    }
    mPlaceholder.SetFont(18);
    mPlaceholder.SetColor(104, 41, 3, 255);
    mPlaceholder.SetPosition(360, 325);
    mPlaceholder.SetText(kHidden);
    AddChild(&mPlaceholder);
    mItemLabel.SetFont(18);
    // On the item row's line, where its placeholder stands, right of the item's icon.
    mItemLabel.SetPosition(370, 325);
    // The label shares its line with the placeholder, so it stays invisible until Update fades one
    // into the other.
    mItemLabel.SetAlpha(0);
    AddChild(&mItemLabel);
    AddTextButton(kCmdOk, GetText(kTextOk), 0, 196.5f, 365);

    if (IsTourActive() && GetTourSecondsLeft() == 0) {
        // Length and success are read before ConsumeTourResult takes the result, and the roll has
        // to come before IsTourSuccess is asked.
        const uint32_t hours = GetTourHours();
        RollTourOutcome();  // a tour to nobody is decided now, once
        const bool success = IsTourSuccess();
        if (ConsumeTourResult()) {
            mOutcome = ComputeTourReward(hours, success, GetHotelLevel(), mDice);
            if (mOutcome.item != kNoTourItem) {
                mItemLabel.SetText(GetItemName(static_cast<int>(mOutcome.item)));
                mItemIcon.SetImage(GetItemIconId(static_cast<int>(mOutcome.item)));
                mItemIcon.SetAlpha(0);
                // Right edge at x = 365, five units left of the label, and centred on y = 341: a
                // 40 by 40 icon goes to (325, 321).
                mItemIcon.SetPosition(365 - mItemIcon.GetWidth(), 341 - mItemIcon.GetHeight() / 2);
                AddChild(&mItemIcon);
            } else {
                mItemLabel.SetText(GetText(kTextNoItem));
            }
            // Wrapped in its box: a long hotel name takes a second line.
            mTitle.SetSize(kTourOutcomeLineWidth, kTourOutcomeLineHeight);
            mTitle.SetTextWrapped(
                FormatLocalText(GetText(success ? kTextSucceeded : kTextFailed), {GetTourTargetName()}).c_str());
        }
    }
    mLaidOut = 1;
    SetTourResultOnScreen(true);
    mTitle.SetPosition(110, 90);
    mTitle.SetSize(kTourOutcomeLineWidth, kTourOutcomeLineHeight);
    mTitle.SetColor(117, 65, 0, 255);
    AddChild(&mTitle);
    mAvatarFrame.SetImage(109, 18, 18, 18, 18);
    mAvatarFrame.SetPosition(30, 105);
    mAvatarFrame.SetSize(70, 70);
    AddChild(&mAvatarFrame);
    mAvatar.SetAvatar(GetTourTargetAvatar());
    mAvatar.SetPosition(35, 110);
    AddChild(&mAvatar);
}

void CTourResultWindow::Release() {
    while (CUIWidget* child = GetFirstChild()) child->RemoveFromParent();
    if (mLaidOut) SetTourResultOnScreen(false);
    mLaidOut = 0;
    CGameWindow::Release();
}

// Replaces the running count with the exact amount in green. Update calls this on every frame of
// the later phases, so the flag turns repeats into no-ops.
void CTourResultWindow::MakeCoinsFinal() {
    if (mCoinsFinal) return;
    mCoinsFinal = 1;
    mValues[0].SetText(FormatLocalText(" \\m%d", {mOutcome.coins}).c_str());
    mValues[0].SetColor(119, 192, 0, 255);
}

void CTourResultWindow::MakePointsFinal() {
    if (mPointsFinal) return;
    mPointsFinal = 1;
    mValues[1].SetText(FormatLocalText(GetText(kTextPoints), {mOutcome.points}).c_str());
    mValues[1].SetColor(119, 192, 0, 255);
}

// mTimer runs down from 7: a pause until 6, coins count up until 4.5, a pause until 3.5, points
// count up until 2, a pause until 1, then the item fades in until 0. Later phases finalise the
// earlier values again because one long frame can skip a whole phase.
void CTourResultWindow::Update(float dt) {
    CGameWindow::Update(dt);
    if (mRevealFinal) return;
    mTimer -= dt;
    const float t = mTimer;
    if (t >= 6) return;
    if (t >= 4.5f) {
        if (!mCoinsFinal) {
            // The fraction goes from 0 at t = 6 to 1 at t = 4.5: with 3000 coins, t = 5.25 shows
            // 1500.
            const auto shown = static_cast<int64_t>(((t - 4.5f) / -1.5f + 1) * static_cast<float>(mOutcome.coins));
            mValues[0].SetText(FormatLocalText(" \\m%d", {shown}).c_str());
        }
    } else if (t >= 3.5f) {
        MakeCoinsFinal();
    } else if (t >= 2) {
        MakeCoinsFinal();
        if (!mPointsFinal) {
            const auto shown = static_cast<int64_t>(((t - 2) / -1.5f + 1) * static_cast<float>(mOutcome.points));
            mValues[1].SetText(FormatLocalText(GetText(kTextPoints), {shown}).c_str());
        }
    } else if (t >= 1) {
        MakeCoinsFinal();
        MakePointsFinal();
    } else if (t > 0) {
        MakeCoinsFinal();
        MakePointsFinal();
        mItemLabel.SetAlpha(1 - t);
        mItemIcon.SetAlpha(1 - t);
        mPlaceholder.SetAlpha(t);
    } else {
        MakeCoinsFinal();
        MakePointsFinal();
        // Stops the countdown for good; mTimer is now at or below zero, so the next OK pays.
        mRevealFinal = 1;
        mItemLabel.SetAlpha(1);
        if (mOutcome.item == kNoTourItem)
            mItemLabel.SetColor(255, 0, 0, 255);
        else
            mItemLabel.SetColor(119, 192, 0, 255);
        mItemIcon.SetAlpha(1);
        mPlaceholder.SetAlpha(0);
    }
}

void CTourResultWindow::Pay() {
    if (mOutcome.item != kNoTourItem) {
        AddItem(static_cast<int>(mOutcome.item));
        const SEventMessage gained(kMsgItemGained, mOutcome.item, 0, 0, 0, 0);
        PostMessageToId(kHandlerIdMainWindow, &gained, 0.0f);
    }
    // Each of these types that the player has receives the full points, not a share of them.
    for (int type = 0; type < kTourPointTypes; ++type) {
        bool levelled = false;
        if (HasGuestType(type)) AddGuestTypePoints(&levelled, type, static_cast<int>(mOutcome.points));
    }
    const SWorldPoint at = AgencyPoint();
    const int64_t cap = GetMoneyCap(GetHotelLevel());
    const int64_t money = GetMoney();
    if (money < cap) {
        // Coins above the cap are lost: with 9500 in hand, a cap of 10000 and 800 earned, 500 are
        // paid and shown.
        const int64_t paid = std::min<int64_t>(mOutcome.coins, cap - money);
        AddMoney(static_cast<int32_t>(paid));
        PlaySoundEffect(static_cast<uint32_t>(std::rand() % 4), 1.0f);
        AddFloatingText(FormatLocalText(" \\m%d", {paid}), 255, 221, 38, 255, at.x, at.y - 165);
    } else {
        AddFloatingText(GetText(kTextMoneyCap) ? GetText(kTextMoneyCap) : "", 255, 0, 0, 255, at.x, at.y - 165);
    }
    mOutcome = STourOutcome{};  // paid once, whatever happens to the window next
}

void CTourResultWindow::HandleEvent(SEventMessage* message) {
    if (message->GetId() != kCmdOk) return;
    // The first press only completes coins and points and zeroes the timer; the next Update then
    // falls into its last branch and shows the item.
    if (mTimer > 0) {
        MakeCoinsFinal();
        MakePointsFinal();
        mTimer = 0;
        return;
    }
    // A press that arrives once the window is closed must not reach Pay.
    if (IsClosed()) return;
    Pay();
    Close();
}
