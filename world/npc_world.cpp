// World queries for guests: rooms, the reception queue, visit candidates, alternatives.
#include "world/npc_world.h"

#include <cstdlib>
#include <vector>

#include "gamedata/player_profile.h"
#include "world/base_building.h"
#include "world/floor_grid.h"
#include "world/npc_object.h"
#include "world/world_manager.h"

namespace {
// Narrows a floor list entry to a live building. Null, flagged objects and other kinds all give
// nullptr, so callers need a single test, even on the empty result of a cell lookup.
CBaseBuildingObject* AsBuilding(CMapObject* o) {
    if (o == nullptr || o->IsRemoved() || o->GetKind() != kMapObjectBuilding) return nullptr;
    return o->AsBaseBuilding();
}

// Both room searches use this test, so they choose from the same rooms. It is stricter than
// CountFreeRooms, which also counts rooms closed for a long time, so that count can be above zero
// while no room can be booked.
bool IsBookable(CBaseBuildingObject* b) {
    return b->IsSavable() && b->IsGuestRoom() && b->IsOpen() && b->IsConstructed() && b->IsUpgradeDone() &&
           !b->IsClosedLong() && !b->IsOccupied();
}

}  // namespace

CBaseBuildingObject* FindReceptionBuilding() {
    for (CMapObject* o : GetFloorObjects(0)) {
        CBaseBuildingObject* b = AsBuilding(o);
        if (b != nullptr && b->GetType() == kReceptionType) return b;
    }
    return nullptr;
}

uint32_t CountFreeRooms() {
    uint32_t n = 0;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            CBaseBuildingObject* b = AsBuilding(o);
            if (b == nullptr || !b->IsSavable() || !b->IsGuestRoom()) continue;
            // Rooms closed for a long time still count as free.
            if (b->IsConstructed() && b->IsUpgradeDone() && b->IsOpen() && !b->IsOccupied()) ++n;
        }
    }
    return n;
}

uint32_t GetReceptionQueueLength() {
    CBaseBuildingObject* reception = FindReceptionBuilding();
    // Without a reception the queue reads as ten guests long, so the result can't be mistaken for
    // an empty queue.
    if (reception == nullptr) return 10;
    const int32_t side = reception->ChooseSide(reception->GetCellX(), reception->GetCellY() - 1);
    return reception->GetSideQueue(side).Count();
}

CBaseBuildingObject* FindBestFreeRoom(int32_t x, int32_t y) {
    CBaseBuildingObject* best = nullptr;
    int32_t bestValue = 0;
    const auto& floors = GetFloors();
    for (size_t f = 0; f < floors.size(); ++f) {
        bool filled = false;
        for (CMapObject* o : floors[f]->objects) {
            CBaseBuildingObject* b = AsBuilding(o);
            if (b == nullptr || !IsBookable(b)) continue;
            const int32_t value = b->GetVisitValue();
            // The value is compared first, so that reachability is looked up just for rooms that
            // would win. Testing best for nullptr lets the first reachable room in whatever its
            // value, even zero or less.
            if (best != nullptr && value <= bestValue) continue;
            // The reachability field is computed at most once per floor, and not at all on a floor
            // without a room that could beat the best so far.
            if (!filled) {
                // The same cells a path search from each room back to (x, y) would reach.
                floors[f]->grid.ComputeReachability(x, y, true);
                filled = true;
            }
            if (!floors[f]->grid.IsReachable(b->GetCellX(), b->GetCellY())) continue;
            best = b;
            bestValue = value;
        }
    }
    return best;
}

CBaseBuildingObject* FindBestFreeRoomBySearch(int32_t x, int32_t y) {
    CBaseBuildingObject* best = nullptr;
    int32_t bestValue = 0;
    std::vector<SPathCell> path;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            CBaseBuildingObject* b = AsBuilding(o);
            if (b == nullptr || !IsBookable(b)) continue;
            // Here the path test comes before the value test, the other way round from
            // FindBestFreeRoom. A room must pass both to become the best, so the order doesn't
            // change the answer.
            if (!floor->grid.FindPath(x, y, b->GetCellX(), b->GetCellY(), &path, true)) continue;
            const int32_t value = b->GetVisitValue();
            if (best != nullptr && value <= bestValue) continue;
            best = b;
            bestValue = value;
        }
    }
    return best;
}

// Applies the rules that depend on the building first, then asks the building about this guest. A
// guest without a budget is left with the buildings that are free to visit.
bool CanGuestVisit(CBaseBuildingObject* b, CNPCObject* npc, bool hasBudget) {
    if (b == nullptr || b->IsRemoved() || b->GetType() == kReceptionType || b->IsGuestRoom()) return false;
    if (!b->IsVisitable() || !b->IsOpen() || !b->IsConstructed() || !b->IsUpgradeDone() || b->IsClosedLong())
        return false;
    // The answer comes from the building's own class. CSavableDeco, for one, refuses all guests,
    // so such decorations never become candidates.
    if (!b->AcceptsVisitor(npc)) return false;
    return hasBudget || b->IsFreeToVisit();
}

