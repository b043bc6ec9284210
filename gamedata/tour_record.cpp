// The staff tour record and its server polls.
#include "gamedata/tour_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/clock.h"
#include "gamedata/byte_io.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"

namespace {
constexpr uint32_t kVersion = 1;
constexpr uint32_t kSecondsPerHour = 3600;

STourRecord gTour;

uint32_t Now() { return GetTimeSeconds(0); }

// The whole field is zeroed first, so a shorter name leaves no bytes of the previous one behind in
// the saved record. At most N - 1 bytes are copied (63 for the 64-byte name), which keeps a
// terminator at the end; a null text gives an empty field.
template <size_t N>
void CopyText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    if (text) std::memcpy(field, text, strnlen(text, N - 1));
}
}  // namespace

bool IsTourActive() { return gTour.active != 0; }
const char* GetTourTargetId() { return gTour.targetId; }
const char* GetTourTargetName() { return gTour.targetName; }
uint8_t GetTourTargetAvatar() { return gTour.targetAvatar; }
uint8_t GetTourTargetLevel() { return gTour.targetLevel; }
uint8_t GetTourHours() { return gTour.hours; }
bool IsTourSuccess() { return gTour.success != 0; }
void SetTourSuccess(bool success) { gTour.success = success ? 1 : 0; }

void StartTour(uint32_t targetId, const char* name, uint8_t level, uint8_t hours, uint8_t avatar) {
    const uint32_t now = Now();
    gTour.active = 1;
    gTour.endTime = now + hours * kSecondsPerHour;
    gTour.hours = hours;
    gTour.targetLevel = level;
    gTour.targetAvatar = avatar;
    gTour.success = 0;
    // The outcome poll in PollTourServer counts from here, so its first request goes out no sooner
    // than 900 seconds after the start.
    gTour.requestTime = now;
    CopyText(gTour.targetName, name);
    std::memset(gTour.targetId, 0, sizeof gTour.targetId);
    if (targetId != 0) {
        std::snprintf(gTour.targetId, sizeof gTour.targetId, "%u", targetId);
    } else {
        // Only a tour without a target is tossed for, so only here must the previous tour's toss
        // be forgotten.
        gTour.rolled = 0;
    }
}

// A tour never has more than 12 hours left: an end time pushed further out (the clock was
// set back) is pulled in.
uint32_t GetTourSecondsLeft() {
    const uint32_t now = Now();
    if (!gTour.active || now >= gTour.endTime) return 0;
    const uint32_t left = gTour.endTime - now;
    if (left > kTourMaxSecondsLeft) {
        // The shortened end is stored, so later calls count down from it instead of returning the
        // limit again and again.
        gTour.endTime = now + kTourMaxSecondsLeft;
        return kTourMaxSecondsLeft;
    }
    return left;
}

// Each started block of 780 seconds costs a diamond, and an exact multiple costs one more: 7200
// seconds left give 7200 / 780 = 9, plus 1, so 10. With no time left the cost is still 1.
uint32_t GetTourFinishCost() { return GetTourSecondsLeft() / kTourSecondsPerDiamond + 1; }

bool FinishTourWithDiamonds() {
    const uint32_t k = GetTourSecondsLeft() / kTourSecondsPerDiamond;
    // The price is k + 1, the same as GetTourFinishCost, so a balance of exactly k is too small.
    // On refusal the tour runs on unchanged.
    if (GetDiamonds() <= k || !AddDiamonds(-static_cast<int32_t>(k + 1))) return false;
    // The end is moved a full tour length into the past, not just to now, so the tour still counts
    // as over if the clock is set back by up to that many hours.
    gTour.endTime = Now() - gTour.hours * kSecondsPerHour;
    gTour.success = 1;
    return true;
}

namespace {
bool gResultOnScreen = false;
}  // namespace

void SetTourResultOnScreen(bool on) { gResultOnScreen = on; }
bool IsTourResultOnScreen() { return gResultOnScreen; }

void RollTourOutcome() {
    // The rolled flag is part of the saved record, so loading the save and asking again does not
    // toss a second time.
    if (!gTour.active || gTour.targetId[0] != '\0' || gTour.rolled) return;
    gTour.rolled = 1;
    gTour.success = static_cast<uint8_t>(std::rand() % 2);
}

