#include "world/map_section.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "gamedata/building_inventory.h"
#include "gamedata/byte_io.h"
#include "world/floor_grid.h"
#include "world/floor_rebuild.h"
#include "world/map_object.h"
#include "world/map_view.h"

namespace {

constexpr uint32_t kMaxSectionFloors = 10;     // counts above this are read as 10
constexpr uint32_t kGuestRecordPrefix = 4;     // u32 size
constexpr uint32_t kBuildingRecordPrefix = 4;  // u16 type, u16 size
// Objects sit apart on the heap and a snapshot is bound by fetching them: the object a few
// places ahead in the list is asked for while the current one is written, its first two
// lines (where a building's saved fields are) at once. More lines only crowd the fetches.
constexpr int kPrefetchAhead = 6;
constexpr int kPrefetchLines = 2;
constexpr float kFullZoomOut = 0.01f;  // any factor this small stops at the lower bound
constexpr float kNewMapCameraBottom = 125.0f;

struct SStarterBuilding {
    int32_t type, x, y;
    bool flipped;
};
constexpr SStarterBuilding kStarterBuildings[] = {
    {0, 1, 1, false},
    {0, 1, 2, false},
    {1, 4, 1, false},
    {5, 3, 1, true},
};

SMapSectionOps gOps = GameMapSectionOps();
bool gLoadFailed = false;

bool IsSavableBuilding(CMapObject* o) {
    return o->GetKind() == kMapObjectBuilding && !o->IsRemoved() && o->IsSavable() && gOps.getBuildingType &&
           gOps.getBuildingType(o) >= 0;
}
bool IsSavableGuest(CMapObject* o) { return o->GetKind() == kMapObjectNPC && !o->IsRemoved(); }

void DestroyObject(CMapObject* o) {
    o->UnloadGraphics();
    delete o;
}

float Clamped(float v, float low, float high) {
    if (!std::isfinite(v)) return low;
    return v < low ? low : (v > high ? high : v);
}

int32_t ClampedLevel(uint32_t level) {
    return level >= static_cast<uint32_t>(kFloorLevelCount) ? kFloorLevelCount - 1 : static_cast<int32_t>(level);
}

// Values of a loaded header brought into the ranges the world works with.
void SanitizeState(SWorldState* s) {
    s->version = kMapSectionVersion;
    s->floor0Level = static_cast<uint32_t>(ClampedLevel(s->floor0Level));
    s->itemFindCooldown = Clamped(s->itemFindCooldown, 0.0f, kItemFindCooldownSeconds);
    if (s->dayPhase > 3) s->dayPhase = 0;
    s->fastService = s->fastService ? 1 : 0;
    if (s->inventorySlotUpgrades > kInventoryMaxExpansions) s->inventorySlotUpgrades = kInventoryMaxExpansions;
    s->phaseTimer = Clamped(s->phaseTimer, 0.0f, kDayPhaseSeconds);
    s->stageShowTimer = Clamped(s->stageShowTimer, 0.0f, kStageShowSeconds);
    s->reserved20 = 0;
    std::memset(s->zero, 0, sizeof s->zero);
}

void WriteState(CByteWriter* w, const SWorldState& s, uint32_t floorCount) {
    w->U32(kMapSectionVersion);
    w->U32(s.floor0Level);
    w->F32(s.itemFindCooldown);
    w->U32(0);  // guest and building counts are filled in once floor 0 is written
    w->U32(0);
    w->U32(0);
    w->U8(s.dayPhase);
    w->U8(static_cast<uint8_t>(floorCount));
    w->U8(s.fastService);
    w->U8(s.inventorySlotUpgrades);
    w->F32(s.phaseTimer);
    w->U32(s.chainQuestStage);
    w->F32(s.stageShowTimer);
    w->Zeros(24);
}

SWorldState ReadState(CByteReader* r) {
    SWorldState s{};
    s.version = r->U32();
    s.floor0Level = r->U32();
    s.itemFindCooldown = r->F32();
    s.floor0GuestCount = r->U32();
    s.floor0BuildingCount = r->U32();
    s.reserved20 = r->U32();
    s.dayPhase = r->U8();
    s.floorCount = r->U8();
    s.fastService = r->U8();
    s.inventorySlotUpgrades = r->U8();
    s.phaseTimer = r->F32();
    s.chainQuestStage = r->U32();
    s.stageShowTimer = r->F32();
    r->Skip(24);
    return s;
}

void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A floor's guests with their record sizes, gathered while its buildings are written:
// kept between saves so that a snapshot allocates nothing once it has grown.
struct SPendingGuest {
    CMapObject* guest;
    uint32_t size;
};
std::vector<SPendingGuest> gPendingGuests;

// The bytes each floor's guests' records will take, from the world's list of guests: a
// few reads per guest instead of a second pass over every object of the floor.
void SumGuestRecords(uint32_t floorCount, uint64_t* perFloor) {
    for (uint32_t f = 0; f < floorCount; ++f) perFloor[f] = 0;
    for (CMapObject* g : GetGuestObjects()) {
        if (IsSavableGuest(g) && g->GetFloor() < floorCount)
            perFloor[g->GetFloor()] += kGuestRecordPrefix + static_cast<uint64_t>(g->GetSaveSize());
    }
}

// Writes one floor's records at `*at`, its guests before its buildings, and moves `*at` past
// them; false when a record does not fit or cannot be written. One pass over the floor's
// list reads each object once: the buildings are written as they come, behind room for the
// guests' records (`guestRoom`, what the guest list expects), which go in after it. Should
// the guests take other room than expected, the buildings are moved to fit.
bool WriteFloorObjects(uint32_t floor, uint64_t guestRoom, uint8_t* base, size_t capacity, size_t* at, uint32_t* guests,
                       uint32_t* buildings) {
    *guests = 0;
    *buildings = 0;
    gPendingGuests.clear();
    const size_t start = *at;
    if (guestRoom > capacity - start) return false;
    const size_t buildingStart = start + static_cast<size_t>(guestRoom);
    size_t pos = buildingStart;
    uint64_t guestBytes = 0;
    const MapObjectList& list = GetFloorObjects(floor);
    auto ahead = list.begin();
    for (int i = 0; i < kPrefetchAhead && ahead != list.end(); ++i) ++ahead;
    for (CMapObject* o : list) {
        if (ahead != list.end()) {
            const char* p = reinterpret_cast<const char*>(*ahead);
            for (int line = 0; line < kPrefetchLines; ++line) __builtin_prefetch(p + 64 * line);
            ++ahead;
        }
        if (IsSavableGuest(o)) {
            const uint32_t size = o->GetSaveSize();
            gPendingGuests.push_back({o, size});
            guestBytes += kGuestRecordPrefix + static_cast<uint64_t>(size);
            continue;
        }
        if (o->GetKind() != kMapObjectBuilding || o->IsRemoved() || !o->IsSavable() || !gOps.getBuildingType) continue;
        const int32_t type = gOps.getBuildingType(o);
        if (type < 0) continue;
        if (kBuildingRecordPrefix > capacity - pos) return false;
        // Every object writes each byte of its record (tested for every building type and
        // for guests), so the room is not cleared first.
        uint32_t size = 0;
        if (!o->SaveInto(base + pos + kBuildingRecordPrefix, capacity - pos - kBuildingRecordPrefix, &size) ||
            size > 0xFFFF)
            return false;
        PutU16(base + pos, static_cast<uint16_t>(type));
        PutU16(base + pos + 2, static_cast<uint16_t>(size));
        pos += kBuildingRecordPrefix + size;
        ++*buildings;
    }
    const size_t buildingBytes = pos - buildingStart;
    if (guestBytes != guestRoom) {
        if (guestBytes > capacity - start - buildingBytes) return false;
        std::memmove(base + start + guestBytes, base + buildingStart, buildingBytes);
    }
    size_t guestAt = start;
    for (const SPendingGuest& g : gPendingGuests) {
        PutU32(base + guestAt, g.size);
        guestAt += kGuestRecordPrefix;
        if (!g.guest->Save(base + guestAt, g.size)) return false;
        guestAt += g.size;
        ++*guests;
    }
    *at = start + static_cast<size_t>(guestBytes) + buildingBytes;
    return true;
}

bool SaveFloorObjects(uint32_t floor, uint64_t guestRoom, uint8_t* base, size_t capacity, size_t* at, uint32_t* guests,
                      uint32_t* buildings) {
    if (WriteFloorObjects(floor, guestRoom, base, capacity, at, guests, buildings)) return true;
    // More room expected than the guests take can leave the buildings no room at the end of
    // a buffer sized to the section: written again from the start of the floor without it.
    return guestRoom != 0 && WriteFloorObjects(floor, 0, base, capacity, at, guests, buildings);
}

// Reads one floor's records. Counts are checked against the bytes left before anything is
// made, so a huge declared count costs nothing.
bool LoadFloorObjects(CByteReader* r, const uint8_t* base, uint32_t guests, uint32_t buildings, uint8_t floor,
                      bool visit, CStagedMap::SFloorRecords* out) {
    const uint64_t least =
        static_cast<uint64_t>(guests) * kGuestRecordPrefix + static_cast<uint64_t>(buildings) * kBuildingRecordPrefix;
    if (least > r->Remaining()) return false;
    for (uint32_t i = 0; i < guests; ++i) {
        const uint32_t size = r->U32();
        if (!r->Ok() || !r->Has(size)) return false;
        const uint8_t* record = base + r->Position();
        r->Skip(size);
        CMapObject* guest = gOps.createGuest ? gOps.createGuest() : nullptr;
        if (guest != nullptr) {
            guest->SetFloor(floor);
            if (guest->Load(record, size)) {
                out->guests.push_back(guest);
                continue;
            }
            DestroyObject(guest);
        }
        if (!visit) return false;
    }
    CFloorGrid bounds;  // only its cell range is used
    for (uint32_t i = 0; i < buildings; ++i) {
        const uint16_t type = r->U16();
        const uint16_t size = r->U16();
        if (!r->Ok() || !r->Has(size)) return false;
        const uint8_t* record = base + r->Position();
        r->Skip(size);
        CMapObject* building = gOps.createBuilding ? gOps.createBuilding(type, 0, 0, false, floor) : nullptr;
        if (building == nullptr) {
            if (visit) continue;
            return false;
        }
        building->SetFloor(floor);
        if (!building->Load(record, size)) {
            DestroyObject(building);
            return false;
        }
        // A building whose footprint leaves the grid could not be filed on the floor.
        if (building->OccupiesGrid() && !bounds.IsFootprintInGrid(building)) {
            DestroyObject(building);
            if (visit) continue;
            return false;
        }
        out->buildings.push_back(building);
    }
    return r->Ok();
}

CMapObject* PlaceBuilding(int32_t type, int32_t x, int32_t y, bool flipped) {
    if (!gOps.createBuilding) return nullptr;
    CMapObject* b = gOps.createBuilding(type, x, y, flipped, 0);
    if (b == nullptr) return nullptr;
    b->SetFlipped(flipped);
    b->SetGridPosition(x, y);
    if (!AddObjectToFloor(0, b)) {
        DestroyObject(b);
        return nullptr;
    }
    b->SetSavable(true);
    return b;
}

void RelinkGuests() {
    std::unordered_map<uint32_t, CMapObject*> bySavedId;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            if (IsSavableGuest(o) && gOps.getSavedGuestId) bySavedId.emplace(gOps.getSavedGuestId(o), o);
        }
    }
    auto find = [&](uint32_t id) -> CMapObject* {
        const auto it = id ? bySavedId.find(id) : bySavedId.end();
        return it == bySavedId.end() ? nullptr : it->second;
    };
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            if (o->IsRemoved()) continue;
            if (IsSavableBuilding(o) && gOps.getOccupantId && gOps.setOccupant) {
                const uint32_t occupant = gOps.getOccupantId(o);
                if (occupant == 0) continue;
                gOps.setOccupant(o, nullptr);
                if (CMapObject* guest = find(occupant)) gOps.setOccupant(o, guest);
            } else if (IsSavableGuest(o) && gOps.getCompanionId) {
                const uint32_t leader = gOps.getCompanionId(o);
                if (leader == 0) continue;
                CMapObject* found = find(leader);
                if (found != nullptr && found != o && gOps.linkFollower) {
                    gOps.linkFollower(o, found);
                } else {
                    o->SetRemoved(true);
                }
            }
        }
    }
    if (!gOps.syncGuest) return;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            if (IsSavableGuest(o)) gOps.syncGuest(o);
        }
    }
}

}  // namespace

