// Quest flags, milestones, investments and building goals of the player.
#include "gamedata/progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/event_message.h"
#include "gamedata/byte_io.h"
#include "gamedata/goal_lists.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"

namespace {
// Keeps the player's quest flags, level rewards, investments and building notices in gProgress and
// works out from them, often with the hotel level of the installed world, whether a row is locked,
// open, running, ready or claimed. Claim and buy functions change only this record, not money or
// diamonds. UpdateInvestments drives the timers, and the badge counts are computed afresh on each
// call. Sections are parsed and checked in a separate record before they replace the live one, and
// a visited player's progress is held apart in gVisitProgress.
constexpr uint32_t kWrittenVersion = 3;
constexpr size_t kHeadBytes = 56;
constexpr size_t kNoticeBytes = 8;
constexpr size_t kInvestmentBytes = 16;     // version 3
// Both layouts begin with the same 9 bytes of id, timer and claimed flag; only the padding
// differs, 7 bytes here against 3 in the older form.
constexpr size_t kOldInvestmentBytes = 12;  // versions 1 and 2
constexpr int kMaxNoticeLevel = 9;
constexpr int kCollectAllLevel = 13;        // offered above this hotel level
constexpr int kCollectAllFloorsLevel = 15;  // offered from this hotel level
constexpr int kMoneyBuilderLevel = 19;
constexpr int kTutorialBadgeStep = 7;  // badges stay 0 before this tutorial step
constexpr int kUnlockToastText = 587;
constexpr int kFinishedToastText = 727;

SProgressRecord gProgress;
// Null until a visit record is loaded or committed, and again after ClearVisitProgress.
std::unique_ptr<SProgressRecord> gVisitProgress;

struct SGuide {
    int mode = kGuideNone;
    int type = 0;
    int level = 0;
};
// The guide is not part of the save section, so it does not survive a restart.
SGuide gGuide;

uint32_t Now() { return GetTimeSeconds(0); }

// The message carries no details of the change, so a receiver has to query the state it shows.
void AnnounceProgressChanged() {
    const SEventMessage message(kMsgProgressChanged, 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelRefresh, &message, 0.0f);
}
int HotelLevel() { return GetPlayerWorld().GetHotelLevel(); }

// The pointer leads into the vector and is valid only until an entry is added or the record is
// replaced. Ids are unique because UnlockInvestment and ReadProgressSection both refuse
// duplicates.
SInvestment* FindInvestment(int id) {
    for (SInvestment& entry : gProgress.investments) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// The type fills the high 16 bits and the level the low 16: type 3 at level 2 gives 196610.
// Callers check both ranges first, since a negative or larger value would spill into the other
// half.
uint32_t NoticeKey(int type, int level) { return static_cast<uint32_t>(type) << 16 | static_cast<uint32_t>(level); }

SBuildingNotice* FindNotice(uint32_t key) {
    for (SBuildingNotice& notice : gProgress.notices) {
        if (notice.key == key) return &notice;
    }
    return nullptr;
}

// Replaces the first "%s" of a text by a value without treating the text as a format.
std::string InsertName(const char* text, const char* name) {
    std::string result(text ? text : "");
    const size_t at = result.find("%s");
    // A text without the placeholder is returned unchanged, and a percent sign inside the name has
    // no effect.
    if (at != std::string::npos) result.replace(at, 2, name ? name : "");
    return result;
}

// Per building type, what the notices say about it; one pass over the notices.
struct SNoticeSummary {
    bool any = false;
    bool ready = false;
    // Set by a notice for level 9, whether or not it has been seen.
    bool topLevel = false;
};

std::array<SNoticeSummary, kGoalListEnd> SummarizeNotices() {
    std::array<SNoticeSummary, kGoalListEnd> summary{};
    for (const SBuildingNotice& notice : gProgress.notices) {
        const uint32_t type = notice.key >> 16;
        // The key may come from a file, so a type past the table is skipped before it is used as
        // an index.
        if (type >= static_cast<uint32_t>(kGoalListEnd)) continue;
        SNoticeSummary& s = summary[type];
        s.any = true;
        if (notice.state == kQuestReady) s.ready = true;
        if ((notice.key & 0xFFFF) == static_cast<uint32_t>(kMaxNoticeLevel)) s.topLevel = true;
    }
    return summary;
}

bool GoalUnlockedAtHotelLevel(int type, int hotelLevel) {
    int required = 0;
    // A type without a level 0 row counts as locked, and the required level is compared only when
    // the lookup has filled it in.
    return GetPlayerWorld().FindLevelRow(type, 0, &required) && required <= hotelLevel;
}

// An investment entry read from a file: an id outside the table or a timer that could
// never finish would leave a row that the window cannot name or the update never ends.
bool SanitizeInvestment(SInvestment& entry) {
    if (entry.id < 0 || entry.id >= kInvestmentCount) return false;
    // The value -1 marks an investment not yet started. Other negative values and NaN return to
    // that state, so -0.5 becomes startable again; NaN needs its own test because every ordered
    // comparison with it is false.
    if (std::isnan(entry.timer) || (entry.timer < 0.0f && entry.timer != -1.0f)) entry.timer = -1.0f;
    // The cap also keeps GetInvestmentProgress from going below 0.
    if (entry.timer > kInvestmentSeconds) entry.timer = kInvestmentSeconds;
    entry.claimed = entry.claimed ? 1 : 0;
    return true;
}
}  // namespace

// --- one-shot quests and offers ---

bool IsWelcomeRewardClaimed() { return gProgress.welcomeClaimed != 0; }
void ClaimWelcomeReward() { gProgress.welcomeClaimed = 1; }

bool IsSecureAccountQuestReady() { return !gProgress.secureAccountClaimed && GetPlayerWorld().IsAccountSecured(); }
bool ClaimSecureAccountQuest() {
    if (!IsSecureAccountQuestReady()) return false;
    gProgress.secureAccountClaimed = 1;
    return true;
}

bool IsNotificationQuestReady() {
    // Both the system permission and the game's own option must be on; switching either off
    // withdraws the quest until it is claimed.
    return !gProgress.notificationClaimed && GetPlayerWorld().IsNotificationAuthorized() && IsNotificationOn();
}
bool ClaimNotificationQuest() {
    if (!IsNotificationQuestReady()) return false;
    gProgress.notificationClaimed = 1;
    return true;
}

uint8_t GetRateQuestState() { return gProgress.rateQuestState; }
void SetRateQuestReady() {
    // The state moves only from claimable to ready, so a repeated call, or one after the reward
    // was claimed, changes nothing and sends no message.
    if (gProgress.rateQuestState != kQuestClaimable) return;
    gProgress.rateQuestState = kQuestReady;
    AnnounceProgressChanged();
}
bool ClaimRateQuest() {
    if (gProgress.rateQuestState != kQuestReady) return false;
    gProgress.rateQuestState = kQuestClaimed;
    return true;
}

// Quest row kinds: 0 store review, 2 secured account, 3 notifications, 6 building level
// goal, 7 new building.
uint32_t GetQuestReward(int kind, int level) {
    switch (kind) {
        case 0:
            return 3;
        case 2:
            return 1;
        case 3:
            return 3;
        case 6:
            // The reward grows with the level: level 0 gives 1 and level 9 gives 10.
            return level >= 0 ? static_cast<uint32_t>(level) + 1 : 0;
        case 7:
            return 1;
        default:
            return 0;
    }
}

// The comparison is strict, so the offer first appears at hotel level 14.
bool IsCollectAllOffered() { return HotelLevel() > kCollectAllLevel && !gProgress.collectAll; }
bool HasCollectAll() { return gProgress.collectAll != 0; }
bool BuyCollectAll() {
    if (gProgress.collectAll) return false;
    gProgress.collectAll = 1;
    return true;
}

bool IsCollectAllFloorsOffered() {
    // This is an extension of collect-all and is offered only to players who already own that.
    return gProgress.collectAll && !gProgress.collectAllFloors && HotelLevel() >= kCollectAllFloorsLevel;
}
bool HasCollectAllFloors() { return gProgress.collectAllFloors != 0; }
bool BuyCollectAllFloors() {
    if (gProgress.collectAllFloors) return false;
    gProgress.collectAllFloors = 1;
    return true;
}

bool IsMoneyBuilderOffered() { return HotelLevel() >= kMoneyBuilderLevel && GetMoneyBuilderCount() == 0; }

bool IsPhotoBonusReady() {
    const uint32_t now = Now();
    // This test must come before the unsigned subtraction: with a stored time of 1000 and a clock
    // at 900 the difference would wrap to 4294967196 and look like a long wait. Even a plain query
    // can therefore change the record.
    if (now < gProgress.lastPhotoTime) {
        // The clock was set back: count the interval from the moment that was noticed.
        gProgress.lastPhotoTime = now;
        return false;
    }
    return now - gProgress.lastPhotoTime > kPhotoBonusIntervalSeconds;
}

bool ClaimPhotoBonus() {
    if (!IsPhotoBonusReady()) return false;
    gProgress.lastPhotoTime = Now();
    return true;
}

// Milestone j needs hotel level + 1 >= 5 j and every earlier milestone claimed.
int GetLevelRewardState(int milestone) {
    if (milestone <= 0) return kQuestClaimed;
    if (milestone > kLevelRewardCount) return kQuestLocked;
    // Milestones start at 1 and use the bit of the same number, so bit 0 stays out of the check.
    // Milestone 3 needs bits 1 and 2 set and a hotel level of at least 14, as 14 + 1 reaches 15.
    for (int j = 1; j < milestone; ++j) {
        if (!(gProgress.levelRewardMask & (1u << j))) return kQuestLocked;
    }
    // Tested before the hotel level, so a claimed reward stays claimed whatever the level is now.
    if (gProgress.levelRewardMask & (1u << milestone)) return kQuestClaimed;
    return HotelLevel() + 1 < 5 * milestone ? kQuestLocked : kQuestClaimable;
}

void ClaimLevelReward(int milestone) {
    if (milestone < 1 || milestone > kLevelRewardCount) return;
    // The mask has 16 bits, so milestone numbers must not exceed 15. Only the range is checked
    // here; GetLevelRewardState tells whether the milestone is due.
    gProgress.levelRewardMask = static_cast<uint16_t>(gProgress.levelRewardMask | 1u << milestone);
    AnnounceProgressChanged();
}

// --- investments ---

void UnlockInvestment(int id) {
    if (id < 0 || id >= kInvestmentCount || FindInvestment(id)) return;
    // A new entry starts at -1, unlocked but not running, until StartInvestment sets the timer.
    gProgress.investments.push_back(SInvestment{id, -1.0f, 0});
    AnnounceProgressChanged();
    IPlayerWorld& world = GetPlayerWorld();
    world.ShowToast(world.GetText(kUnlockToastText));
}

int GetInvestmentState(int id) {
    const SInvestment* entry = FindInvestment(id);
    if (!entry) return kQuestLocked;
    // The claimed flag is tested first because a claimed entry keeps its timer at 0 and would
    // otherwise still read as ready.
    if (entry->claimed) return kQuestClaimed;
    // Exact comparison works because -1 and 0 are assigned as such and not approached by
    // arithmetic.
    if (entry->timer == -1.0f) return kQuestClaimable;
    if (entry->timer == 0.0f) return kQuestReady;
    return kQuestRunning;
}

float GetInvestmentProgress(int id) {
    const SInvestment* entry = FindInvestment(id);
    if (!entry) return 0.0f;
    if (entry->claimed) return 1.0f;
    // Without this case the marker -1 would enter the formula and give a progress above 1.
    if (entry->timer == -1.0f) return 0.0f;
    return 1.0f - entry->timer / kInvestmentSeconds;
}

bool StartInvestment(int id) {
    if (GetInvestmentState(id) != kQuestClaimable) return false;
    // The claimable state implies that the entry exists, so the lookup cannot return null here.
    FindInvestment(id)->timer = kInvestmentSeconds;
    AnnounceProgressChanged();
    return true;
}

bool ClaimInvestment(int id) {
    if (GetInvestmentState(id) != kQuestReady) return false;
    FindInvestment(id)->claimed = 1;
    return true;
}

void UpdateInvestments(float dt) {
    for (SInvestment& entry : gProgress.investments) {
        // Skips entries that are claimed, not started (-1) or already finished (0), so each run
        // announces its end once. The calls inside this loop must not add an investment, since
        // that could move the vector being walked.
        if (entry.claimed || !(entry.timer > 0.0f)) continue;
        entry.timer -= dt;
        // A timer that lands exactly on 0 has finished too: it must still announce itself.
        if (entry.timer <= 0.0f) {
            // The overshoot is cut to exactly 0: a rest of -0.02 would read as running in
            // GetInvestmentState, yet this loop would pass it by from then on.
            entry.timer = 0.0f;
            IPlayerWorld& world = GetPlayerWorld();
            const std::string text = InsertName(world.GetText(kFinishedToastText), world.GetInvestmentName(entry.id));
            world.ShowToast(text.c_str());
            AnnounceProgressChanged();
        }
    }
}

// --- building goals ---

void NoteNewBuilding(int type) {
    // Types on neither goal list get no notice, so building them leaves the badges unchanged.
    if (IsUpgradeGoalType(type) || IsNewBuildingGoalType(type)) AddBuildingNotice(type, 0);
}

void AddBuildingNotice(int type, int level) {
    // The limits keep type and level within their halves of the key.
    if (type < 0 || type >= 0xFFFF || level < 0 || level > kMaxNoticeLevel) return;
    if (!GetPlayerWorld().FindLevelRow(type, level, nullptr)) return;
    const uint32_t key = NoticeKey(type, level);
    // A notice that has been seen stays in the list, so the same type and level cannot become
    // ready a second time.
    if (FindNotice(key)) return;
    gProgress.notices.push_back(SBuildingNotice{key, kQuestReady});
    AnnounceProgressChanged();
}

int GetBuildingNoticeState(int type, int level) {
    int required = 0;
    if (type < 0 || type >= 0xFFFF || level < 0 || level > kMaxNoticeLevel ||
        !GetPlayerWorld().FindLevelRow(type, level, &required)) {
        return kQuestLocked;
    }
    // An existing notice decides the state before the hotel level is looked at, so a building that
    // was already reported does not fall back to locked.
    if (const SBuildingNotice* notice = FindNotice(NoticeKey(type, level))) return static_cast<int>(notice->state);
    return HotelLevel() < required ? kQuestLocked : kQuestClaimable;
}

bool MarkBuildingNoticeSeen(int type, int level) {
    if (type < 0 || type >= 0xFFFF || level < 0 || level > kMaxNoticeLevel) return false;
    SBuildingNotice* notice = FindNotice(NoticeKey(type, level));
    // Only a ready notice passes, so the function returns true once per notice and a caller can
    // tie a reward to that result.
    if (!notice || notice->state != kQuestReady) return false;
    notice->state = kQuestClaimed;
    return true;
}

bool MarkBuildingUnlockSeen(int type) { return MarkBuildingNoticeSeen(type, 0); }
int GetBuildingUnlockState(int type) { return GetBuildingNoticeState(type, 0); }

// --- badges ---

int CountClaimableQuests() {
    if (GetTutorialStep() < kTutorialBadgeStep) return 0;
    int count = 0;
    if (!gProgress.welcomeClaimed) ++count;
    if (gProgress.rateQuestState == kQuestReady) ++count;
    for (int id = 0; id < kInvestmentCount; ++id) {
        if (GetInvestmentState(id) == kQuestReady) ++count;
    }
    const auto summary = SummarizeNotices();
    // Both lists end with kGoalListEnd, which is also the size of the summary, so the types before
    // it must be smaller to be valid indexes.
    for (const int16_t* list : {kNewBuildingGoalTypes, kUpgradeGoalTypes}) {
        for (const int16_t* t = list; *t != kGoalListEnd; ++t) {
            // A type adds one to the badge however many of its levels have a ready notice.
            if (summary[*t].ready) ++count;
        }
    }
    return count;
}

int CountOpenQuests() {
    if (GetTutorialStep() < kTutorialBadgeStep) return 0;
    const int hotelLevel = HotelLevel();
    int count = IsMoneyBuilderOffered() ? 1 : 0;
    if (hotelLevel > kCollectAllLevel && !gProgress.collectAll) ++count;
    if (gProgress.rateQuestState == kQuestClaimable) ++count;
    for (int id = 0; id < kInvestmentCount; ++id) {
        const int state = GetInvestmentState(id);
        if (state == kQuestClaimable || state == kQuestRunning) ++count;
    }
    const auto summary = SummarizeNotices();
    for (const int16_t* t = kUpgradeGoalTypes; *t != kGoalListEnd; ++t) {
        // An upgrade goal stays open until its level 9 notice exists. While a notice is ready the
        // goal is left out here, because CountClaimableQuests counts it.
        if (GoalUnlockedAtHotelLevel(*t, hotelLevel) && !summary[*t].topLevel && !summary[*t].ready) ++count;
    }
    for (const int16_t* t = kNewBuildingGoalTypes; *t != kGoalListEnd; ++t) {
        // Any notice of the type, seen or not, means that the building has been built once and the
        // goal is over.
        if (GoalUnlockedAtHotelLevel(*t, hotelLevel) && !summary[*t].any) ++count;
    }
    return count;
}

// --- guide pointer ---

void SetGuide(int mode, int type, int level) { gGuide = SGuide{mode, type, level}; }
void ClearGuide() { gGuide = SGuide{}; }
int GetGuideMode() { return gGuide.mode; }
int GetGuideBuildingType() { return gGuide.type; }
int GetGuideBuildingLevel() { return gGuide.level; }

// --- save section ---
// Head (56 bytes): version, reserved u8, store-review state, collect-all, all floors,
// notice count N, investment count M, last photo time, level-reward mask (u16), welcome,
// secure-account and notification flags, 23 reserved bytes, reserved u64; then N notices
// of 8 bytes and M investments of 16 bytes (12 before version 3).

const SProgressRecord& GetProgress() { return gProgress; }

void ResetProgress() {
    gProgress = SProgressRecord{};
    // The version in memory does not affect saving, as SaveProgress writes kWrittenVersion in any
    // case.
    gProgress.version = 0;
}

size_t GetProgressSaveSize() {
    // Two notices and one investment give 56 + 16 + 16 = 88 bytes. This has to match what
    // SaveProgress writes.
    return kHeadBytes + kNoticeBytes * gProgress.notices.size() + kInvestmentBytes * gProgress.investments.size();
}

bool SaveProgress(uint8_t* destination, size_t size) {
    const SProgressRecord& p = gProgress;
    // Checked before the first write, so a buffer that is too small is left untouched.
    if (size < GetProgressSaveSize()) return false;
    CByteWriter w(destination, size);
    w.U32(kWrittenVersion);
    w.U8(p.reserved4);
    w.U8(p.rateQuestState);
    w.U8(p.collectAll);
    w.U8(p.collectAllFloors);
    w.U32(static_cast<uint32_t>(p.notices.size()));
    w.U32(static_cast<uint32_t>(p.investments.size()));
    w.U32(p.lastPhotoTime);
    w.U16(p.levelRewardMask);
    w.U8(p.welcomeClaimed);
    w.U8(p.secureAccountClaimed);
    w.U8(p.notificationClaimed);
    w.Bytes(p.reserved25, sizeof p.reserved25);
    w.U64(p.reserved48);
    for (const SBuildingNotice& notice : p.notices) {
        w.U32(notice.key);
        w.U32(notice.state);
    }
    for (const SInvestment& entry : p.investments) {
        w.I32(entry.id);
        w.F32(entry.timer);
        w.U8(entry.claimed);
        // Pads the 9 bytes of data to the 16 bytes of kInvestmentBytes.
        w.Zeros(7);
    }
    return w.Ok();
}

bool ReadProgressSection(const uint8_t* section, size_t size, SProgressRecord* out) {
    if (!out) return false;
    SProgressRecord p;
    CByteReader r(section, size);
    p.version = r.U32();
    p.reserved4 = r.U8();
    p.rateQuestState = r.U8();
    p.collectAll = r.U8();
    p.collectAllFloors = r.U8();
    const uint32_t noticeCount = r.U32();
    const uint32_t investmentCount = r.U32();
    p.lastPhotoTime = r.U32();
    p.levelRewardMask = r.U16();
    p.welcomeClaimed = r.U8();
    p.secureAccountClaimed = r.U8();
    p.notificationClaimed = r.U8();
    r.Bytes(p.reserved25, sizeof p.reserved25);
    p.reserved48 = r.U64();
    // The head must be complete before its version and counts are used.
    if (!r.Ok()) return false;
    if (p.version == 1) {
        // Version 1 had no welcome or secure-account flags and nothing from offset 28 on.
        p.welcomeClaimed = 0;
        p.secureAccountClaimed = 0;
        // The array begins at offset 25 of the section, so its fourth byte is offset 28.
        std::fill(p.reserved25 + 3, p.reserved25 + sizeof p.reserved25, 0);
        p.reserved48 = 0;
    }
    const size_t investmentBytes = p.version >= kWrittenVersion ? kInvestmentBytes : kOldInvestmentBytes;
    // The counts come from the file: refuse them before reserving anything for them.
    if (noticeCount > r.Remaining() / kNoticeBytes) return false;
    // Dividing what remains avoids overflow from a huge count, and the check before it ensures
    // that the subtraction cannot wrap. With 100 bytes left and 5 notices, 60 bytes remain, room
    // for 3 investments of 16 bytes; a count of 4 is refused.
    if (investmentCount > (r.Remaining() - noticeCount * kNoticeBytes) / investmentBytes) return false;
    p.notices.reserve(noticeCount);
    for (uint32_t i = 0; i < noticeCount; ++i) {
        SBuildingNotice notice;
        notice.key = r.U32();
        notice.state = r.U32();
        p.notices.push_back(notice);
    }
    for (uint32_t i = 0; i < investmentCount; ++i) {
        SInvestment entry;
        entry.id = r.I32();
        entry.timer = r.F32();
        entry.claimed = r.U8();
        // Skips the padding, 7 bytes or 3 by version, so the next entry is read from its own
        // start.
        r.Skip(investmentBytes - 9);
        bool duplicate = false;
        for (const SInvestment& kept : p.investments) duplicate = duplicate || kept.id == entry.id;
        // The first entry of an id wins, and a bad one is dropped without failing the load. Its
        // bytes have been consumed already, so the entries after it are still read correctly.
        if (!duplicate && SanitizeInvestment(entry)) p.investments.push_back(entry);
    }
    if (!r.Ok()) return false;
    *out = std::move(p);
    return true;
}

// Can pass the live record directly because ReadProgressSection assigns its output only after
// everything has been read.
bool LoadProgress(const uint8_t* section, size_t size) { return ReadProgressSection(section, size, &gProgress); }

bool LoadVisitProgress(const uint8_t* section, size_t size) {
    auto visit = std::make_unique<SProgressRecord>();
    if (!ReadProgressSection(section, size, visit.get())) return false;
    // Replaced only after a successful read, so a bad section keeps the previous visit record.
    gVisitProgress = std::move(visit);
    return true;
}

// Moves the lists out of the given record, so the caller should not use its contents afterwards.
void CommitProgress(SProgressRecord* progress) { gProgress = std::move(*progress); }

void CommitVisitProgress(SProgressRecord* progress) {
    gVisitProgress = std::make_unique<SProgressRecord>(std::move(*progress));
}

// Null when no visit is loaded. The pointer ends with the next successful load, commit or clear of
// the visit record.
const SProgressRecord* GetVisitProgress() { return gVisitProgress.get(); }
void ClearVisitProgress() { gVisitProgress.reset(); }