// True once per tour: the first call ends it and later calls find it inactive. Success and the
// target's details stay readable until the next StartTour, load or reset.
bool ConsumeTourResult() {
    if (!gTour.active) return false;
    gTour.active = 0;
    return true;
}

void PollTourServer() {
    IPlayerWorld& world = GetPlayerWorld();
    if (!world.IsOnlineWithIdentity()) return;
    const uint32_t now = Now();
    // A last request that lies in the future, after the clock was set back, restarts the wait from
    // now. Without this the unsigned subtraction below would wrap to a huge value and send a
    // request at once.
    if (gTour.visitorsRequestTime >= now) {
        gTour.visitorsRequestTime = now;
    } else if (now - gTour.visitorsRequestTime > kTourPollSeconds) {
        gTour.visitorsRequestTime = now;
        world.RequestTourVisitors();
    }
    // Only a running tour to a player that has not yet succeeded asks for its outcome. The check
    // now >= requestTime keeps the subtraction from wrapping.
    if (gTour.active && !gTour.success && gTour.targetId[0] != '\0' && now >= gTour.requestTime &&
        now - gTour.requestTime >= kTourPollSeconds) {
        gTour.requestTime = now;
        world.RequestTourOutcome();
    }
}

void ResetTourRecord() {
    gTour = STourRecord{};
    gTour.version = 0;
    // The first visitors request of a fresh record waits out a full poll interval; a time of 0
    // would make it due at once.
    gTour.visitorsRequestTime = Now();
}

const STourRecord& GetTourRecord() { return gTour; }
size_t GetTourRecordSize() { return sizeof(STourRecord); }

// Fields go out in the order ReadTourRecordSection reads them, so both must change together. The
// sizes add up to 44 bytes before targetId, 140 before targetLevel, 152 before the last reserve
// and 192 in all. The version comes from kVersion, not from the record, which holds 0 after a
// reset.
bool SaveTourRecord(uint8_t* destination, size_t size) {
    const STourRecord& t = gTour;
    CByteWriter w(destination, size);
    w.U32(kVersion);
    w.U32(t.active);
    w.U32(t.endTime);
    w.U8(t.rolled);
    w.Bytes(t.reserved13, sizeof t.reserved13);
    w.Bytes(t.targetId, sizeof t.targetId);
    w.Bytes(t.targetName, sizeof t.targetName);
    w.U8(t.targetLevel);
    w.U8(t.targetAvatar);
    w.U8(t.success);
    w.U8(t.hours);
    w.U32(t.requestTime);
    w.U32(t.visitorsRequestTime);
    w.Zeros(sizeof t.reserved152);
    return w.Ok();
}

bool LoadTourRecord(const uint8_t* section, size_t size) {
    STourRecord t;
    if (!ReadTourRecordSection(section, size, &t)) return false;
    CommitTourRecord(t);
    return true;
}

void CommitTourRecord(const STourRecord& tour) { gTour = tour; }

// Parses into a local record and fills *out only when everything was read and the version fits, so
// a failed read leaves the caller's record as it was. gTour changes only in CommitTourRecord,
// which lets a caller check other sections first.
bool ReadTourRecordSection(const uint8_t* section, size_t size, STourRecord* out) {
    STourRecord t;
    CByteReader r(section, size);
    t.version = r.U32();
    t.active = r.U32();
    t.endTime = r.U32();
    t.rolled = r.U8();
    r.Bytes(t.reserved13, sizeof t.reserved13);
    r.Bytes(t.targetId, sizeof t.targetId);
    r.Bytes(t.targetName, sizeof t.targetName);
    t.targetLevel = r.U8();
    t.targetAvatar = r.U8();
    t.success = r.U8();
    t.hours = r.U8();
    t.requestTime = r.U32();
    t.visitorsRequestTime = r.U32();
    r.Bytes(t.reserved152, sizeof t.reserved152);
    if (!r.Ok() || t.version != kVersion) return false;
    t.targetId[sizeof t.targetId - 1] = '\0';
    t.targetName[sizeof t.targetName - 1] = '\0';
    t.active = t.active ? 1 : 0;
    t.rolled = t.rolled ? 1 : 0;
    t.success = t.success ? 1 : 0;
    *out = t;
    return true;
}
