/*
 * Holds what the hotel's buildings have in common: construction and upgrade timers, coin income,
 * tips, guest queues, drawing from sprite parts and the save record. Timers are stored as start
 * times and compared with the clock on demand, so they need no ticking. mClosedUntil has two
 * roles: while it lies in the future the building is closed, and once past it marks the time up to
 * which income has been credited. UpdateCommon drives income and the countdown bar, the world
 * interface supplies guests and paths, and loading takes two steps, Load and then
 * ResolveLoadedLinks.
 */
#include "world/base_building.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/clock.h"
#include "gamedata/building_defs.h"
#include "gamedata/byte_io.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "render/sprite_frame.h"
#include "sound/sound_manager.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFF;
// Colours are packed as alpha, blue, green, red from the highest byte down, so red has its FF in
// the lowest byte.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGold = 0xFF26DDFF;  // (255, 221, 38)
constexpr int32_t kTextMoneyCapReached = 581;
constexpr int32_t kTextTipReceived = 635;
constexpr int32_t kSpriteCoinsReady = 11;
constexpr int32_t kSpriteClosed = 63;
constexpr int32_t kSpriteTip = 78;
constexpr int32_t kSpriteConstructionSign = 140;
constexpr float kOverlayRise = 165;  // bar and floating texts stand this far above the cell point
constexpr uint8_t kLabelModeLevel = 1, kLabelModeAppeal = 2, kLabelModePrice = 3, kLabelModeNoBubbles = 4;
constexpr uint32_t kTutorialCoinsReadyStep = 4;

uint32_t Now() { return GetTimeSeconds(0); }

// Table rows give minutes: 5 becomes 300 seconds. Without a row the special missing-level duration
// is used.
uint32_t DurationOf(const SBuildingLevelRow* row) { return row ? row->minutes * 60u : kMissingLevelSeconds; }

uint32_t SecondsLeft(uint32_t start, uint32_t duration) {
    const uint32_t t = Now();
    // The first test keeps the unsigned subtraction from wrapping when the clock stands before the
    // start. With start 1000, duration 300 and a clock of 900, the result is 400. A start of 0
    // counts as long finished for ordinary durations.
    if (t >= start && t - start >= duration) return 0;
    return start + duration - t;
}

// Rounds up, so a single remaining second costs one diamond and zero seconds cost nothing.
uint32_t SkipCost(uint32_t secondsLeft) { return (secondsLeft + kSecondsPerSkipDiamond - 1) / kSecondsPerSkipDiamond; }

// These types count as constructed from the outset and can never be upgraded.
bool NeverBuilt(int32_t type) { return type == 3 || type == 36 || type == 37 || type == 277; }

bool PayDiamonds(uint32_t cost) {
    if (GetDiamonds() < cost) return false;
    // A zero cost succeeds without touching the diamond balance.
    return cost == 0 || AddDiamonds(-static_cast<int32_t>(cost));
}

void PlayRewardSound(bool playSound) {
    if (playSound) PlaySoundEffect(static_cast<uint32_t>(std::rand() % 4), 1.0f);
}

std::string Format(const char* format, long value) {
    // snprintf cuts at 32 bytes. Formats passed here must contain exactly one %ld.
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

float Cross(float ax, float ay, float bx, float by, float px, float py) {
    // The sign tells on which side of the line from a to b the point lies; zero means on the line.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool IsPointInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
    const float d1 = Cross(ax, ay, bx, by, px, py);
    const float d2 = Cross(bx, by, cx, cy, px, py);
    const float d3 = Cross(cx, cy, ax, ay, px, py);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // The point is inside unless it lies on different sides of two edges. This works for either
    // corner order, and a point on an edge counts as inside.
    return !(negative && positive);
}

// Bottom-centred on x, bottom at y - 150, bobbing with the shared pulse.
void DrawMarker(int32_t spriteId, float x, float y) {
    float w, h;
    GetSpriteFrameSize(spriteId, &w, &h);
    DrawSpriteFrame(spriteId, x - w / 2, y - 150 + 3 * GetPulse() - h, w, h, kWhite);
}

bool GuidePointsAt(int32_t type, uint8_t level) {
    // Guide levels count from 1 and building levels from 0, so level 2 here matches guide level 3.
    return GetGuideMode() == kGuideBuilding && GetGuideBuildingType() == type && GetGuideBuildingLevel() == level + 1;
}
}  // namespace

// ---- SVisitorQueue ----

void SVisitorQueue::Push(uint32_t guestId) {
    // Ids sit in the inline array until it is full and then move to mLonger, whose size is the
    // room available and not the number of ids in use. Each further overflow doubles that room.
    const uint32_t room = mLonger.empty() ? kInlineIds : static_cast<uint32_t>(mLonger.size());
    if (mCount == room) {
        // Must be read before the resize, after which mLonger is no longer empty and the inline
        // ids would not be copied.
        const bool wasInline = mLonger.empty();
        mLonger.resize(size_t{room} * 2);
        if (wasInline) std::copy(mInline, mInline + mCount, mLonger.begin());
    }
    Ids()[mCount++] = guestId;
    // The queues of one building share this total, so Push, Remove and Release must all keep it in
    // step.
    if (mTotal) ++*mTotal;
}

bool SVisitorQueue::Remove(uint32_t guestId) {
    uint32_t* ids = Ids();
    uint32_t* end = ids + mCount;
    uint32_t* at = std::find(ids, end, guestId);
    if (at == end) return false;
    // Closes the gap and keeps the waiting order: removing 7 from 5, 7, 9 leaves 5, 9.
    std::copy(at + 1, end, at);
    --mCount;
    if (mTotal) --*mTotal;
    return true;
}

