// Unlocked guest types, their levels and budgets.
#include "gamedata/guest_types.h"

#include <vector>

#include "gamedata/byte_io.h"
#include "gamedata/player_world.h"
#include "gamedata/progress.h"

namespace {
// Keeps one record for each unlocked guest type in gTypes and derives budgets, level thresholds
// and investment unlocks from it. Lookups go through Find, so a type without a record gets
// fallback values instead of an error. Stays feed AddGuestTypePoints, which turns their value into
// points and levels, while visits are counted separately and do not affect the level. Loading
// first parses into a separate vector and replaces gTypes only when the whole section was read;
// reset and load both end by making sure types 0 to 3 exist.
constexpr uint32_t kVersion = 2;
constexpr size_t kHeadBytes = 48;
constexpr size_t kRecordBytes = 32;
constexpr size_t kOldRecordBytes = 36;  // version 1 kept 4 more bytes per record
constexpr int kNameText = 670;
constexpr int kLockedBudget = 100;
constexpr int kBudgetPerType = 20;
constexpr int kUnknownThreshold = 99999;
constexpr int kFullyExpandedType = 24;  // unlocks its investment only in a fully expanded hotel

// Indexed by the current level and counted from zero at each level, not as a running total: level
// 0 needs 100 points, then level 1 needs 200 new ones. The entry for level 50 is only reported,
// since AddGuestTypePoints stops there.
constexpr int kLevelPoints[kGuestTypeMaxLevel + 1] = {
    100,   200,   320,   460,   620,   800,   1000,  1230,  1490,  1780,  2100,  2450,  2840,
    3270,  3740,  4250,  4800,  5400,  6050,  6750,  7500,  8300,  9160,  10080, 11060, 12100,
    13200, 14370, 15610, 16920, 18300, 19750, 21280, 22890, 24580, 26350, 28200, 30140, 32170,
    34290, 36500, 38800, 41200, 43700, 46300, 49000, 51800, 54800, 58000, 61400, 65000};

// Body kind of each guest type: picks the shared animation poses.
constexpr uint8_t kBodyKinds[kGuestTypeCount] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1,
                                                 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0};

// Investment unlocked by a guest type, -1 for none.
constexpr int8_t kInvestmentByType[kGuestTypeCount] = {0, -1, -1, -1, 1,  -1, 2,  -1, 3,  -1, 7,  11, 4, 5,
                                                       6, 10, 8,  15, 12, 13, 14, 9,  16, 17, 18, -1, -1};

std::vector<SGuestTypeRecord> gTypes;

// The pointer goes into gTypes, so it must not be kept across AddGuestType, a reset or a load,
// which can move or replace the records.
SGuestTypeRecord* Find(int type) {
    for (SGuestTypeRecord& record : gTypes) {
        if (record.type == type) return &record;
    }
    return nullptr;
}

// Types that already have a record keep their progress, because AddGuestType ignores repeats; this
// can therefore run after a load as well as after a reset.
void EnsureStartTypes() {
    for (int type = 0; type < 4; ++type) AddGuestType(type);
}
}  // namespace

int GetGuestTypeLevelPoints(int level) {
    return level >= 0 && level <= kGuestTypeMaxLevel ? kLevelPoints[level] : kUnknownThreshold;
}
int GetGuestTypeBudgetBonus(int level) {
    return level >= 0 && level <= kGuestTypeMaxLevel ? kBudgetPerType * (level + 1) : 0;
}

// Types come in record order, which is the order of unlocking, not sorted by number. The list is
// cut at max entries.
int ListGuestTypes(int* out, int max) {
    int listed = 0;
    if (!out) return 0;
    for (const SGuestTypeRecord& record : gTypes) {
        if (listed >= max) break;
        out[listed++] = record.type;
    }
    return listed;
}

bool HasGuestType(int type) { return Find(type) != nullptr; }

void AddGuestType(int type) {
    if (Find(type)) return;
    SGuestTypeRecord record;
    record.type = type;
    gTypes.push_back(record);
}

int GetGuestTypeKind(int type) { return type >= 0 && type < kGuestTypeCount ? kBodyKinds[type] : 0; }
const char* GetGuestTypeName(int type) { return GetPlayerWorld().GetText(kNameText + type); }

// Both the level and the type number raise the budget by 20 a step: type 5 at level 2 carries 20 x
// 3 + 20 x 5 = 160. A type without a record gets the flat 100.
int GetGuestBudget(int type) {
    const SGuestTypeRecord* record = Find(type);
    if (!record) return kLockedBudget;
    // The section reader raises negative levels to 0 but keeps levels above 50, so the upper bound
    // still matters here.
    if (record->level < 0 || record->level > kGuestTypeMaxLevel) return 0;
    return GetGuestTypeBudgetBonus(record->level) + kBudgetPerType * type;
}

// What the latest level added to the budget: 20 for levels 1 to 50, and 0 at level 0, which has no
// level below it to compare with.
int GetGuestBudgetStep(int type) {
    const SGuestTypeRecord* record = Find(type);
    if (!record || record->level <= 0 || record->level > kGuestTypeMaxLevel) return 0;
    return GetGuestTypeBudgetBonus(record->level) - GetGuestTypeBudgetBonus(record->level - 1);
}