void SetMapSectionOps(const SMapSectionOps& ops) { gOps = ops; }
const SMapSectionOps& GetMapSectionOps() { return gOps; }

CStagedMap::~CStagedMap() { Clear(); }

void CStagedMap::Clear() {
    for (SFloorRecords& f : floors) {
        for (CMapObject* o : f.guests) DestroyObject(o);
        for (CMapObject* o : f.buildings) DestroyObject(o);
    }
    floors.clear();
}

uint32_t GetMapSectionSize() {
    uint64_t size = kMapSectionHeaderSize;
    const uint32_t count = GetFloorCount();
    if (count > 1) size += static_cast<uint64_t>(count - 1) * kFloorSectionHeaderSize;
    for (uint32_t f = 0; f < count; ++f) {
        for (CMapObject* o : GetFloorObjects(f)) {
            if (IsSavableGuest(o) || IsSavableBuilding(o)) size += 4u + static_cast<uint64_t>(o->GetSaveSize());
        }
    }
    return size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
}

bool SaveMapSectionInto(uint8_t* buffer, size_t capacity, size_t* written) {
    if (gLoadFailed || buffer == nullptr || written == nullptr || capacity < kMapSectionHeaderSize) return false;
    const uint32_t floorCount = GetFloorCount();
    // No more floors than the world ever holds, as a load accepts.
    if (floorCount == 0 || floorCount > static_cast<uint32_t>(kMaxFloors)) return false;
    SWorldState state = GetWorldState();
    state.floor0Level = static_cast<uint32_t>(GetFloor(0)->level);
    uint64_t guestRoom[kMaxFloors];
    SumGuestRecords(floorCount, guestRoom);
    // Every byte is written below (each object writes its whole record), so one pass over
    // the objects both sizes and writes the section.
    CByteWriter header(buffer, kMapSectionHeaderSize);
    WriteState(&header, state, floorCount);
    if (!header.Ok()) return false;
    size_t at = kMapSectionHeaderSize;
    uint32_t guests = 0, buildings = 0;
    if (!SaveFloorObjects(0, guestRoom[0], buffer, capacity, &at, &guests, &buildings) || buildings == 0) return false;
    PutU32(buffer + 12, guests);
    PutU32(buffer + 16, buildings);
    for (uint32_t f = 1; f < floorCount; ++f) {
        const size_t floorHeader = at;
        if (kFloorSectionHeaderSize > capacity - at) return false;
        std::memset(buffer + at, 0, kFloorSectionHeaderSize);
        PutU32(buffer + at, static_cast<uint32_t>(GetFloor(f)->level));
        at += kFloorSectionHeaderSize;
        if (!SaveFloorObjects(f, guestRoom[f], buffer, capacity, &at, &guests, &buildings)) return false;
        PutU32(buffer + floorHeader + 4, guests);
        PutU32(buffer + floorHeader + 8, buildings);
    }
    *written = at;
    return true;
}

