// Routing guests over the floors and what a guest does when its queue runs empty.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gamedata/item_stock.h"
#include "world/base_building.h"
#include "world/floor_grid.h"
#include "world/npc_object.h"
#include "world/npc_world.h"
#include "world/world_manager.h"

namespace {
constexpr int32_t kStairsX = -1, kStairsY = 1;
constexpr int32_t kStreetEdgeX = -3;

// Where the guest will stand once the commands queued so far have run, not where it stands now.
// Each helper that adds walks moves the cursor along, because the next helper plans from it.
struct SCursor {
    uint32_t floor;
    int32_t x, y;
};

// The route being turned into walk steps, kept from walk to walk so that planning one
// allocates nothing once the longest route has been seen.
std::vector<SPathCell> gRoute;

// Brings the cursor onto the floor grid: from the street along the pavement to the
// entrance row and in; from the stairs one cell in.
void EnterGrid(CNPCObject* npc, SCursor* at) {
    if (at->x >= 0 && at->y >= 0) return;
    if (at->floor == 0 && at->x <= kStreetEdgeX) {
        // The way in bends at the entrance row: first along y to that row, then along x. A guest
        // already on the row gets only the second walk.
        if (at->y != kEntranceY) npc->AddWalkSegment(at->x, at->y, at->x, kEntranceY, false);
        npc->AddWalkSegment(at->x, kEntranceY, kEntranceX, kEntranceY, false);
        *at = {at->floor, kEntranceX, kEntranceY};
        return;
    }
    const int32_t y = std::max(at->y, 0);
    npc->AddWalkTo(0, y, false, true, 0, 0);
    *at = {at->floor, 0, y};
}

// Plans from the cursor and adds one walk per cell of the route. With includeTarget false the last
// cell is dropped, so that the guest stops in front of a building instead of inside it. On failure
// neither the queue nor the cursor has changed.
bool WalkPath(CNPCObject* npc, SCursor* at, int32_t toX, int32_t toY, bool includeTarget) {
    SFloor* floor = GetFloor(at->floor);
    if (floor == nullptr) return false;
    std::vector<SPathCell>& path = gRoute;
    if (!floor->grid.FindRoute(at->x, at->y, toX, toY, &path, true)) return false;
    // An empty path is tested first, since size() - 1 would wrap to a huge count.
    const size_t n = includeTarget ? path.size() : (path.empty() ? 0 : path.size() - 1);
    for (size_t i = 0; i < n; ++i) npc->AddWalkTo(path[i].x, path[i].y, false, true, 0, 0);
    if (n > 0) {
        at->x = path[n - 1].x;
        at->y = path[n - 1].y;
    }
    return true;
}

// Adds one command for the whole climb: from floor 1 to floor 4 there is a single change with
// target 4, not one per floor. On failure some walks may already be queued, which Route takes
// back.
bool ChangeFloorTo(CNPCObject* npc, SCursor* at, uint32_t floor) {
    if (at->floor == floor) return true;
    if (GetFloor(floor) == nullptr) return false;
    EnterGrid(npc, at);
    if (!WalkPath(npc, at, 0, kStairsY, true)) return false;
    const SWorldPoint stairs = GridToScreen(kStairsX, kStairsY);
    const bool up = floor > at->floor;
    npc->AddChangeFloor(stairs.x, stairs.y - kNPCLift, static_cast<int32_t>(floor), up);
    // Going up arrives at the down stairs (-1, 0), going down at the up stairs (-1, 1).
    *at = {floor, -1, up ? 0 : 1};
    // Steps off the stairs into column 0, which is why the EnterGrid call that follows in Route
    // then adds nothing.
    npc->AddWalkTo(0, at->y, false, true, 0, 0);
    at->x = 0;
    return true;
}

bool Route(CNPCObject* npc, uint32_t floor, CBaseBuildingObject* b, bool noAlternative, int32_t desk) {
    SCursor at{npc->GetFloor(), npc->GetCellX(), npc->GetCellY()};
    // Commands queued before this call are kept on failure; only those past this count are cut
    // off.
    const size_t before = npc->GetCommandCount();
    bool ok = ChangeFloorTo(npc, &at, floor);
    if (ok) EnterGrid(npc, &at);
    if (ok && b->GetType() == kReceptionType) {
        // The reception stands outside the grid: its queue cell is reached from the entrance.
        ok = WalkPath(npc, &at, kEntranceX, kEntranceY, true);
        if (ok) npc->AddWalkTo(b->GetCellX(), b->GetCellY() - 1, false, true, 0, 0);
        if (ok) npc->AddQueueAtBuilding(b->GetCellX(), b->GetCellY(), b->GetType(), 3, desk != 0, noAlternative);
    } else if (ok) {
        ok = WalkPath(npc, &at, b->GetCellX(), b->GetCellY(), false);
        if (ok) {
            // The cursor now holds the cell where the walks end, so the side is chosen from there
            // and not from where the guest stands now.
            const int32_t side = b->ChooseSide(at.x, at.y);
            npc->AddQueueAtBuilding(b->GetCellX(), b->GetCellY(), b->GetType(), side, false, noAlternative);
        }
    }
    if (!ok) {
        // Nothing half-routed stays behind.
        npc->TruncateCommands(before);
        return false;
    }
    return true;
}
}  // namespace