int GetGuestTypeLevel(int type) {
    const SGuestTypeRecord* record = Find(type);
    return record ? record->level : 0;
}
int GetGuestTypePoints(int type) {
    const SGuestTypeRecord* record = Find(type);
    return record ? record->points : 0;
}
int GetGuestTypeVisits(int type) {
    const SGuestTypeRecord* record = Find(type);
    return record ? record->visits : 0;
}

int GetGuestTypeLevelThreshold(int type) {
    const SGuestTypeRecord* record = Find(type);
    return record ? GetGuestTypeLevelPoints(record->level) : kUnknownThreshold;
}

void AddGuestTypeVisit(int type) {
    if (SGuestTypeRecord* record = Find(type)) record->visits += 1;
}

// Each level asks for more than twice the level per stay: the first 2 x level of an amount
// is dropped, and the hotel level caps the type's level.
bool AddGuestTypePoints(bool* levelled, int type, int amount) {
    if (levelled) *levelled = false;
    SGuestTypeRecord* record = Find(type);
    if (!record) return false;
    // Runs before the level checks below, so a type at level 50 or held back by the hotel level
    // can still unlock its investment. A false result therefore does not mean that nothing
    // changed. Type 24 tries again on each later call until the hotel is fully expanded.
    if (record->level >= 1 && type >= 0 && type < kGuestTypeCount && kInvestmentByType[type] >= 0 &&
        (type != kFullyExpandedType || GetPlayerWorld().IsHotelFullyExpanded())) {
        UnlockInvestment(kInvestmentByType[type]);
    }
    if (record->level >= kGuestTypeMaxLevel) return false;
    // A type may be level with the hotel and still gather points, so in a level 5 hotel it can
    // reach level 6 and then waits. At level 3 an amount of 6 adds nothing and 10 adds 4.
    if (GetPlayerWorld().GetHotelLevel() < record->level || amount <= 2 * record->level) return false;
    record->points += amount - 2 * record->level;
    // One call gives at most one level, and points beyond the threshold are lost: 95 points plus
    // 20 at level 0 becomes level 1 with 0 points.
    if (record->points >= kLevelPoints[record->level]) {
        record->level += 1;
        record->points = 0;
        if (levelled) *levelled = true;
    }
    return true;
}

void ResetGuestTypes() {
    gTypes.clear();
    EnsureStartTypes();
}

// Section (version 2): version, count, 40 reserved bytes, then records of 32 bytes: type,
// level, points, visits, 16 reserved bytes.
size_t GetGuestTypesSaveSize() { return kHeadBytes + kRecordBytes * gTypes.size(); }

// The size must match GetGuestTypesSaveSize exactly, so no type may be added between asking for
// the size and saving. With only the four start types it is 48 + 4 x 32 = 176 bytes.
bool SaveGuestTypes(uint8_t* destination, size_t size) {
    if (size != GetGuestTypesSaveSize()) return false;
    CByteWriter w(destination, size);
    w.U32(kVersion);
    w.U32(static_cast<uint32_t>(gTypes.size()));
    w.Zeros(40);
    for (const SGuestTypeRecord& record : gTypes) {
        w.I32(record.type);
        w.I32(record.level);
        w.I32(record.points);
        w.I32(record.visits);
        w.Zeros(16);
    }
    return w.Ok();
}

bool LoadGuestTypes(const uint8_t* section, size_t size) {
    std::vector<SGuestTypeRecord> types;
    if (!ReadGuestTypesSection(section, size, &types)) return false;
    CommitGuestTypes(&types);
    return true;
}

// Takes over the contents of the vector, so the caller should not use them afterwards. Missing
// start types are appended behind the loaded records.
void CommitGuestTypes(std::vector<SGuestTypeRecord>* types) {
    gTypes = std::move(*types);
    EnsureStartTypes();
}

// Leaves *out untouched on failure, so the caller can drop a bad section without losing anything.
bool ReadGuestTypesSection(const uint8_t* section, size_t size, std::vector<SGuestTypeRecord>* out) {
    CByteReader r(section, size);
    const uint32_t version = r.U32();
    const uint32_t count = r.U32();
    r.Skip(40);
    const size_t stride = version == 1 ? kOldRecordBytes : kRecordBytes;
    // Dividing the remaining bytes avoids the overflow that count times stride could have: with
    // 100 bytes left and 32-byte records, a count of 4 is refused.
    if (!r.Ok() || count > r.Remaining() / stride) return false;
    std::vector<SGuestTypeRecord> types;
    for (uint32_t i = 0; i < count; ++i) {
        SGuestTypeRecord record;
        record.type = r.I32();
        record.level = r.I32();
        record.points = r.I32();
        record.visits = r.I32();
        // The four fields above take 16 bytes; this passes the rest of the record, 16 bytes or 20
        // in version 1, so the next one starts at the right place.
        r.Skip(stride - 16);
        // Unknown and repeated types have no guests to show; a negative level would index
        // before the level table.
        if (record.type < 0 || record.type >= kGuestTypeCount) continue;
        bool repeated = false;
        for (const SGuestTypeRecord& kept : types) repeated = repeated || kept.type == record.type;
        if (repeated) continue;
        if (record.level < 0) record.level = 0;
        types.push_back(record);
    }
    if (!r.Ok()) return false;
    *out = std::move(types);
    return true;
}
