// World manager: floors, building index, guest set, per-frame update and world queries.
#include "world/world_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/event_manager.h"
#include "engine/event_message.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "world/base_building.h"
#include "world/building_access.h"
#include "world/floor_rebuild.h"
#include "world/guest_spawner.h"
#include "world/map_object.h"
#include "world/map_view.h"
#include "world/npc_object.h"
#include "world/world_texts.h"

namespace {
constexpr uint32_t kMaxSelectableFloor = 10;
constexpr int32_t kReceptionBuildingType = 3;
constexpr float kRefreshSeconds = 0.5f;
// Shorter than any usual frame, so with this tick a collection can happen on practically every
// update.
constexpr float kAutoCollectAllFloorsTick = 0.0001f;
constexpr float kAutoCollectTick = 0.05f;

// The guests on every floor, by address: a sorted list that keeps its room, so that guests
// coming and going allocate nothing once the most at once have been seen.
class CGuestSet {
public:
    // The list stays sorted by address and free of duplicates, which the binary searches in erase
    // and count rely on. Inserting a guest twice has no effect.
    void insert(CMapObject* o) {
        auto at = std::lower_bound(mGuests.begin(), mGuests.end(), o);
        if (at == mGuests.end() || *at != o) mGuests.insert(at, o);
    }
    void erase(CMapObject* o) {
        auto at = std::lower_bound(mGuests.begin(), mGuests.end(), o);
        if (at != mGuests.end() && *at == o) mGuests.erase(at);
    }
    size_t count(CMapObject* o) const { return std::binary_search(mGuests.begin(), mGuests.end(), o) ? 1 : 0; }
    void clear() { mGuests.clear(); }
    std::vector<CMapObject*>::const_iterator begin() const { return mGuests.begin(); }
    std::vector<CMapObject*>::const_iterator end() const { return mGuests.end(); }
    const std::vector<CMapObject*>& All() const { return mGuests; }

private:
    std::vector<CMapObject*> mGuests;
};

// Holds the manager's shared state. The floor lists and the structure list own their objects,
// while the building index and guest set hold plain pointers that must be dropped before an object
// is deleted.
struct SWorld {
    std::vector<std::unique_ptr<SFloor>> floors;
    uint32_t floorOnScreen = 0;
    // Maps an IndexKey to the one building registered on that cell.
    std::map<uint32_t, CMapObject*> buildingIndex;
    CGuestSet guests;
    MapObjectList structures;  // owned; on no floor
    SWorldState state{};
    float ambient[4] = {1, 1, 1, 1};
    bool paused = false;
    bool autoCollect = false;
    float autoCollectTimer = 0;
    float refreshTimer = kRefreshSeconds;
    // Result of the last full count, returned by CountPendingBuildings when no refresh is asked
    // for.
    uint32_t pendingCount = 0;
};
SWorld gWorld;
// Handed out by reference when there are no floors at all, so callers of GetFloorObjects always
// get a list.
MapObjectList gEmptyList;

// Each coordinate keeps its low 8 bits, so negative street cells get a key too: floor 0, x -2, y 6
// gives 0x06FE. Cells 256 apart share a key, so a lookup must compare the object's real cell as
// well.
uint32_t IndexKey(uint32_t floor, int32_t x, int32_t y) {
    return floor << 16 | (static_cast<uint32_t>(y) & 0xFFu) << 8 | (static_cast<uint32_t>(x) & 0xFFu);
}

// Counts every change to a floor's object list or to the set of floors, so that lists
// derived from them know when to rebuild.
uint64_t gFloorObjectsRevision = 1;

// Entries of floor lists whose objects left, reused for the next object put on a floor: a
// guest arriving or leaving then allocates nothing.
constexpr size_t kMaxSpareListEntries = 256;
MapObjectList gSpareListEntries;

// Moves the entry to the spare list instead of freeing it, until 256 are kept. The caller must
// already have stepped any iterator past it, because afterwards the entry belongs to the other
// list.
void TakeOffList(MapObjectList& list, MapObjectList::iterator at) {
    if (gSpareListEntries.size() >= kMaxSpareListEntries) {
        list.erase(at);
        return;
    }
    gSpareListEntries.splice(gSpareListEntries.end(), list, at);
}

void PutOnList(MapObjectList& list, CMapObject* object) {
    if (gSpareListEntries.empty()) {
        list.push_back(object);
        return;
    }
    // A spare entry still holds the pointer of the object that left, possibly deleted by now, so
    // it is overwritten before the entry joins a floor list.
    gSpareListEntries.front() = object;
    list.splice(list.end(), gSpareListEntries, gSpareListEntries.begin());
}

bool IsBuilding(const CMapObject* o) { return o->GetKind() == kMapObjectBuilding; }
bool IsGuest(const CMapObject* o) { return o->GetKind() == kMapObjectNPC; }

// Erases the entry only if it points to this object. If another building has taken the cell since,
// that building stays indexed.
void Unindex(uint32_t floor, CMapObject* object) {
    auto it = gWorld.buildingIndex.find(IndexKey(floor, object->GetCellX(), object->GetCellY()));
    if (it != gWorld.buildingIndex.end() && it->second == object) gWorld.buildingIndex.erase(it);
}

// A flagged object leaves the index or guest set and frees its cells before deletion, so
// that a sold or cancelled building leaves no blocked cells behind.
void DeleteFlaggedObject(CMapObject* object) {
    // The floor may no longer exist; the steps that need it are then skipped and the object is
    // still deleted.
    SFloor* floor = object->GetFloor() < gWorld.floors.size() ? gWorld.floors[object->GetFloor()].get() : nullptr;
    if (IsBuilding(object)) {
        const uint32_t key = IndexKey(object->GetFloor(), object->GetCellX(), object->GetCellY());
        auto it = gWorld.buildingIndex.find(key);
        // A building replaced on its cell has already left the index and the grid.
        if (it != gWorld.buildingIndex.end() && it->second == object) {
            gWorld.buildingIndex.erase(it);
            if (floor != nullptr && object->OccupiesGrid()) floor->grid.ClearFootprint(object);
        }
    } else if (IsGuest(object)) {
        gWorld.guests.erase(object);
    }
    if (floor != nullptr) {
        // The object is searched for again because its own update may have taken it off this list
        // or moved it to another floor.
        auto pos = std::find(floor->objects.begin(), floor->objects.end(), object);
        if (pos != floor->objects.end()) TakeOffList(floor->objects, pos);
    }
    // Raised even if the object was on no list, so that lists derived from the floors are rebuilt
    // before anyone reads the pointer deleted below.
    ++gFloorObjectsRevision;
    object->UnloadGraphics();
    delete object;
}

// Does nothing when no building is registered on ground floor cell (-2, 6).
void RefreshStudio() {
    CMapObject* studio = FindBuildingAt(0, -2, 6);
    if (CBaseBuildingObject* building = studio ? studio->AsBaseBuilding() : nullptr) building->RefreshStage();
}

void UpdateAmbientColour() {
    const SWorldState& s = gWorld.state;
    const float* now = kDayPhaseColour[s.dayPhase & 3];
    // The phase timer counts down, so values above 55 are the first five seconds of a phase, when
    // the previous colour fades into the new one. At 57.5 in the evening e is 0.5, and red is
    // halfway between 1.0 and 0.9, so 0.95.
    if (s.phaseTimer > 55.0f) {
        // Adding 3 and masking steps back one phase with wrap-around: phase 0 gives 3, phase 2
        // gives 1.
        const float* prev = kDayPhaseColour[(s.dayPhase + 3) & 3];
        const float e = (s.phaseTimer - 55.0f) / 5.0f;
        // The fourth component is left out of the blend; it is 1 in all four phases.
        for (int i = 0; i < 3; ++i) gWorld.ambient[i] = prev[i] * e + now[i] * (1.0f - e);
    } else {
        for (int i = 0; i < 4; ++i) gWorld.ambient[i] = now[i];
    }
}

// Stops at the first building that yields something, so one call collects from one building at
// most.
bool AutoCollectOne(MapObjectList& list, int chance) {
    for (CMapObject* o : list)
        if (IsBuilding(o) && o->IsSavable() && AutoCollectFromBuilding(o, chance)) return true;
    return false;
}

// Savable and live: what the player owns and sees.
CBuildingRef OwnedBuilding(CMapObject* o) {
    if (o->IsRemoved() || !IsBuilding(o) || !o->IsSavable()) return {};
    return GetBuildingFacts(o);
}

// A building still under construction or upgrading counts as one busy builder in
// GetFreeBuilderCount.
bool IsPending(CBuildingRef b) { return !b->IsConstructed() || !b->IsUpgradeDone(); }
uint32_t SecondsLeft(CBuildingRef b) {
    // Meaningful just for a pending building: one that isn't constructed reports its build time,
    // otherwise the upgrade time is read.
    return !b->IsConstructed() ? b->GetBuildSecondsLeft() : b->GetUpgradeSecondsLeft();
}

bool CoinsReady(CMapObject* o) {
    CBuildingRef b = OwnedBuilding(o);
    return b && IsBuildingWorking(o) && b->IsOpen() && b->HasCoinsReady();
}

// Replaces the first %d of a localised pattern with the number; other % signs are copied.
void FormatWithNumber(char* out, size_t size, const char* pattern, int32_t value) {
    // A null pattern gives an empty text.
    std::string text = pattern ? pattern : "";
    // With the value 5 the pattern "+%d%" becomes "+5%". A pattern without %d is copied unchanged.
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
    // The text goes in as an argument, so any percent signs left in it are not read as format
    // codes. A text too long for the buffer is cut off and still terminated.
    std::snprintf(out, size, "%s", text.c_str());
}

}  // namespace