uint32_t SVisitorQueue::GetAhead(uint32_t guestId) const {
    const uint32_t* ids = Ids();
    const uint32_t* end = ids + mCount;
    const uint32_t* at = std::find(ids, end, guestId);
    // Zero stands both for the head of the queue and for a guest who is not in it. In 5, 7, 9 the
    // guest ahead of 9 is 7.
    if (at == end || at == ids) return 0;
    return *(at - 1);
}

bool SVisitorQueue::CopyIds(uint32_t* out, uint32_t max) const {
    // All or nothing: if the ids do not fit, nothing is written.
    if (mCount > max) return false;
    std::copy(Ids(), Ids() + mCount, out);
    return true;
}

void SVisitorQueue::Restore(const uint32_t* savedIds, uint32_t n, uint32_t buildingId, int32_t side) {
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t guestId = 0;
        // The world turns a saved id into the id of a present guest. Guests it turns down are left
        // out, and the rest keep their order.
        if (GetBuildingWorld().RequeueSavedGuest(savedIds[i], buildingId, side, &guestId)) Push(guestId);
    }
}

void SVisitorQueue::Release() {
    // Take the ids first: dismissing a guest may call back into Remove.
    const std::vector<uint32_t> ids(Ids(), Ids() + mCount);
    if (mTotal) *mTotal -= mCount;
    // Emptied before the dismissals, so a Remove called from one of them finds nothing and cannot
    // lower the shared total a second time.
    mCount = 0;
    for (uint32_t id : ids) GetBuildingWorld().DismissQueuedGuest(id);
}

// ---- construction and destruction ----

CBaseBuildingObject::CBaseBuildingObject(int32_t type) : CMapObject(kMapObjectBuilding), mType(type) {
    // All four side queues count into the same member, which lets CountQueuedVisitors answer
    // without adding them up.
    for (SVisitorQueue& q : mSideQueues) q.Init(&mQueuedVisitors);
}

CBaseBuildingObject::~CBaseBuildingObject() { ReleaseVisitorQueues(); }

// ---- map-object operations ----

bool CBaseBuildingObject::IsPassable(int32_t, int32_t) { return false; }

bool CBaseBuildingObject::OccupiesGrid() { return true; }

void CBaseBuildingObject::Draw(int32_t, float dx, float dy) {
    DrawWithTint(IsFlipped(), kWhite, mWorldX + dx, mWorldY + dy);
}

void CBaseBuildingObject::DrawSecondPass() {
    for (uint32_t id : mStandingGuests) GetBuildingWorld().DrawGuestSecondPass(id);
}

void CBaseBuildingObject::DrawOverlay() { DrawOverlayAt(mWorldX, mWorldY); }

void CBaseBuildingObject::DrawAt(bool flipped, const float* colour, float x, float y) {
    const uint32_t tint = PackColor(colour);
    DrawWithTint(flipped, tint, x, y);
}

int32_t CBaseBuildingObject::GetDrawPartCount() { return 1; }

float CBaseBuildingObject::GetDepth(int32_t part) { return CMapObject::GetDepth(part); }

bool CBaseBuildingObject::HitTest(int32_t tileX, int32_t tileY, float worldX, float worldY) {
    return HitTestAt(tileX, tileY, worldX, worldY, mCellX, mCellY, mWorldX, mWorldY);
}

bool CBaseBuildingObject::HitTestAt(int32_t tx, int32_t ty, float wx, float wy, int32_t bx, int32_t by, float sx,
                                    float sy) {
    // Cells to be considered are the building's own and its neighbours at x + 1, y + 1 and both.
    // The building's own cell is a hit wherever the touch lies in it.
    if ((tx != bx && tx != bx + 1) || (ty != by && ty != by + 1)) return false;
    if (tx == bx && ty == by) return true;
    // Touches on the cells behind count where the building's picture stands: a 220-wide
    // box of 65 above the cell's bottom corner, and the roof triangle above it.
    const float base = sy - 55;
    if (wy > base) return false;
    if (wx < sx - 110 || wx > sx + 110) return false;
    if (base - wy <= 65) return true;
    // With sy = 300 the base is 245, the box reaches up to 180 and the roof peak stands at 125.
    return IsPointInTriangle(wx, wy, sx - 110, base - 65, sx + 110, base - 65, sx, base - 120);
}

bool CBaseBuildingObject::HitTestOverlay(float wx, float wy) {
    if (IsVisitMode()) return false;
    // Lists the states in which a marker or guide arrow can stand above the building; in any other
    // state a touch there belongs to something else.
    const bool armed = (mCoinsReady && mOpen) || mTipMarker || !mOpen || GuidePointsAt(mType, mLevel) ||
                       (GetTutorialStep() == 2 && mType == 5 && GetBuildingWorld().IsMainWindowOnTop());
    if (!armed) return false;
    float w, h;
    // The touch box has the size of the coin marker whichever marker is showing, and it moves with
    // the same pulse as DrawMarker. A change to the height there must be repeated here.
    GetSpriteFrameSize(kSpriteCoinsReady, &w, &h);
    const float bottom = mWorldY - 150 + 3 * GetPulse();
    return wx >= mWorldX - w / 2 && wx <= mWorldX + w / 2 && wy >= bottom - h && wy <= bottom;
}

void CBaseBuildingObject::SetSavable(bool savable) { mSavable = savable ? 1 : 0; }

bool CBaseBuildingObject::IsSavable() { return mSavable && !IsRemoved(); }

