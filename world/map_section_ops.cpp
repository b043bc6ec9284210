// The map section's view of the game's own buildings: the factory makes them, the building
// base answers for type, income clock, labels and room occupants.
#include "world/base_building.h"
#include "world/map_object_factory.h"
#include "world/map_section.h"
#include "world/world_manager.h"

namespace {

CBaseBuildingObject* AsBuilding(CMapObject* o) { return dynamic_cast<CBaseBuildingObject*>(o); }

CMapObject* CreateBuilding(int32_t type, int32_t x, int32_t y, bool flipped, uint8_t floor) {
    if (type < 0) return nullptr;
    return CreateMapObject(static_cast<uint32_t>(type), x, y, flipped ? 1 : 0, false, floor);
}

int32_t GetBuildingType(CMapObject* o) {
    CBaseBuildingObject* b = AsBuilding(o);
    return b ? b->GetType() : -1;
}

void StartIncomeClock(CMapObject* o) {
    if (CBaseBuildingObject* b = AsBuilding(o)) b->StartIncomeClock();
}

uint32_t GetOccupantId(CMapObject* o) {
    CBaseBuildingObject* b = AsBuilding(o);
    return b && b->IsGuestRoom() ? b->GetOccupantId() : 0;
}

// Until guests can be made from the save, a room only forgets its occupant.
void SetOccupant(CMapObject* room, CMapObject* guest) {
    CBaseBuildingObject* b = AsBuilding(room);
    if (b && guest == nullptr) b->SetOccupantId(0);
}

void AfterLoad(bool visit) {
    if (visit) return;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            CBaseBuildingObject* b = o->IsRemoved() ? nullptr : AsBuilding(o);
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
    ops.afterLoad = AfterLoad;
    return ops;
}