// Indexed by level. Width and height grow in turn: level 0 is 5 x 5, level 1 is 6 x 5, level 3 is
// 7 x 6 and level 49 is 30 x 29. The cost in a row is the price of reaching that level, not of
// leaving it.
const SFloorExpansionRow kFloorExpansionTable[kFloorLevelCount] = {
#define ROW(level, cost, cap) \
    { 5 + ((level) + 1) / 2, 5 + (level) / 2, cost, cap }
    ROW(0, 0, 5000),
    ROW(1, 500, 7000),
    ROW(2, 1500, 9000),
    ROW(3, 3000, 12000),
    ROW(4, 5000, 15000),
    ROW(5, 8000, 24000),
    ROW(6, 12500, 37500),
    ROW(7, 19000, 57000),
    ROW(8, 28000, 84000),
    ROW(9, 40000, 120000),
    ROW(10, 55500, 166500),
    ROW(11, 75000, 225000),
    ROW(12, 99000, 297000),
    ROW(13, 128000, 384000),
    ROW(14, 162500, 487500),
    ROW(15, 203000, 609000),
    ROW(16, 250000, 750000),
    ROW(17, 304000, 912000),
    ROW(18, 366000, 1098000),
    ROW(19, 437000, 1311000),
    ROW(20, 518000, 1554000),
    ROW(21, 610000, 1830000),
    ROW(22, 714000, 2142000),
    ROW(23, 831000, 2493000),
    ROW(24, 962000, 2886000),
    ROW(25, 1108000, 3324000),
    ROW(26, 1270000, 3810000),
    ROW(27, 1450000, 4350000),
    ROW(28, 1650000, 4950000),
    ROW(29, 1872000, 5616000),
    ROW(30, 2118000, 6354000),
    ROW(31, 2390000, 7170000),
    ROW(32, 2690000, 8070000),
    ROW(33, 3020000, 9060000),
    ROW(34, 3382000, 10146000),
    ROW(35, 3778000, 11334000),
    ROW(36, 4212000, 12636000),
    ROW(37, 4688000, 14064000),
    ROW(38, 5210000, 15630000),
    ROW(39, 5782000, 17346000),
    ROW(40, 6408000, 19224000),
    ROW(41, 7092000, 21276000),
    ROW(42, 7838000, 23514000),
    ROW(43, 8684000, 26052000),
    ROW(44, 9730000, 29190000),
    ROW(45, 11176000, 33528000),
    ROW(46, 13422000, 40266000),
    ROW(47, 17268000, 51804000),
    ROW(48, 24314000, 72942000),
    ROW(49, 36160000, 108480000),
#undef ROW
};