SMapRect CBaseBuildingObject::GetScreenBounds() {
    SMapRect r;
    bool first = true;
    // Takes the union of all parts, hidden ones included and without regard to flipping: parts
    // spanning 10 to 50 and 30 to 90 give 10 to 90.
    for (const SSpritePart* p : mParts) {
        const float left = std::trunc(mWorldX + p->dx), top = std::trunc(mWorldY + p->dy);
        const float right = left + p->width, bottom = top + p->height;
        if (first) {
            r = {left, top, right, bottom};
            first = false;
        } else {
            r.left = std::min(r.left, left);
            r.top = std::min(r.top, top);
            r.right = std::max(r.right, right);
            r.bottom = std::max(r.bottom, bottom);
        }
    }
    return r;
}

// ---- levels and prices ----

uint32_t CBaseBuildingObject::GetUpgradePrice() const {
    const SBuildingLevelRow* next = GetNextLevelRow();
    // The missing-level price is a marker for no further level; StartUpgrade refuses it.
    return next ? next->price : kMissingLevelPrice;
}

uint32_t CBaseBuildingObject::GetPrice() const {
    const SBuildingLevelRow* row = GetLevelRow();
    return row ? row->guestPrice + mPriceBonus : 0;
}

uint32_t CBaseBuildingObject::GetAppeal() const {
    const SBuildingLevelRow* row = GetLevelRow();
    return row ? row->appeal + mAppealBonus : 0;
}

int32_t CBaseBuildingObject::GetVisitValue() {
    const SBuildingLevelRow* row = GetLevelRow();
    const int32_t appeal = row ? row->appeal : 0;
    // Unlike GetAppeal, this adds the appeal of the neighbourhood and keeps the bonus even when
    // the level has no row.
    return appeal + mAppealBonus + GetNeighbourhoodBonus();
}

int32_t CBaseBuildingObject::GetNeighbourhoodBonus() {
    // Appeal decorations take no bonus from their own neighbours.
    if (IsAppealDecoration()) return 0;
    return GetBuildingWorld().GetNeighbourAppealBonus(mFloor, mCellX, mCellY);
}

uint32_t CBaseBuildingObject::GetCoinCapacity() const {
    const SBuildingLevelRow* row = GetLevelRow();
    // The fallback is 1 rather than 0, so a building without a row can still store a coin.
    if (!row) return 1;
    // A bonus on top of a large row must not wrap the 16-bit stored-coin counter.
    return std::min<uint32_t>(uint32_t(row->coinCapacity) + mCapacityBonus, 0xFFFF);
}

// ---- timers ----

bool CBaseBuildingObject::IsConstructed() const { return NeverBuilt(mType) || GetBuildSecondsLeft() == 0; }

bool CBaseBuildingObject::IsUpgradable() const {
    return !(NeverBuilt(mType) || mType == 4 || mType == 14 || mType == 15);
}

bool CBaseBuildingObject::IsUpgradeDone() const { return !IsUpgradable() || GetUpgradeSecondsLeft() == 0; }

// Construction takes its time from the row of level 0, whatever the current level.
uint32_t CBaseBuildingObject::GetBuildDuration() const { return DurationOf(GetBuildingLevelRow(mType, 0)); }

uint32_t CBaseBuildingObject::GetBuildSecondsLeft() const {
    return SecondsLeft(mConstructionStart, GetBuildDuration());
}

uint32_t CBaseBuildingObject::GetBuildSkipCost() const { return SkipCost(GetBuildSecondsLeft()); }

bool CBaseBuildingObject::StartConstruction() {
    const uint32_t now = Now();
    mConstructionStart = now;
    if (!GetBuildingLevelRow(mType, 0)) return false;
    const uint32_t d = GetBuildDuration();
    // Income cannot start before the construction is over, because the income clock is set to its
    // end.
    mClosedUntil = now + d;
    mCountdownBar.Update(static_cast<int32_t>(d), static_cast<int32_t>(d));
    return true;
}

bool CBaseBuildingObject::FinishConstruction(bool payDiamonds) {
    if (!GetBuildingLevelRow(mType, 0)) return false;
    if (payDiamonds && !PayDiamonds(GetBuildSkipCost())) return false;
    const uint32_t now = Now();
    // The start is moved back by the full duration so that no time is left: at 10000 with a
    // duration of 600 it becomes 9400. There is no separate finished flag to set.
    mConstructionStart = now - GetBuildDuration();
    mClosedUntil = now;
    return true;
}

bool CBaseBuildingObject::CancelConstruction() {
    const SBuildingLevelRow* row = GetBuildingLevelRow(mType, 0);
    // Checked when the cancel is carried out, not when it was offered: a construction that
    // finished while the confirmation was open is no longer refundable.
    if (!row || IsConstructed()) return false;
    // Half the price comes back, rounded down: 125 returns 62. Marking the building as removed
    // also makes IsSavable answer false.
    AddMoney(static_cast<int32_t>(row->price / 2));
    SetRemoved(true);
    return true;
}

// Reads the row of the current level. StartUpgrade has already raised the level by then, so this
// is the duration of the level being built.
uint32_t CBaseBuildingObject::GetUpgradeDuration() const { return DurationOf(GetLevelRow()); }

uint32_t CBaseBuildingObject::GetUpgradeSecondsLeft() const { return SecondsLeft(mUpgradeStart, GetUpgradeDuration()); }

uint32_t CBaseBuildingObject::GetUpgradeSkipCost() const { return SkipCost(GetUpgradeSecondsLeft()); }

