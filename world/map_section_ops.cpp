// The map section's view of the game's own buildings: the factory makes them, the building
// base answers for type, income clock, labels and room occupants.
#include "world/base_building.h"
#include "world/map_object_factory.h"
#include "world/map_section.h"
#include "world/npc_object.h"
#include "world/world_manager.h"

namespace {

CMapObject* CreateBuilding(int32_t type, int32_t x, int32_t y, bool flipped, uint8_t floor) {
    if (type < 0) return nullptr;
    return CreateMapObject(static_cast<uint32_t>(type), x, y, flipped ? 1 : 0, false, floor);
}

int32_t GetBuildingType(CMapObject* o) {
    CBaseBuildingObject* b = BaseBuildingOf(o);
    return b ? b->GetType() : -1;
}

void StartIncomeClock(CMapObject* o) {
    if (CBaseBuildingObject* b = BaseBuildingOf(o)) b->StartIncomeClock();
}

uint32_t GetOccupantId(CMapObject* o) {
    CBaseBuildingObject* b = BaseBuildingOf(o);
    return b && b->IsGuestRoom() ? b->GetOccupantId() : 0;
}

void SetOccupant(CMapObject* room, CMapObject* guest) {
    CBaseBuildingObject* b = BaseBuildingOf(room);
    if (b) b->SetOccupantId(guest ? guest->GetId() : 0);
}

CNPCObject* AsGuest(CMapObject* o) { return o ? o->AsGuestObject() : nullptr; }

CMapObject* CreateGuest() { return new CNPCObject(0); }

uint32_t GetSavedGuestId(CMapObject* o) {
    CNPCObject* guest = AsGuest(o);
    return guest ? guest->GetSavedId() : 0;
}

// A leader's record names its companion; the follower's leader is found from it. Runs
// once per guest after a load, over a few hundred guests at most.
uint32_t GetLeaderSavedId(CMapObject* o) {
    CNPCObject* follower = AsGuest(o);
    if (!follower || follower->GetSavedId() == 0) return 0;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* other : floor->objects) {
            CNPCObject* leader = other == o || other->IsRemoved() ? nullptr : AsGuest(other);
            if (leader && leader->GetSavedCompanionId() == follower->GetSavedId()) return leader->GetSavedId();
        }
    }
    return 0;
}

void LinkFollower(CMapObject* follower, CMapObject* leader) {
    CNPCObject* f = AsGuest(follower);
    CNPCObject* l = AsGuest(leader);
    if (f && l) l->LinkFollower(f);
}

void SyncGuest(CMapObject* o) {
    if (CNPCObject* guest = AsGuest(o)) {
        guest->SyncPosition();
        guest->RefreshStandingBuilding();
        guest->DropBookingsBeyond(GetFloorCount());
    }
}

// The whole loaded map is live here: queues find their guests, markers read the loaded
// profile, and every floor's reachability is worked out with all of its buildings in place.
void AfterLoad(bool visit) {
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            CBaseBuildingObject* b = o->IsRemoved() ? nullptr : BaseBuildingOf(o);
            if (b && b->IsSavable()) b->ResolveLoadedLinks();
        }
    }
    for (uint32_t f = 0; f < GetFloorCount(); ++f) RefreshFloorReachability(f);
    if (visit) return;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            CBaseBuildingObject* b = o->IsRemoved() ? nullptr : BaseBuildingOf(o);
            if (b && b->IsSavable()) b->UpdateLabel();
        }
    }
}

}  // namespace

SMapSectionOps GameMapSectionOps() {
    SMapSectionOps ops;
    ops.createBuilding = CreateBuilding;
    ops.getBuildingType = GetBuildingType;
    ops.startIncomeClock = StartIncomeClock;
    ops.getOccupantId = GetOccupantId;
    ops.setOccupant = SetOccupant;
    ops.createGuest = CreateGuest;
    ops.getSavedGuestId = GetSavedGuestId;
    ops.getCompanionId = GetLeaderSavedId;
    ops.linkFollower = LinkFollower;
    ops.syncGuest = SyncGuest;
    ops.afterLoad = AfterLoad;
    return ops;
}