// Indexed by floor. It is the whole price of a new floor and is also added to each expansion of
// that floor.
const int32_t kFloorSurcharge[10] = {0, 10000, 100000, 450000, 700000, 1000000, 2500000, 5000000, 7500000, 10000000};

// Day, evening, night, dawn.
const float kDayPhaseColour[4][4] = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {0.9f, 0.9f, 0.7f, 1.0f}, {0.6f, 0.6f, 0.6f, 1.0f}, {0.9f, 0.9f, 0.8f, 1.0f}};

// With create set, floors are added until the index exists or the maximum is reached. The index is
// then clamped to the last floor, so the floor shown can be lower than the one asked for.
void SelectFloor(uint32_t index, bool create) {
    if (index > kMaxSelectableFloor) return;
    if (create) {
        while (gWorld.floors.size() < static_cast<size_t>(kMaxFloors) && index + 1 > gWorld.floors.size()) AddFloor();
    }
    // Refreshes the floor being left. UpdateWorld keeps reachability current just for the floor on
    // screen, so this is the last chance to bring its open flags up to date.
    RefreshFloorReachability(gWorld.floorOnScreen);
    gWorld.autoCollect = false;
    const uint32_t count = static_cast<uint32_t>(gWorld.floors.size());
    gWorld.floorOnScreen = count == 0 ? 0 : std::min(index, count - 1);
}

bool AddFloor() {
    if (gWorld.floors.size() >= static_cast<size_t>(kMaxFloors)) return false;
    auto floor = std::make_unique<SFloor>();
    floor->grid.Clear();
    floor->grid.SetFloorIndex(static_cast<int32_t>(gWorld.floors.size()));
    gWorld.floors.push_back(std::move(floor));
    // A new floor counts as a change too, since lists derived from the floors hold one entry per
    // floor.
    ++gFloorObjectsRevision;
    const uint32_t index = static_cast<uint32_t>(gWorld.floors.size() - 1);
    // The rebuild addresses the floor by its index, so it has to come after the push.
    if (index > 0) RebuildFloor(index);
    return true;
}

const std::vector<std::unique_ptr<SFloor>>& GetFloors() { return gWorld.floors; }
uint32_t GetFloorCount() { return static_cast<uint32_t>(gWorld.floors.size()); }
SFloor* GetFloor(uint32_t index) { return index < gWorld.floors.size() ? gWorld.floors[index].get() : nullptr; }
SFloor* GetCurrentFloor() { return GetFloor(gWorld.floorOnScreen); }
uint32_t GetCurrentFloorIndex() { return gWorld.floorOnScreen; }

// An unknown index gives the ground floor's list, so a caller can't tell from the result that the
// floor doesn't exist. Use GetFloor where that matters.
MapObjectList& GetFloorObjects(uint32_t index) {
    if (SFloor* f = GetFloor(index)) return f->objects;
    if (SFloor* f = GetFloor(0)) return f->objects;
    return gEmptyList;
}

MapObjectList& GetStructureList() { return gWorld.structures; }
SWorldState& GetWorldState() { return gWorld.state; }
const float* GetAmbientColour() { return gWorld.ambient; }