namespace {
// The buildings of each floor in list order, without the guests and scenery that make up
// most of a busy floor; rebuilt when any floor's list changes.
struct SFloorBuildings {
    // Zero differs from the world's starting revision of 1, so the first query builds the lists.
    uint64_t revision = 0;
    std::vector<std::vector<CBaseBuildingObject*>> floors;
};
SFloorBuildings gFloorBuildings;
// Routes asked for only to learn whether one exists: the room is kept between questions.
std::vector<SPathCell> gRouteProbe;

// The returned reference holds until the next rebuild, so don't keep it across changes to the
// floors. The cached pointers are raw: whatever deletes an object must raise the revision, as
// DeleteFlaggedObject does.
const std::vector<CBaseBuildingObject*>& BuildingsOfFloor(uint32_t floor) {
    if (gFloorBuildings.revision != GetFloorObjectsRevision()) {
        gFloorBuildings.revision = GetFloorObjectsRevision();
        const auto& floors = GetFloors();
        gFloorBuildings.floors.assign(floors.size(), {});
        for (size_t f = 0; f < floors.size(); ++f)
            for (CMapObject* o : floors[f]->objects)
                if (CBaseBuildingObject* b = AsBuilding(o)) gFloorBuildings.floors[f].push_back(b);
    }
    // A floor number past the end gives this shared empty list, so callers can loop over the
    // result without a check.
    static const std::vector<CBaseBuildingObject*> kNone;
    return floor < gFloorBuildings.floors.size() ? gFloorBuildings.floors[floor] : kNone;
}
}  // namespace

// Appends to out with at most one building per type. The count carries over from earlier floors,
// so a building here can also replace one of its type found on another floor.
EVisitScan CollectVisitCandidates(uint32_t floor, CNPCObject* npc, CBaseBuildingObject** out, uint32_t capacity,
                                  uint32_t* count) {
    const bool hasBudget = npc->GetBudget() != 0;
    for (CBaseBuildingObject* b : BuildingsOfFloor(floor)) {
        // A building can be flagged after the cached list was built, since flagging alone doesn't
        // raise the revision.
        if (b->IsRemoved() || !CanGuestVisit(b, npc, hasBudget)) continue;
        bool sameType = false;
        for (uint32_t i = 0; i < *count; ++i) {
            if (out[i]->GetType() != b->GetType()) continue;
            sameType = true;
            const uint32_t mine = b->CountQueuedVisitors(), theirs = out[i]->CountQueuedVisitors();
            // The shorter queue wins: 1 waiting replaces 2, while 1 against 1 keeps the earlier
            // building. With both empty the newcomer takes the slot one time in three, which
            // spreads guests over equal buildings.
            if (mine < theirs || (mine == 0 && theirs == 0 && rand() % 3 == 0)) out[i] = b;
            break;
        }
        if (sameType) continue;
        out[(*count)++] = b;
        // The limit is tested after storing, so the caller must offer at least one free slot.
        // FindVisitCandidates returns early on a capacity of zero for this reason.
        if (*count >= capacity || *count >= kMaxVisitCandidates) return kVisitScanFull;
    }
    // With the near-floor search on, a floor that leaves at least one candidate in the list ends
    // the search.
    return IsNearFloorSearchOn() && *count > 0 ? kVisitScanStop : kVisitScanGoOn;
}

uint32_t FindVisitCandidates(CNPCObject* npc, CBaseBuildingObject** out, uint32_t capacity) {
    uint32_t count = 0;
    if (capacity == 0) return 0;
    const int32_t floors = static_cast<int32_t>(GetFloorCount());
    const int32_t own = npc->GetFloor();
    if (own >= floors) return 0;
    if (CollectVisitCandidates(static_cast<uint32_t>(own), npc, out, capacity, &count) != kVisitScanGoOn) return count;
    // Runs until both directions have left the building. From floor 2 of 5 the order is 2, 3, 1,
    // 4, 0.
    for (int32_t d = 1; own + d < floors || own - d >= 0; ++d) {
        if (own + d < floors &&
            CollectVisitCandidates(static_cast<uint32_t>(own + d), npc, out, capacity, &count) != kVisitScanGoOn)
            break;
        if (own - d >= 0 &&
            CollectVisitCandidates(static_cast<uint32_t>(own - d), npc, out, capacity, &count) != kVisitScanGoOn)
            break;
    }
    return count;
}

// Returns the first match in list order, not the nearest. It must stand on the busy building's
// floor, have no queue and be reachable from (x, y).
CBaseBuildingObject* FindAlternativeBuilding(int32_t type, int32_t x, int32_t y, int32_t range,
                                             CBaseBuildingObject* busy) {
    if (busy == nullptr) return nullptr;
    SFloor* floor = GetFloor(busy->GetFloor());
    if (floor == nullptr) return nullptr;
    std::vector<SPathCell>& path = gRouteProbe;
    for (CMapObject* o : floor->objects) {
        CBaseBuildingObject* b = AsBuilding(o);
        if (b == nullptr || b == busy || b->GetType() != type) continue;
        // The range is a square: with range 3, a building 3 cells away on both axes still counts.
        if (std::abs(b->GetCellX() - x) > range || std::abs(b->GetCellY() - y) > range) continue;
        if (b->CountQueuedVisitors() != 0 || !b->IsOpen() || !b->IsConstructed() || !b->IsUpgradeDone() ||
            b->IsClosedLong())
            continue;
        if (floor->grid.FindRoute(x, y, b->GetCellX(), b->GetCellY(), &path, true)) return b;
    }
    return nullptr;
}

int32_t GetNeighbourAppealBonus(uint32_t floor, int32_t x, int32_t y, CMapObject* self) {
    // An unknown floor is read as the ground floor.
    if (GetFloor(floor) == nullptr) floor = 0;
    int32_t sum = 0;
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            CBaseBuildingObject* b = AsBuilding(FindBuildingAt(floor, x + dx, y + dy));
            if (b == nullptr || b == self || !b->IsAppealDecoration()) continue;
            const int32_t appeal = static_cast<int32_t>(b->GetAppeal());
            // An appeal of 5 adds 5 from a straight neighbour and 2 from a diagonal one, as the
            // shift drops the half.
            sum += (dx != 0 && dy != 0) ? appeal >> 1 : appeal;
        }
    }
    return sum;
}