bool CBaseBuildingObject::StartUpgrade() {
    if (!IsConstructed() || !IsUpgradable() || !IsUpgradeDone()) return false;
    const SBuildingLevelRow* next = GetNextLevelRow();
    // Everything that can refuse is checked before money is taken, and the level changes after the
    // payment has succeeded.
    if (!next || next->price == kMissingLevelPrice || GetMoney() < next->price) return false;
    if (!AddMoney(-static_cast<int32_t>(next->price))) return false;
    const uint32_t now = Now();
    mUpgradeStart = now;
    // Must come before the duration is read below, which would otherwise be that of the old level.
    ++mLevel;
    // A closure that already lasts longer than the upgrade is kept.
    mClosedUntil = std::max(mClosedUntil, now + GetUpgradeDuration());
    return true;
}

bool CBaseBuildingObject::FinishUpgradeNow() {
    if (!PayDiamonds(GetUpgradeSkipCost())) return false;
    const uint32_t now = Now();
    // The old values are needed for the comparison below, so they are read before the start is
    // moved. Start 1000, duration 600 and closure 1600 belong together; a closure until 5000 comes
    // from elsewhere.
    const uint32_t closed = mClosedUntil, start = mUpgradeStart, d = GetUpgradeDuration();
    mUpgradeStart = now - d;
    // Only a closure this upgrade set ends with it; a longer one pending stays.
    if (d == closed - start) mClosedUntil = now;
    return true;
}

bool CBaseBuildingObject::CancelUpgrade() {
    if (IsUpgradeDone() || mLevel == 0) return false;
    const SBuildingLevelRow* row = GetLevelRow();
    // While an upgrade runs, the current level's row is the one that was paid for, so half of its
    // price is returned.
    if (row) AddMoney(static_cast<int32_t>(row->price / 2));
    // Read before the level drops, because the duration depends on the level.
    const uint32_t closed = mClosedUntil, start = mUpgradeStart, d = GetUpgradeDuration();
    --mLevel;
    // With a start of 0 the timer reads as finished, so the building is usable again at its former
    // level.
    mUpgradeStart = 0;
    if (d == closed - start) mClosedUntil = Now();
    return true;
}

// Sets the clock to now even if a closure is pending, whereas CatchUpIncomeClock moves it forward
// but never back.
void CBaseBuildingObject::StartIncomeClock() { mClosedUntil = Now(); }

void CBaseBuildingObject::CatchUpIncomeClock() {
    const uint32_t now = Now();
    if (mClosedUntil < now) mClosedUntil = now;
}

bool CBaseBuildingObject::IsClosedLong() const { return mClosedUntil > Now() + kClosedLongSeconds; }

// ---- coins ----

void CBaseBuildingObject::AddStoredCoins(uint32_t n) {
    const uint32_t cap = GetCoinCapacity();
    // Summed in 64 bits, so a huge income is cut to the capacity instead of wrapping round.
    mStoredCoins = static_cast<uint16_t>(std::min<uint64_t>(uint64_t(mStoredCoins) + n, cap));
    // The coin marker appears from a tenth of the capacity: 50 coins of 500. Before that tutorial
    // step the coins are stored without it.
    if (GetTutorialStep() >= kTutorialCoinsReadyStep && mStoredCoins >= cap / 10) mCoinsReady = 1;
}

void CBaseBuildingObject::AccrueIncome() {
    const SBuildingLevelRow* row = GetLevelRow();
    const uint32_t now = Now();
    // While a closure lies ahead this returns early, which also keeps the unsigned difference
    // below from wrapping.
    if (mType == 3 || !row || now <= mClosedUntil) return;
    if (!mOpen) {
        mClosedUntil = now;  // time unreachable from the entrance earns nothing
        return;
    }
    // The clock moves only when at least one coin is credited, so slow incomes add up.
    const double coins = std::trunc(double(row->incomePerSecond) * double(now - mClosedUntil));
    if (coins < 1.0) return;
    // Converting a double beyond the 32-bit range is undefined in C++, so very large values are
    // capped first.
    AddStoredCoins(coins >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(coins));
    mClosedUntil = now;
}

void CBaseBuildingObject::AddFloatingText(const std::string& text, uint32_t colour) {
    IBuildingWorld& world = GetBuildingWorld();
    // The text is placed in world coordinates, so the height has to be adjusted for the building's
    // floor.
    world.AddFloatingText(text, colour, mWorldX, world.AdjustWorldYForFloor(mFloor, mWorldX, mWorldY) - kOverlayRise);
}

void CBaseBuildingObject::CollectCoins(bool playSound) {
    if (mStoredCoins == 0 || IsClosedLong()) return;
    const uint32_t cap = GetBuildingWorld().GetMoneyCap();
    const uint32_t money = GetMoney();
    if (money >= cap) {
        AddFloatingText(GetBuildingWorld().GetText(kTextMoneyCapReached), kRed);
        return;
    }
    // Takes no more than fits under the money cap. With 950 of 1000 and 80 stored, 50 are taken
    // and 30 remain in the building.
    const uint32_t take = std::min<uint32_t>(cap - money, mStoredCoins);
    // If the money cannot be added, the stored coins and the clock stay as they were.
    if (!AddMoney(static_cast<int32_t>(take))) return;
    PlayRewardSound(playSound);
    AddFloatingText(Format(" \\m%ld", take), kGold);
    mStoredCoins = static_cast<uint16_t>(mStoredCoins - take);
    // Income accrued up to now; a closure still running (an upgrade) is not cut short.
    mClosedUntil = std::max(mClosedUntil, Now());
    if (mStoredCoins == 0) {
        mCoinsReady = 0;
    } else {
        // After a partial collection the marker depends on the rest: 30 coins keep it at a
        // capacity of 200 but not at 500.
        mCoinsReady = (!GetLevelRow() || mStoredCoins >= GetCoinCapacity() / 10) ? 1 : 0;
    }
}