// On success the floor's list owns the object, which UpdateWorld or ClearWorld later deletes. A
// building must have its cell set before the call, because the index key and footprint are taken
// from it.
bool AddObjectToFloor(uint32_t floorIndex, CMapObject* object) {
    SFloor* floor = GetFloor(floorIndex);
    if (floor == nullptr || object == nullptr) return false;
    if (IsBuilding(object)) {
        const bool occupies = object->OccupiesGrid();
        // Refuse before anything is touched: a building that cannot stand here must not
        // cost the one already standing on the cell.
        if (occupies && !floor->grid.IsFootprintInGrid(object)) return false;
        const uint32_t key = IndexKey(floorIndex, object->GetCellX(), object->GetCellY());
        auto it = gWorld.buildingIndex.find(key);
        if (it != gWorld.buildingIndex.end() && it->second != object) {
            // The replaced building leaves the index and the grid now and is deleted by the
            // next world update, so a caller iterating the floor keeps valid entries.
            CMapObject* old = it->second;
            gWorld.buildingIndex.erase(it);
            // The old footprint is cleared before the new one is marked, so that clearing can't
            // free cells the new building has just taken.
            if (old->OccupiesGrid()) floor->grid.ClearFootprint(old);
            old->SetRemoved(true);
        }
        if (occupies && !floor->grid.MarkFootprint(object)) return false;
        gWorld.buildingIndex[key] = object;
    } else if (IsGuest(object)) {
        gWorld.guests.insert(object);
    }
    object->SetFloor(static_cast<uint8_t>(floorIndex));
    PutOnList(floor->objects, object);
    // Raised after the list has changed, so a cache that rebuilds at the new revision sees the
    // object.
    ++gFloorObjectsRevision;
    return true;
}

// Takes the object off the floor without deleting it; on success the caller is responsible for it.
bool RemoveObjectFromFloor(uint32_t floorIndex, CMapObject* object) {
    SFloor* floor = GetFloor(floorIndex);
    if (floor == nullptr || object == nullptr) return false;
    if (IsGuest(object)) {
        gWorld.guests.erase(object);
    } else if (IsBuilding(object)) {
        // A building whose footprint can't be cleared is refused before the index or the list is
        // touched.
        if (object->OccupiesGrid() && !floor->grid.ClearFootprint(object)) return false;
        Unindex(floorIndex, object);
    }
    auto it = std::find(floor->objects.begin(), floor->objects.end(), object);
    if (it == floor->objects.end()) return false;
    TakeOffList(floor->objects, it);
    ++gFloorObjectsRevision;
    return true;
}

bool MoveGuestToFloor(uint32_t fromIndex, uint32_t toIndex, CMapObject* object) {
    SFloor* from = GetFloor(fromIndex);
    SFloor* to = GetFloor(toIndex);
    if (from == nullptr || to == nullptr || object == nullptr || !IsGuest(object)) {
        // The general path, also used for objects that aren't guests. Nothing is added to the new
        // floor if the removal fails, so an object can't end up on two lists.
        return RemoveObjectFromFloor(fromIndex, object) && AddObjectToFloor(toIndex, object);
    }
    auto it = std::find(from->objects.begin(), from->objects.end(), object);
    if (it == from->objects.end()) {
        // A guest missing from the floor it should leave is dropped from the guest set, as
        // RemoveObjectFromFloor would do.
        gWorld.guests.erase(object);
        return false;
    }
    // The list entry itself moves to the end of the new floor's list, and the guest stays
    // in the guest set, so a guest taking the stairs allocates nothing.
    to->objects.splice(to->objects.end(), from->objects, it);
    // Changes nothing for a guest already in the set; it makes sure that a guest on a floor list
    // is also registered.
    gWorld.guests.insert(object);
    object->SetFloor(static_cast<uint8_t>(toIndex));
    // One step for the list left and one for the list joined, the same as a removal followed by an
    // addition.
    gFloorObjectsRevision += 2;
    return true;
}

void UnindexBuilding(uint32_t floor, CMapObject* object) {
    if (object != nullptr) Unindex(floor, object);
}

// Call this after the object has its new cell, passing the old one. It updates the index alone;
// the grid footprint isn't touched here.
void RekeyBuilding(CMapObject* object, int32_t oldX, int32_t oldY) {
    if (object == nullptr) return;
    auto it = gWorld.buildingIndex.find(IndexKey(object->GetFloor(), oldX, oldY));
    if (it != gWorld.buildingIndex.end() && it->second == object) gWorld.buildingIndex.erase(it);
    // If another building is already indexed on the new cell, emplace keeps that entry and this
    // object isn't added.
    gWorld.buildingIndex.emplace(IndexKey(object->GetFloor(), object->GetCellX(), object->GetCellY()), object);
}

uint64_t GetFloorObjectsRevision() { return gFloorObjectsRevision; }

// Clears the lookups and makes sure that the ground floor exists and is selected. Deleting the
// objects is the job of ClearWorld.
int ResetWorld() {
    ++gFloorObjectsRevision;
    SelectFloor(0, true);
    SetPlacementMarker(false, 0, 0);
    gWorld.autoCollect = false;
    gWorld.guests.clear();
    gWorld.buildingIndex.clear();
    return 1;
}

// Deletes the objects on all floors and in the structure list. The guest set and index are emptied
// first, as they would otherwise hold dangling pointers, and the floors themselves go too, so
// SelectFloor with create or AddFloor must run before objects can be placed again.
void ClearWorld() {
    ++gFloorObjectsRevision;
    gWorld.guests.clear();
    gWorld.buildingIndex.clear();
    for (auto& floor : gWorld.floors) {
        for (CMapObject* o : floor->objects) {
            o->UnloadGraphics();
            delete o;
        }
    }
    gWorld.floors.clear();
    gWorld.floorOnScreen = 0;
    for (CMapObject* o : gWorld.structures) {
        o->UnloadGraphics();
        delete o;
    }
    gWorld.structures.clear();
    gWorld.autoCollect = false;
}

// A paused world is still updated, but with a time step of zero, so the timers stand still.
void SetWorldPaused(bool paused) { gWorld.paused = paused; }
bool IsWorldPaused() { return gWorld.paused; }

