/*
 * Gives the building inventory a table of plain functions to test, write, recreate and free
 * buildings, so it needs no call into the building classes itself. CanStore decides which
 * buildings qualify, and GetRecordSize gives the length WriteRecord passes on to Save. On the way
 * back, Create makes a blank building, ReadRecord fills it and AfterLoad resolves its links. A
 * null building is harmless in every function.
 */
#include "world/inventory_building_ops.h"

#include "gamedata/building_defs.h"
#include "gamedata/building_inventory.h"
#include "world/base_building.h"
#include "world/map_object_factory.h"

namespace {

bool CanStore(const CBaseBuildingObject* building) {
    if (!building || building->GetKind() != kMapObjectBuilding) return false;
    auto* b = const_cast<CBaseBuildingObject*>(building);  // the queries below are not const
    return b->GetType() != kReceptionType && b->IsSavable() && !b->IsRemoved() && b->IsConstructed() &&
           b->IsUpgradeDone() && !b->IsClosedLong();
}

int GetType(const CBaseBuildingObject* building) { return building ? building->GetType() : -1; }

uint32_t GetRecordSize(const CBaseBuildingObject* building) {
    return building ? const_cast<CBaseBuildingObject*>(building)->GetSaveSize() : 0;
}

bool WriteRecord(const CBaseBuildingObject* building, uint8_t* destination, uint32_t size) {
    return building && const_cast<CBaseBuildingObject*>(building)->Save(destination, size);
}

CBaseBuildingObject* Create(int type) {
    if (type < 0) return nullptr;
    // Made at cell (0, 0) and not filed on a floor, so the caller owns the result and frees it
    // through Destroy.
    CMapObject* object = CreateMapObject(static_cast<uint32_t>(type), 0, 0, 0, false, 0);
    CBaseBuildingObject* building = object ? object->AsBaseBuilding() : nullptr;
    if (!building) {
        delete object;
        return nullptr;
    }
    // CanStore refuses a building that is not savable, so without this a restored one could not be
    // stored again.
    building->SetSavable(true);
    return building;
}

bool ReadRecord(CBaseBuildingObject* building, const uint8_t* record, uint32_t size) {
    return building && building->Load(record, size);
}

void AfterLoad(CBaseBuildingObject* building) {
    if (building) building->ResolveLoadedLinks();
}

void Destroy(CBaseBuildingObject* building) {
    if (!building) return;
    building->UnloadGraphics();
    delete building;
}

}  // namespace

void InstallInventoryBuildingOps() {
    SInventoryBuildingOps ops;
    ops.canStore = CanStore;
    ops.getType = GetType;
    ops.getRecordSize = GetRecordSize;
    ops.writeRecord = WriteRecord;
    ops.create = Create;
    ops.readRecord = ReadRecord;
    ops.destroy = Destroy;
    ops.afterLoad = AfterLoad;
    SetInventoryBuildingOps(ops);
}