void CBaseBuildingObject::ReceiveTip(bool playSound) {
    // The tip is a flag, not a sum: a second tip before the first is collected does not raise the
    // payout.
    mTipMarker = 1;
    PlayRewardSound(playSound);
    AddFloatingText(GetBuildingWorld().GetText(kTextTipReceived), kWhite);
}

void CBaseBuildingObject::CollectTip(bool playSound) {
    if (!mTipMarker) return;
    // Cleared before paying out, so one tip is paid once.
    mTipMarker = 0;
    PlayRewardSound(playSound);
    AddFloatingText(Format(" \\m%ld", kTipCoins), kWhite);
    AddMoney(static_cast<int32_t>(kTipCoins));
}

// ---- update ----

bool CBaseBuildingObject::AdmitVisitor(CNPCObject*, float) {
    // The base version marks the building as busy and answers false whoever comes. UpdateCommon
    // clears the mark at a later check once no guest is at the cell.
    mBusy = 1;
    mBusyRecheck = kBusyRecheckSeconds;
    return false;
}

void CBaseBuildingObject::UpdateCommon(float dt) {
    mBusyRecheck -= dt;
    if (mBusyRecheck <= 0) {
        mBusyRecheck = kBusyRecheckSeconds;
        if (mBusy && !GetBuildingWorld().IsGuestAt(mFloor, mCellX, mCellY)) mBusy = 0;
    }
    if (mNoticeBubble) {
        mNoticeBubble->Update(dt);
        if (mNoticeBubble->GetTimeLeft() <= 0) mNoticeBubble.reset();
    }
    // An off-screen building skips the countdown bar and goes straight on to AccrueIncome, where
    // mClosedUntil still holds income back during a closure.
    if (!IsOffScreen()) {
        if (!IsConstructed()) {
            mCountdownBar.Update(int32_t(GetBuildDuration()), int32_t(GetBuildSecondsLeft()));
            return;
        }
        if (!IsUpgradeDone()) {
            mCountdownBar.Update(int32_t(GetUpgradeDuration()), int32_t(GetUpgradeSecondsLeft()));
            return;
        }
        if (IsClosedLong()) {
            const int32_t left = int32_t(mClosedUntil - Now());
            // The full length of a closure is not stored, so the remaining time is passed for both
            // values.
            mCountdownBar.Update(left, left);
            return;
        }
    }
    mCountdownBar.Hide();
    AccrueIncome();
}

// ---- display ----

void CBaseBuildingObject::ShowNotice(const std::string& text, bool red) {
    // The bubble is created on first need and reused for later texts until UpdateCommon finds its
    // time used up and drops it.
    if (!mNoticeBubble) mNoticeBubble = std::make_unique<CNoticeBubble>();
    mNoticeBubble->SetText(text, red);
}

void CBaseBuildingObject::UpdateLabel() {
    const uint8_t mode = GetLabelMode();
    std::string text;
    if (mode == kLabelModeLevel && !IsAppealDecoration()) {
        // Levels count from 0 inside, so a new building shows Lv.1.
        text = Format("Lv.%ld", long(mLevel) + 1);
    } else if (mode == kLabelModeAppeal) {
        text = Format("%ld\\a", long(GetAppeal()));
    } else if (mode == kLabelModePrice && !IsAppealDecoration()) {
        text = Format("%ld\\m", long(GetPrice()));
    } else {
        // Other modes, and level or price mode on an appeal decoration, remove the label.
        mLabel.reset();
        return;
    }
    if (!mLabel) {
        mLabel = std::make_unique<CBuildingLabel>(3, kAlignCentreMiddle);
        mLabel->SetEffect(1, 1, 1);
    }
    mLabel->SetText(text);
}

void CBaseBuildingObject::DrawWithTint(bool flipped, uint32_t tint, float x, float y) {
    // During construction or an upgrade the sign stands in for the parts and the standing guests.
    if (!IsConstructed() || (IsUpgradable() && !IsUpgradeDone())) {
        DrawConstructionSign(tint, x, y);
        return;
    }
    IBuildingWorld& world = GetBuildingWorld();
    // Four passes give the depth inside the building: back parts, guests behind, front parts,
    // guests in front. Within a pass the order of the list decides.
    for (const SSpritePart* p : mParts) {
        if ((p->flags & kPartVisible) && (p->flags & kPartBackLayer)) DrawPart(*p, flipped, tint, x, y);
    }
    for (uint32_t id : mStandingGuests) {
        if (!world.IsGuestDrawnInFront(id)) world.DrawGuest(id, GetGuestLift());
    }
    for (const SSpritePart* p : mParts) {
        if ((p->flags & kPartVisible) && !(p->flags & kPartBackLayer)) DrawPart(*p, flipped, tint, x, y);
    }
    for (uint32_t id : mStandingGuests) {
        if (world.IsGuestDrawnInFront(id)) world.DrawGuest(id, GetGuestLift());
    }
}

void CBaseBuildingObject::DrawPart(const SSpritePart& part, bool flipped, uint32_t tint, float x, float y) {
    if (!FindSpriteFrame(part.frameId)) return;
    const float tintAlpha = float(tint >> 24) / 255.0f;
    // The tint's alpha and the part's alpha multiply: 0x80 with a part alpha of 0.5 gives about
    // 0.25.
    const uint32_t alpha = PackColorChannel(tintAlpha * part.alpha);
    const uint32_t colour = (tint & 0x00FFFFFF) | alpha << 24;
    // Flipping mirrors the part about x by giving it a negative width. With x = 200, dx = -40 and
    // width 100, the normal span 160 to 260 becomes 240 down to 140.
    float px = flipped ? x - part.dx : x + part.dx;
    float w = flipped ? -part.width : part.width;
    if (part.flags & kPartMirrored) {
        // Mirrored once more inside the same rectangle.
        px += w;
        w = -w;
    }
    DrawSpriteUV(part.frameId, SSpriteUV{part.left, part.top, part.right, part.bottom}, px, y + part.dy, w, part.height,
                 colour);
}