// A missing floor or a level outside the table gives 10, so a caller always gets a usable size.
int32_t GetFloorWidth(int32_t floor) {
    const SFloor* f = floor >= 0 ? GetFloor(static_cast<uint32_t>(floor)) : nullptr;
    if (f == nullptr || f->level < 0 || f->level >= kFloorLevelCount) return 10;
    return kFloorExpansionTable[f->level].width;
}

int32_t GetFloorHeight(int32_t floor) {
    const SFloor* f = floor >= 0 ? GetFloor(static_cast<uint32_t>(floor)) : nullptr;
    if (f == nullptr || f->level < 0 || f->level >= kFloorLevelCount) return 10;
    return kFloorExpansionTable[f->level].height;
}

int32_t GetCurrentFloorWidth() { return GetFloorWidth(static_cast<int32_t>(gWorld.floorOnScreen)); }
int32_t GetCurrentFloorHeight() { return GetFloorHeight(static_cast<int32_t>(gWorld.floorOnScreen)); }

// The level of the ground floor stands for the whole hotel; the money limit in UpdateAutoCollect
// follows it. Without floors the level is 0.
int32_t GetHotelLevel() {
    const SFloor* f = GetFloor(0);
    return f ? f->level : 0;
}
bool IsHotelFullyExpanded() { return GetHotelLevel() == kFloorLevelCount - 1; }
bool IsCurrentFloorFullyExpanded() {
    const SFloor* f = GetCurrentFloor();
    return f && f->level == kFloorLevelCount - 1;
}

int32_t GetMoneyCap(int32_t level) {
    if (level < 0 || level >= kFloorLevelCount) return 0;
    return kFloorExpansionTable[level].moneyCap;
}

// Level -1 is allowed and gives the size of level 0. The last level, 49, has no next size. Either
// output may be null.
bool GetNextExpansionSize(int32_t level, int32_t* width, int32_t* height) {
    if (level < -1 || level + 1 >= kFloorLevelCount) return false;
    if (width) *width = kFloorExpansionTable[level + 1].width;
    if (height) *height = kFloorExpansionTable[level + 1].height;
    return true;
}

// The row of the next level is added to the floor's surcharge: floor 2 at level 3 pays 5000 +
// 100000 = 105000. The test on the floor also keeps the index inside the ten surcharges.
int32_t GetExpansionPrice(uint32_t floor, int32_t level) {
    if (floor > 9 || level + 1 > kFloorLevelCount - 1 || level < -1) return kNoExpansionPrice;
    return kFloorExpansionTable[level + 1].cost + kFloorSurcharge[floor];
}

bool BuyFloorExpansion(uint32_t floorIndex) {
    SFloor* floor = GetFloor(floorIndex);
    if (floor == nullptr) return false;
    const int32_t price = GetExpansionPrice(floorIndex, floor->level);
    // The no-price marker is tested before the cast to unsigned, so it is never compared with the
    // player's money as if it were a price.
    if (price == kNoExpansionPrice || GetMoney() < static_cast<uint32_t>(price)) return false;
    // The level goes up only after the payment succeeded, so a failed payment leaves the floor as
    // it was.
    if (!AddMoney(-price)) return false;
    floor->level += 1;
    // The world state keeps its own copy of the ground floor's level, which has to follow each
    // change made here.
    if (floorIndex == 0) gWorld.state.floor0Level = static_cast<uint32_t>(floor->level);
    RebuildAllFloors();
    return true;
}

int32_t GetNewFloorPrice(uint32_t floor) { return floor < 10 ? kFloorSurcharge[floor] : kNoNewFloorPrice; }

bool HasFastService() { return gWorld.state.fastService != 0; }
bool EnableFastService() {
    gWorld.state.fastService = 1;
    return true;
}
uint32_t GetChainQuestStage() { return gWorld.state.chainQuestStage; }
float GetStageShowTimeLeft() { return gWorld.state.stageShowTimer; }
// Setting a stage restarts the show timer even if the stage is the same. The studio is refreshed
// now and again when UpdateWorld runs the timer out.
void SetChainQuestStage(uint32_t stage) {
    gWorld.state.chainQuestStage = stage;
    gWorld.state.stageShowTimer = kStageShowSeconds;
    RefreshStudio();
}

// This takes the chance rather than just asking for it: a true result restarts the cooldown, so an
// immediate second call returns false.
bool ConsumeItemFindChance() {
    if (gWorld.state.itemFindCooldown > 0.0f) return false;
    gWorld.state.itemFindCooldown = kItemFindCooldownSeconds;
    return true;
}

CMapObject* FindBuildingAt(uint32_t floor, int32_t x, int32_t y) {
    auto it = gWorld.buildingIndex.find(IndexKey(floor, x, y));
    if (it == gWorld.buildingIndex.end()) return nullptr;
    CMapObject* o = it->second;
    // The cell is compared in full because the key holds just 8 bits per axis: x 254 has the same
    // key as x -2. Flagged buildings count as gone even while still indexed.
    if (o->IsRemoved() || o->GetCellX() != x || o->GetCellY() != y) return nullptr;
    return o;
}

// Searches the ground floor alone and returns the first match in list order.
CMapObject* FindBuildingByType(int32_t type) {
    for (CMapObject* o : GetFloorObjects(0))
        if (!o->IsRemoved() && IsBuilding(o) && GetBuildingType(o) == type) return o;
    return nullptr;
}

CMapObject* FindReception() { return FindBuildingByType(kReceptionBuildingType); }