bool SaveMapSection(uint8_t* buffer, size_t size) {
    size_t written = 0;
    return SaveMapSectionInto(buffer, size, &written) && written == size;
}

bool ParseMapSection(const uint8_t* buffer, size_t size, bool visit, CStagedMap* out) {
    out->Clear();
    CByteReader r(buffer, size);
    SWorldState state = ReadState(&r);
    if (!r.Ok() || state.version != kMapSectionVersion) return false;
    uint32_t count = state.floorCount;
    if (count > kMaxSectionFloors) count = kMaxSectionFloors;
    // At most kMaxFloors exist: a section naming more fails where the next floor is missing.
    if (count > static_cast<uint32_t>(kMaxFloors)) return false;
    // Only counts above 1 select upper floors: 0 reads as the ground floor alone.
    if (count == 0) count = 1;
    state.floorCount = static_cast<uint8_t>(count);
    SanitizeState(&state);
    out->floors.resize(count);
    out->floors[0].level = static_cast<int32_t>(state.floor0Level);
    bool ok =
        LoadFloorObjects(&r, buffer, state.floor0GuestCount, state.floor0BuildingCount, 0, visit, &out->floors[0]);
    for (uint32_t f = 1; ok && f < count; ++f) {
        const uint32_t level = r.U32();
        const uint32_t guests = r.U32();
        const uint32_t buildings = r.U32();
        r.Skip(kFloorSectionHeaderSize - 12);
        out->floors[f].level = ClampedLevel(level);
        ok = r.Ok() && LoadFloorObjects(&r, buffer, guests, buildings, static_cast<uint8_t>(f), visit, &out->floors[f]);
    }
    // The writer fills the section exactly; bytes left over mean counts that do not match it.
    if (!ok || r.Remaining() != 0) {
        out->Clear();
        return false;
    }
    state.floor0GuestCount = static_cast<uint32_t>(out->floors[0].guests.size());
    state.floor0BuildingCount = static_cast<uint32_t>(out->floors[0].buildings.size());
    out->state = state;
    return true;
}