void CBaseBuildingObject::DrawConstructionSign(uint32_t tint, float x, float y) {
    float w, h;
    GetSpriteFrameSize(kSpriteConstructionSign, &w, &h);
    DrawSpriteFrame(kSpriteConstructionSign, x - 118, y - 170, w, h, tint);
}

void CBaseBuildingObject::DrawOverlayAt(float x, float y) {
    IBuildingWorld& world = GetBuildingWorld();
    for (uint32_t id : mStandingGuests) world.DrawGuestOverlay(id);
    // The states are tested in order of importance and most return early, so a building under
    // construction shows neither a closed marker nor coins.
    if (!IsConstructed() || !IsUpgradeDone()) {
        mCountdownBar.Draw(x, y - kOverlayRise);
        if (mNoticeBubble) mNoticeBubble->Draw(x, y);
        return;
    }
    if (IsClosedLong()) {
        mCountdownBar.Draw(x, y - kOverlayRise);
        return;
    }
    if (!mOpen) {
        DrawMarker(kSpriteClosed, x, y);
        world.DrawHintLabel(x, y - 130);
        return;
    }
    if (world.IsMainWindowOnTop() && (GuidePointsAt(mType, mLevel) || (GetTutorialStep() == 2 && mType == 5))) {
        world.DrawGuideArrow(x, y - 150);
        return;
    }
    if (mTipMarker) DrawMarker(kSpriteTip, x, y);
    const uint8_t mode = GetLabelMode();
    // A waiting tip takes the place of the coin marker, since both are drawn at the same spot.
    if (!IsVisitMode() && mCoinsReady && mOpen && mode != kLabelModeNoBubbles && !mTipMarker) {
        DrawMarker(kSpriteCoinsReady, x, y);
    }
    if (mNoticeBubble) mNoticeBubble->Draw(x, y);
    if ((mode == kLabelModeLevel || mode == kLabelModeAppeal || mode == kLabelModePrice) && mLabel) {
        mLabel->Draw(x, y - 130);
    }
}

// ---- parts ----

bool CBaseBuildingObject::LoadGraphicsCommon() {
    // Item uses and extra values are cleared along with the parts, so a call after Load would
    // discard what the record brought.
    mParts.clear();
    mItemUses.clear();
    mExtraValues.clear();
    const SBuildingDef* def = GetBuildingDef(static_cast<uint32_t>(mType));
    if (!def) return false;
    SetFootprint(def->footprintWidth, def->footprintDepth);
    return true;
}

void CBaseBuildingObject::UnloadGraphicsCommon() {
    mNoticeBubble.reset();
    mLabel.reset();
    mParts.clear();
    std::vector<uint32_t> guests;
    // The list is swapped out first because dismissing a guest may lead back to DetachNPC, which
    // would change it during the loop.
    guests.swap(mStandingGuests);
    for (uint32_t id : guests) GetBuildingWorld().DismissStandingGuest(id);
}

bool CBaseBuildingObject::FillSpritePart(SSpritePart* part, int32_t frameId) {
    const SSpriteFrame* frame = FindSpriteFrame(frameId);
    // On failure the part is left unchanged. On success the frame, size and texture area are set;
    // offset, alpha and flags are up to the caller.
    if (!part || !frame) return false;
    const SSpriteUV uv = GetSpriteFrameUV(frameId);
    part->frameId = frameId;
    part->width = frame->width;
    part->height = frame->height;
    part->left = uv.left;
    part->top = uv.top;
    part->right = uv.right;
    part->bottom = uv.bottom;
    return true;
}

bool CBaseBuildingObject::AddPart(SSpritePart* part, int32_t frameId, bool visible, bool backLayer, float dx,
                                  float dy) {
    if (!FillSpritePart(part, frameId)) return false;
    part->dx = dx;
    part->dy = dy;
    part->alpha = 1;
    // Bits under kPartOwnerBits survive, while visibility and layer are set afresh.
    part->flags = static_cast<uint8_t>((part->flags & kPartOwnerBits) | (visible ? kPartVisible : 0) |
                                       (backLayer ? kPartBackLayer : 0));
    // The list stores the pointer and not a copy, so the part must stay alive until it is removed
    // or the list is cleared.
    mParts.push_back(part);
    return true;
}

bool CBaseBuildingObject::AddPartInset(SSpritePart* part, int32_t frameId, bool visible, bool backLayer, float dx,
                                       float dy) {
    // Moving by 2 and shrinking by 2 below leaves the right and bottom edges where the full frame
    // would have them.
    if (!AddPart(part, frameId, visible, backLayer, dx + 2, dy + 2)) return false;
    // One texel off every side, so neighbouring frames in the texture never bleed in.
    const float texelU = part->width > 0 ? (part->right - part->left) / part->width : 0;
    const float texelV = part->height > 0 ? (part->bottom - part->top) / part->height : 0;
    part->left += texelU;
    part->right -= texelU;
    part->top += texelV;
    part->bottom -= texelV;
    part->width = std::max(0.0f, part->width - 2);
    part->height = std::max(0.0f, part->height - 2);
    return true;
}