CMapObject* GiveTipToFirstBuilding() {
    for (CMapObject* o : GetFloorObjects(0)) {
        // Negative cells are skipped, so buildings out on the street get no tip.
        if (o->IsRemoved() || !o->IsSavable() || o->GetCellX() < 0 || o->GetCellY() < 0) continue;
        // Objects of other kinds give nullptr here and are passed over. A building that already
        // has a tip is skipped too, so repeated calls work their way down the list.
        auto* b = dynamic_cast<CBaseBuildingObject*>(o);
        if (b == nullptr || b->IsAppealDecoration() || !b->IsConstructed() || !b->IsUpgradeDone() || b->HasTip())
            continue;
        b->ReceiveTip(false);
        return b;
    }
    return nullptr;
}

CMapObject* FindNPCAt(uint32_t floor, int32_t x, int32_t y) {
    SFloor* f = GetFloor(floor);
    if (f == nullptr) return nullptr;
    for (CMapObject* o : f->objects)
        if (!o->IsRemoved() && IsGuest(o) && o->GetCellX() == x && o->GetCellY() == y) return o;
    return nullptr;
}

// The pointer is looked up by address before it is read, so a guest that has left the set may be
// passed in even after its deletion. Keep IsRemoved last in the condition.
bool IsNPCRegistered(const CMapObject* npc) {
    return npc != nullptr && gWorld.guests.count(const_cast<CMapObject*>(npc)) != 0 && !npc->IsRemoved();
}

bool IsObjectIndexed(CMapObject* object) {
    if (object == nullptr) return false;
    // Reading the kind needs a live object, so unlike IsNPCRegistered this can't be asked about a
    // deleted one.
    if (IsGuest(object)) return IsNPCRegistered(object);
    if (!IsBuilding(object)) return false;
    // A reception counts as indexed without a lookup, whether or not the building index holds it.
    if (GetBuildingType(object) == kReceptionBuildingType) return true;
    auto it = gWorld.buildingIndex.find(IndexKey(object->GetFloor(), object->GetCellX(), object->GetCellY()));
    return it != gWorld.buildingIndex.end() && it->second == object;
}

const std::vector<CMapObject*>& GetGuestObjects() { return gWorld.guests.All(); }

uint32_t CountGuests() {
    uint32_t n = 0;
    for (CMapObject* g : gWorld.guests) {
        if (g->IsRemoved()) continue;
        const CNPCObject* npc = AsGuest(g);
        if (npc == nullptr || !npc->IsFollower()) ++n;  // a companion is counted with its leader
    }
    return n;
}

// Picks in order of priority: an overlay hit wins at once, a guest beats a building, and between
// two of a kind the greater depth wins. With buildingsOnly set guests are ignored.
CMapObject* PickObjectAt(bool buildingsOnly, float screenX, float screenY) {
    SWorldPoint w = ScreenToWorld({screenX, screenY});
    w.y = AdjustWorldYForFloor(0, w.x, w.y);
    // The tile under the finger, not clamped into the floor: a clamped tile would hand a
    // touch on the street or the reception to whatever building stands on the floor's edge.
    int32_t tx = 0, ty = 0;
    WorldToTile(&tx, &ty, 1, w.x, w.y);
    CMapObject* best = nullptr;
    float bestDepth = 0;
    for (CMapObject* o : GetFloorObjects(gWorld.floorOnScreen)) {
        if (o->IsRemoved() || !o->IsSavable()) continue;
        if (!IsBuilding(o) && !(IsGuest(o) && !buildingsOnly)) continue;
        if (o->HitTestOverlay(w.x, w.y)) return o;
        if (!o->HitTest(tx, ty, w.x, w.y)) continue;
        const float depth = o->GetDepth(0);
        if (best == nullptr) {
            best = o;
            bestDepth = depth;
            continue;
        }
        const bool guestNew = IsGuest(o), guestBest = IsGuest(best);
        // A building never replaces a guest, however great its depth, since the depths are
        // compared just between objects of the same kind.
        if ((guestNew && !guestBest) || (guestNew == guestBest && depth > bestDepth)) {
            best = o;
            bestDepth = depth;
        }
    }
    // A companion stands for its leader.
    if (const CNPCObject* npc = AsGuest(best); npc != nullptr && npc->IsFollower()) {
        // If the leader can't be found or is flagged for removal, the companion itself stays the
        // result.
        if (CMapObject* leader = CMapObject::FindById(npc->GetLeaderId()); leader != nullptr && !leader->IsRemoved())
            best = leader;
    }
    // On upper floors the reception isn't in the list searched above, so it is looked for among
    // the structures. It replaces the pick on an overlay hit or when it has the greater depth.
    if (gWorld.floorOnScreen > 0) {
        for (CMapObject* o : gWorld.structures) {
            if (GetBuildingType(o) != kReceptionBuildingType) continue;
            if (o->HitTestOverlay(w.x, w.y)) return o;
            if (o->HitTest(tx, ty, w.x, w.y) && (best == nullptr || o->GetDepth(0) > bestDepth)) {
                best = o;
                bestDepth = o->GetDepth(0);
            }
        }
    }
    return best;
}

// Street tiles lie outside the clamp range of the floor, so these use the unclamped tile.
void TouchTile(float sx, float sy, int32_t* tx, int32_t* ty, SWorldPoint* w) {
    *w = ScreenToWorld({sx, sy});
    w->y = AdjustWorldYForFloor(0, w->x, w->y);
    WorldToTile(tx, ty, 1, w->x, w->y);
}