void CommitMapSection(CStagedMap* staged, bool visit) {
    ClearWorld();
    ResetWorld();
    GetWorldState() = staged->state;
    ClampCamera();
    const uint32_t count = static_cast<uint32_t>(staged->floors.size());
    if (count > 1) SelectFloor(count - 1, true);
    SelectFloor(0, true);
    bool floor0Empty = true;
    // The replaced world's objects are gone: the loaded guests can have their saved ids back.
    if (gOps.getSavedGuestId) {
        for (CStagedMap::SFloorRecords& records : staged->floors) {
            for (CMapObject* g : records.guests) g->TakeId(gOps.getSavedGuestId(g));
        }
    }
    for (uint32_t f = 0; f < count && f < GetFloorCount(); ++f) {
        CStagedMap::SFloorRecords& records = staged->floors[f];
        GetFloor(f)->level = records.level;
        for (CMapObject* g : records.guests) {
            if (AddObjectToFloor(f, g)) {
                if (f == 0) floor0Empty = false;
            } else {
                DestroyObject(g);
            }
        }
        for (CMapObject* b : records.buildings) {
            if (AddObjectToFloor(f, b)) {
                b->SetSavable(true);
                if (f == 0) floor0Empty = false;
            } else {
                DestroyObject(b);
            }
        }
        records.guests.clear();
        records.buildings.clear();
    }
    staged->Clear();
    SelectFloor(0, false);
    ZoomCamera(kFullZoomOut);
    gLoadFailed = false;
    if (floor0Empty) {
        ClearWorld();
        ResetWorld();
        CreateNewMap();
        return;
    }
    RelinkGuests();
    RebuildAllFloors();
    if (gOps.afterLoad) gOps.afterLoad(visit);
    if (FindBuildingAt(0, kReceptionCellX, kReceptionCellY) == nullptr) {
        PlaceBuilding(kReceptionType, kReceptionCellX, kReceptionCellY, false);
    }
}