bool CBaseBuildingObject::RemovePart(SSpritePart* part) {
    // Looks for the pointer itself and not for equal contents. The part is taken off the list, not
    // deleted.
    auto it = std::find(mParts.begin(), mParts.end(), part);
    if (it == mParts.end()) return false;
    mParts.erase(it);
    return true;
}

bool CBaseBuildingObject::ReplacePart(SSpritePart* part, int32_t frameId, float dx, float dy, bool inset) {
    // Read before the part is filled again. A part with frame 0 has not been used yet and starts
    // in the back layer.
    const bool back = (part->flags & kPartBackLayer) != 0 || part->frameId == 0;
    // The part is added again at the end, so it is drawn last in its layer. If the new frame is
    // not found, it stays off the list.
    RemovePart(part);
    return inset ? AddPartInset(part, frameId, true, back, dx, dy) : AddPart(part, frameId, true, back, dx, dy);
}

// ---- items ----

uint16_t CBaseBuildingObject::GetItemUseCount(uint16_t item) const {
    for (const SItemUse& use : mItemUses) {
        if (use.item == item) return use.count;
    }
    return 0;
}

void CBaseBuildingObject::AddItemUseCount(uint16_t item, uint16_t n) {
    for (SItemUse& use : mItemUses) {
        if (use.item == item) {
            // Stops at 65535 instead of wrapping: 65530 plus 10 stays at 65535. The save record
            // has 16 bits for the count.
            use.count = static_cast<uint16_t>(std::min<uint32_t>(uint32_t(use.count) + n, 0xFFFF));
            return;
        }
    }
    mItemUses.push_back({item, n});
}

void CBaseBuildingObject::SetBonuses(uint16_t price, uint16_t appeal, uint16_t capacity) {
    mPriceBonus = price;
    mAppealBonus = appeal;
    mCapacityBonus = capacity;
}

// ---- guests ----

bool CBaseBuildingObject::FindPathTo(int32_t x, int32_t y, std::vector<SGridCell>* path) {
    // The path runs from the given cell to the building, not the other way round.
    return GetBuildingWorld().FindPath(mFloor, SGridCell{x, y}, SGridCell{mCellX, mCellY}, path);
}

int32_t CBaseBuildingObject::ChooseSide(int32_t x, int32_t y) {
    int32_t side, sx, sy;
    // The side depends on x unless both share the same x. For a building at (5, 5), a guest at (8,
    // 2) gets side 1 with the spot (6, 5), and one at (5, 9) gets side 0 with (5, 6).
    if (x == mCellX) {
        side = mCellY < y ? 0 : 3;
        sx = mCellX;
        sy = mCellY < y ? mCellY + 1 : mCellY - 1;
    } else {
        side = mCellX < x ? 1 : 2;
        sx = mCellX < x ? mCellX + 1 : mCellX - 1;
        sy = mCellY;
    }
    mSideQueues[side].spotX = sx;
    mSideQueues[side].spotY = sy;
    return side;
}

// Any number is folded into 0 to 3, negative ones included: -1 gives 3 and 5 gives 1.
SVisitorQueue& CBaseBuildingObject::GetSideQueue(int32_t side) { return mSideQueues[((side % 4) + 4) % 4]; }

uint32_t CBaseBuildingObject::CountQueuedVisitors() const { return mQueuedVisitors; }

void CBaseBuildingObject::ReleaseVisitorQueues() {
    for (SVisitorQueue& q : mSideQueues) q.Release();
}

bool CBaseBuildingObject::AttachNPC(uint32_t guestId) {
    // A guest stands here at most once; otherwise it would be drawn twice and remain after a
    // single detach.
    if (std::find(mStandingGuests.begin(), mStandingGuests.end(), guestId) != mStandingGuests.end()) return false;
    mStandingGuests.push_back(guestId);
    return true;
}

bool CBaseBuildingObject::DetachNPC(uint32_t guestId) {
    auto it = std::find(mStandingGuests.begin(), mStandingGuests.end(), guestId);
    if (it == mStandingGuests.end()) return false;
    mStandingGuests.erase(it);
    return true;
}

// ---- save record ----

uint32_t CBaseBuildingObject::GetBaseSaveSize() const {
    // Four bytes for each queued guest and item, eight for each extra value: 3 guests, 2 items and
    // 1 extra value add 28 bytes to the fixed part.
    return GetPositionRecordSize() + kBuildingRecordSize +
           4 * (CountQueuedVisitors() + static_cast<uint32_t>(mItemUses.size())) +
           8 * static_cast<uint32_t>(mExtraValues.size());
}

uint32_t CBaseBuildingObject::GetSaveSize() { return GetBaseSaveSize(); }

// The base writes exactly its own record; a class with data of its own writes that around
// this call and reports the sum in GetSaveSize.
bool CBaseBuildingObject::Save(uint8_t* out, uint32_t size) {
    // The size must match exactly, whereas SaveInto accepts any room that is large enough and
    // reports the size even when it fails.
    return size == GetBaseSaveSize() && WriteBaseRecord(out, size);
}

bool CBaseBuildingObject::SaveInto(uint8_t* out, size_t room, uint32_t* size) {
    *size = GetBaseSaveSize();
    return *size <= room && WriteBaseRecord(out, *size);
}