bool IsTouchOnItemShop(float sx, float sy) {
    int32_t tx, ty;
    SWorldPoint w;
    TouchTile(sx, sy, &tx, &ty, &w);
    return tx == -2 && ty == 0;
}

bool IsTouchOnTourAgency(float sx, float sy) {
    int32_t tx, ty;
    SWorldPoint w;
    TouchTile(sx, sy, &tx, &ty, &w);
    // Two tiles count as the agency. Beyond them, the overlay of the building registered at (-2,
    // 4) can be touched, which may reach over other tiles.
    if (tx == -2 && (ty == 4 || ty == 5)) return true;
    CMapObject* agency = FindBuildingAt(0, -2, 4);
    return agency != nullptr && agency->HitTestOverlay(w.x, w.y);
}

// Shows each building next to (x, y) how much appeal it has gained or lost. Decorations are left
// out, as is the cell itself.
void ShowNeighbourBonusTexts(uint32_t floor, int32_t x, int32_t y, int32_t appeal, bool gained) {
    for (CMapObject* o : GetFloorObjects(floor)) {
        if (o->IsRemoved()) continue;
        CBuildingRef b = GetBuildingFacts(o);
        if (!b || b->IsAppealDecoration()) continue;
        const int32_t dx = std::abs(o->GetCellX() - x), dy = std::abs(o->GetCellY() - y);
        if (dx > 1 || dy > 1 || (dx == 0 && dy == 0)) continue;
        char text[64];
        // The localised pattern is data: it is never used as a format string itself.
        const char* pattern = GetWorldText(gained ? 603 : 584);
        // Halved for a diagonal neighbour, as in GetNeighbourAppealBonus, so the number shown
        // matches the bonus: an appeal of 5 shows as 2.
        const int32_t shown = (dx == 1 && dy == 1) ? appeal >> 1 : appeal;
        FormatWithNumber(text, sizeof(text), pattern, shown);
        b->ShowNotice(text, !gained);
    }
}

int32_t GetTotalAppeal() {
    int32_t sum = 0;
    for (auto& f : gWorld.floors)
        for (CMapObject* o : f->objects) {
            CBuildingRef b = OwnedBuilding(o);
            // Closed buildings add nothing, so the total moves when RefreshFloorReachability opens
            // or closes one.
            if (b && b->IsOpen() && b->GetType() != kReceptionBuildingType) sum += b->GetAppeal();
        }
    return sum;
}

void RefreshBuildingLabels() {
    for (auto& f : gWorld.floors)
        for (CMapObject* o : f->objects) {
            CBuildingRef b = OwnedBuilding(o);
            if (b && b->GetType() != kReceptionBuildingType) b->UpdateLabel();
        }
}

// Without refresh this returns the stored count, which UpdateWorld renews about every half second.
// Ask for a refresh when the answer must include a change just made.
uint32_t CountPendingBuildings(bool refresh) {
    if (!refresh) return gWorld.pendingCount;
    uint32_t n = 0;
    for (auto& f : gWorld.floors)
        for (CMapObject* o : f->objects) {
            CBuildingRef b = OwnedBuilding(o);
            if (b && IsPending(b)) ++n;
        }
    gWorld.pendingCount = n;
    return n;
}

uint32_t GetFreeBuilderCount(bool refresh) {
    const uint32_t builders = GetBuilderCount(), pending = CountPendingBuildings(refresh);
    // The comparison guards the unsigned subtraction: 2 builders with 3 pending buildings give 0,
    // not a huge number.
    return builders > pending ? builders - pending : 0;
}

CMapObject* FindSoonestFinishingBuilding() {
    CMapObject* best = nullptr;
    uint32_t bestLeft = 0;
    for (auto& f : gWorld.floors)
        for (CMapObject* o : f->objects) {
            CBuildingRef b = OwnedBuilding(o);
            if (!b || !IsPending(b)) continue;
            const uint32_t left = SecondsLeft(b);
            // A strict comparison, so of two buildings with the same time left the first in floor
            // and list order is returned.
            if (best == nullptr || left < bestLeft) {
                best = o;
                bestLeft = left;
            }
        }
    return best;
}

// Fills both arrays in step, so entry n of each describes the same building. Either may be null,
// and the return value is the number of entries, at most max.
uint32_t ListPendingBuildings(uint32_t* times, int32_t* types, uint32_t max) {
    uint32_t n = 0;
    for (auto& f : gWorld.floors)
        for (CMapObject* o : f->objects) {
            if (n >= max) return n;
            CBuildingRef b = OwnedBuilding(o);
            if (!b || !IsPending(b)) continue;
            if (times) times[n] = SecondsLeft(b);
            if (types) types[n] = b->GetType();
            ++n;
        }
    return n;
}

// Covers the 3 x 3 block around the cell on the floor on screen, the centre included. The sound
// flag is passed for the first building alone, so a group of collections doesn't play it several
// times.
void CollectCoinsAround(int32_t x, int32_t y) {
    bool sound = true;
    for (CMapObject* o : GetFloorObjects(gWorld.floorOnScreen)) {
        if (std::abs(o->GetCellX() - x) > 1 || std::abs(o->GetCellY() - y) > 1 || !CoinsReady(o)) continue;
        GetBuildingFacts(o)->CollectCoins(sound);
        sound = false;
    }
}