bool RouteNPCToBuilding(CNPCObject* npc, uint32_t floor, int32_t x, int32_t y, CBaseBuildingObject* building,
                        bool noAlternative) {
    if (npc == nullptr || building == nullptr || building->IsRemoved()) return false;
    if (building->GetCellX() != x || building->GetCellY() != y) return false;
    return Route(npc, floor, building, noAlternative, 0);
}

bool RouteNPCToDesk(CNPCObject* npc, CBaseBuildingObject* reception, int32_t desk) {
    if (npc == nullptr || reception == nullptr || reception->IsRemoved()) return false;
    return Route(npc, reception->GetFloor(), reception, true, desk);
}

void SendGuestToReception(CNPCObject* npc) {
    auto* reception = FindReceptionBuilding();
    if (reception == nullptr || !RouteNPCToDesk(npc, reception, 1)) {
        npc->SetRemoved(true);
        return;
    }
    npc->AddCheckIn(reception->GetCellX(), reception->GetCellY(), 2);
}

void SendAcrossStreet(CNPCObject* npc, int32_t x, int32_t y) {
    npc->AddWalkSegment(npc->GetCellX(), npc->GetCellY(), x, y, true);
}

// Tells the cases apart by the building under the guest: its own room means another visit or
// departure, a visitable building means paying and going back to the room, and anything else ends
// with the guest removed.
void DecideNextGuestAction(CNPCObject* npc) {
    if (npc == nullptr || npc->IsRemoved()) return;
    const uint32_t floor = npc->GetFloor();
    auto* b = BaseBuildingOf(FindBuildingAt(floor, npc->GetCellX(), npc->GetCellY()));
    if (b == nullptr) {
        npc->SetRemoved(true);
        return;
    }
    // The carried item is tested first, so a guest with full hands never uses up a find chance.
    if (npc->GetCarriedItem() == kNPCNoItem && ConsumeItemFindChance()) {
        npc->SetCarriedItem(PickRandomOfferItem(), b->GetType());
    }
    // Looked up afresh by cell, so a different building may turn up there; IsOccupiedBy decides
    // whether it is still this guest's room.
    auto* room = npc->HasRoom() ? BaseBuildingOf(FindBuildingAt(static_cast<uint32_t>(npc->GetRoomFloor()),
                                                                npc->GetRoomX(), npc->GetRoomY()))
                                : nullptr;
    const bool roomIsMine = room != nullptr && room->IsOccupiedBy(npc);
    // A visit value of 250 gives 1.25 and 500 or more gives 1.5; without a room of its own the
    // guest goes at 1.0.
    npc->SetSpeedFactor(roomIsMine ? 1.0f + static_cast<float>(std::min(room->GetVisitValue(), 500)) * 0.001f : 1.0f);

    if (roomIsMine && b == room) {
        if (npc->GetVisitsLeft() > 0) {
            npc->SetVisitsLeft(static_cast<uint8_t>(npc->GetVisitsLeft() - 1));
            CBaseBuildingObject* candidates[kMaxVisitCandidates];
            const uint32_t n = FindVisitCandidates(npc, candidates, kMaxVisitCandidates);
            bool routed = false;
            if (n > 0) {
                b->FreeForVisitors();
                CBaseBuildingObject* pick = candidates[static_cast<uint32_t>(rand()) % n];
                routed = RouteNPCToBuilding(npc, pick->GetFloor(), pick->GetCellX(), pick->GetCellY(), pick, false);
            }
            // Covers both no candidate and no route, so that StartNextCommand below has a command
            // to start.
            if (!routed) npc->AddWait(0.5f);
        } else {
            b->FreeForVisitors();
            b->BuildLeaveScript(npc);
            npc->AddLeaveRoom();
        }
        npc->StartNextCommand();
        return;
    }

    if (b->IsVisitable()) {
        b->FreeForVisitors();
        if (!npc->HasRoom()) {
            npc->SetRemoved(true);
            return;
        }
        // With a price of 120 and a budget of 80 the building receives 80 and the guest is left
        // with 0: coins stored and coins spent are the same amount.
        const uint32_t amount = std::min<uint32_t>(b->GetPrice(), npc->GetBudget());
        b->AddStoredCoins(amount);
        npc->Spend(amount);
        // A room that was moved, stored or sold meanwhile leaves the guest nowhere to go:
        // it leaves the map rather than idle and count against the capacity.
        if (!roomIsMine || !RouteNPCToBuilding(npc, room->GetFloor(), room->GetCellX(), room->GetCellY(), room, true)) {
            npc->SetRemoved(true);
            return;
        }
        npc->StartNextCommand();
        return;
    }
    npc->SetRemoved(true);
}