bool LoadMapSection(const uint8_t* buffer, size_t size, bool visit) {
    CStagedMap staged;
    if (!ParseMapSection(buffer, size, visit, &staged)) {
        gLoadFailed = true;
        return false;
    }
    CommitMapSection(&staged, visit);
    return true;
}

bool HasMapLoadFailed() { return gLoadFailed; }

void CreateNewMap() {
    SetCameraPosition(GetMapScreenWidth() * 0.5f, GetMapScreenHeight() - kNewMapCameraBottom);
    ClearWorld();
    ResetWorld();
    SWorldState& s = GetWorldState();
    s = SWorldState{};
    s.version = kMapSectionVersion;
    s.itemFindCooldown = kItemFindCooldownSeconds;
    s.phaseTimer = kDayPhaseSeconds;
    ClampCamera();
    ZoomCamera(kFullZoomOut);
    for (const SStarterBuilding& b : kStarterBuildings) {
        CMapObject* placed = PlaceBuilding(b.type, b.x, b.y, b.flipped);
        if (placed != nullptr && gOps.startIncomeClock) gOps.startIncomeClock(placed);
    }
    PlaceBuilding(kReceptionType, kReceptionCellX, kReceptionCellY, false);
    RebuildAllFloors();
    gLoadFailed = false;
}