// More than a count when collecting from all floors is on: buildings on the other floors first
// have their income brought up to date, so that coins due there are seen.
uint32_t CountBuildingsWithCoinsReady() {
    uint32_t n = 0;
    for (CMapObject* o : GetFloorObjects(gWorld.floorOnScreen))
        if (CoinsReady(o)) ++n;
    if (!HasCollectAllFloors()) return n;
    for (uint32_t f = 0; f < gWorld.floors.size(); ++f) {
        if (f == gWorld.floorOnScreen) continue;
        for (CMapObject* o : gWorld.floors[f]->objects) {
            if (CBuildingRef b = OwnedBuilding(o)) b->AccrueIncome();
            if (CoinsReady(o)) ++n;
        }
    }
    return n;
}

void RequestAutoCollect() { gWorld.autoCollect = true; }
bool IsAutoCollectRunning() { return gWorld.autoCollect; }

// Collects from at most one building per tick and switches itself off when there is nothing left
// to take. In visit mode it waits, with the request still standing.
void UpdateAutoCollect(float dt) {
    if (!gWorld.autoCollect || IsVisitMode()) return;
    gWorld.autoCollectTimer -= dt;
    if (gWorld.autoCollectTimer > 0.0f) return;
    bool collected = false;
    if (HasCollectAllFloors()) {
        gWorld.autoCollectTimer = kAutoCollectAllFloorsTick;
        for (auto& f : gWorld.floors)
            if ((collected = AutoCollectOne(f->objects, 3))) break;
    } else {
        gWorld.autoCollectTimer = kAutoCollectTick;
        collected = AutoCollectOne(GetFloorObjects(gWorld.floorOnScreen), 2);
    }
    // Also ends once the money has reached the cap, which is 5000 at hotel level 0, so coins
    // beyond it are left in the buildings.
    if (!collected || GetMoney() >= static_cast<uint32_t>(GetMoneyCap(GetHotelLevel()))) gWorld.autoCollect = false;
}

// Opens or closes buildings according to whether guests can reach them from the entrance. Guest
// queries read the open flag, so a building that has been walled in drops out of their results
// after this call.
void RefreshFloorReachability(uint32_t floorIndex) {
    SFloor* floor = GetFloor(floorIndex);
    if (floor == nullptr) return;
    floor->grid.ComputeReachability(kEntranceX, kEntranceY, false);
    for (CMapObject* o : floor->objects) {
        if (!IsBuilding(o) || !o->IsSavable() || IsAppealDecorationObject(o)) continue;
        // Cells with a negative coordinate lie on the street, outside the floor, so the entrance
        // field says nothing about them and their open flag is left alone.
        if (o->GetCellX() < 0 || o->GetCellY() < 0) continue;
        SetBuildingOpen(o, floor->grid.IsReachable(o->GetCellX(), o->GetCellY()));
    }
}

// Advances the clock and timers first, then spawns guests and collects coins, and then updates the
// objects floor by floor. Flagged objects are deleted in that last loop, so code that flags one
// can rely on it living until the loop reaches it.
void UpdateWorld(float dt) {
    if (gWorld.paused) dt = 0.0f;
    SWorldState& s = gWorld.state;

    if (s.stageShowTimer > 0.0f) {
        s.stageShowTimer -= dt;
        if (s.stageShowTimer < 0.0f) {
            // Setting exactly zero makes the refresh happen once, as the outer test then fails
            // until a new stage restarts the timer.
            s.stageShowTimer = 0.0f;
            RefreshStudio();
        }
    }

    // Night (phase 2) runs four times as fast: 15 s instead of 60.
    s.phaseTimer -= dt;
    if (s.dayPhase == 2) s.phaseTimer -= 3.0f * dt;
    if (s.phaseTimer <= 0.0f) {
        // The timer is set afresh rather than added to, so an overlong step can't skip a phase;
        // the time left over is dropped.
        s.phaseTimer = kDayPhaseSeconds;
        s.dayPhase = static_cast<uint8_t>((s.dayPhase + 1) & 3);
        // Phase 0 follows phase 3, so this runs once per full cycle, at the start of a day.
        if (s.dayPhase == 0) {
            RestockItemOffers();
            const SEventMessage message(kMsgNewDay, 0, 0, 0, 0, 0);
            PostMessageToId(kHandlerIdMainWindow, &message, 0.0f);
        }
    }
    UpdateAmbientColour();
    // May fall below zero; ConsumeItemFindChance takes any value that isn't positive as ready.
    s.itemFindCooldown -= dt;

    UpdateVisitorSpawner(dt);
    UpdateAutoCollect(dt);

    // The next entry is taken before each update: an object may leave this list during its
    // own update (a guest taking the stairs), so it is looked up again before deletion.
    for (size_t f = 0; f < gWorld.floors.size(); ++f) {
        MapObjectList& list = gWorld.floors[f]->objects;
        for (auto it = list.begin(); it != list.end();) {
            CMapObject* o = *it;
            ++it;
            o->Update(dt);
            // The object is gone after this call, so nothing in the loop may read it again. The
            // iterator stays valid because it has already moved on.
            if (o->IsRemoved()) DeleteFlaggedObject(o);
        }
    }

    UpdateFloatingTexts(dt);

    // The costly scans run about twice a second instead of on each update. While the world is
    // paused the timer stands still, so they don't run.
    gWorld.refreshTimer -= dt;
    if (gWorld.refreshTimer <= 0.0f) {
        gWorld.refreshTimer = kRefreshSeconds;
        CountPendingBuildings(true);
        // Covers the floor on screen alone; SelectFloor refreshes a floor as it is left.
        RefreshFloorReachability(gWorld.floorOnScreen);
    }
}