bool CBaseBuildingObject::WriteBaseRecord(uint8_t* out, uint32_t baseSize) {
    // The counts are single bytes in the record; more entries could not be read back.
    if (!out || mItemUses.size() > 255 || mExtraValues.size() > 255) return false;
    if (!SavePosition(out, GetPositionRecordSize())) return false;
    // `baseSize` is this record's exact size and the callers checked it against their room,
    // so the fields go in unchecked.
    CRecordWriter w(out + GetPositionRecordSize());
    // The order and width of the fields from here on must match Load; a change on one side makes
    // the other misread everything after it.
    w.U32(kBuildingRecordVersion);
    w.U16(mPriceBonus);
    w.U16(mAppealBonus);
    w.U16(mCapacityBonus);
    w.U8(0);
    w.U8(static_cast<uint8_t>(mItemUses.size()));
    w.U8(static_cast<uint8_t>(mExtraValues.size()));
    w.U8(mBusy);
    w.Zeros(2);
    w.F32(mBusyRecheck);
    w.U32(mConstructionStart);
    w.U32(mClosedUntil);
    w.U16(mStoredCoins);
    w.U8(mLevel);
    w.U8(0);
    w.U32(mUpgradeStart);
    w.U32(GetOccupantId());
    if (mQueuedVisitors == 0) {
        // Stands for four queue counts of zero, so Load reads both cases alike.
        w.Zeros(16);
    } else {
        for (const SVisitorQueue& q : mSideQueues) w.U32(q.Count());
    }
    w.Zeros(16);
    // The count goes in the upper 16 bits and the item in the lower: item 7 used 3 times is
    // 0x00030007.
    for (const SItemUse& use : mItemUses) w.U32(uint32_t(use.count) << 16 | use.item);
    for (uint64_t v : mExtraValues) w.U64(v);
    if (mQueuedVisitors != 0) {
        for (const SVisitorQueue& q : mSideQueues) q.ForEachId([&w](uint32_t id) { w.U32(id); });
    }
    // Confirms that the written fields and GetBaseSaveSize agree; a field added to one but not the
    // other fails here.
    return w.Position() == out + baseSize;
}

bool CBaseBuildingObject::Load(const uint8_t* record, uint32_t size) {
    if (!record || size < GetPositionRecordSize() || !LoadPosition(record, GetPositionRecordSize())) return false;
    CByteReader r(record + GetPositionRecordSize(), size - GetPositionRecordSize());
    if (r.U32() != kBuildingRecordVersion) return false;
    // Values are read into locals first, so a record cut short leaves these members as they were;
    // the position has already been loaded by then.
    const uint16_t priceBonus = r.U16(), appealBonus = r.U16(), capacityBonus = r.U16();
    r.Skip(1);
    const uint8_t itemCount = r.U8(), extraCount = r.U8(), busy = r.U8();
    r.Skip(2);
    const float busyRecheck = r.F32();
    const uint32_t constructionStart = r.U32(), closedUntil = r.U32();
    const uint16_t storedCoins = r.U16();
    const uint8_t level = r.U8();
    r.Skip(1);
    const uint32_t upgradeStart = r.U32(), occupant = r.U32();
    uint32_t queued[4];
    uint64_t queuedTotal = 0;
    // The total has 64 bits, so four large counts cannot wrap to a small sum and slip past the
    // length check.
    for (uint32_t& n : queued) queuedTotal += (n = r.U32());
    r.Skip(16);
    // Every count must fit the bytes that follow before anything is taken over.
    if (!r.Ok() || r.Remaining() < 4ull * itemCount + 8ull * extraCount + 4ull * queuedTotal) return false;

    mPriceBonus = priceBonus;
    mAppealBonus = appealBonus;
    mCapacityBonus = capacityBonus;
    mBusy = busy;
    mBusyRecheck = busyRecheck;
    mConstructionStart = constructionStart;
    mClosedUntil = closedUntil;
    mLevel = level;
    mStoredCoins = storedCoins;
    mUpgradeStart = upgradeStart;
    // The occupant is taken over by guest rooms alone, and 0 means that nobody lives there.
    if (IsGuestRoom() && occupant != 0) SetOccupantId(occupant);
    mItemUses.clear();
    for (uint8_t i = 0; i < itemCount; ++i) {
        const uint32_t v = r.U32();
        mItemUses.push_back({static_cast<uint16_t>(v & 0xFFFF), static_cast<uint16_t>(v >> 16)});
    }
    mExtraValues.clear();
    for (uint8_t i = 0; i < extraCount; ++i) mExtraValues.push_back(r.U64());
    for (int32_t side = 0; side < 4; ++side) {
        mLoadedQueueIds[side].clear();
        // These are still ids from the save. They wait here until ResolveLoadedLinks has the world
        // match them to guests.
        for (uint32_t i = 0; i < queued[side]; ++i) mLoadedQueueIds[side].push_back(r.U32());
    }
    return true;
}

void CBaseBuildingObject::ResolveLoadedLinks() {
    for (int32_t side = 0; side < 4; ++side) {
        std::vector<uint32_t> ids;
        // Swapping empties the loaded list, so a second call does not queue the same guests again.
        ids.swap(mLoadedQueueIds[side]);
        mSideQueues[side].Restore(ids.data(), static_cast<uint32_t>(ids.size()), GetId(), side);
    }
    // The marker is not part of the record and is worked out again here. The test for zero matters
    // when the capacity is below 10, since a tenth is then 0.
    if (GetTutorialStep() >= kTutorialCoinsReadyStep && !IsClosedLong() && mStoredCoins != 0 &&
        mStoredCoins >= GetCoinCapacity() / 10) {
        mCoinsReady = 1;
    }
}

CBaseBuildingObject* GetBuildingById(uint32_t id) {
    CMapObject* object = CMapObject::FindById(id);
    // The cast below relies on this check: other map objects share the same id space and yield
    // null.
    if (!object || object->GetKind() != kMapObjectBuilding) return nullptr;
    return static_cast<CBaseBuildingObject*>(object);
}
