/*
 * Answers questions about map objects by dispatching on their real class, with -1 for an object of
 * the wrong kind.
 */
#include "windows/shared/map_object_helpers.h"

#include "world/base_building.h"
#include "world/building_access.h"
#include "world/npc_object.h"
#include "world/world_manager.h"

void ShowNeighbourBonus(CBaseBuildingObject* building, int32_t x, int32_t y, bool gained) {
    // Testing the pointer first lets callers pass the result of a failed lookup straight in.
    if (!building || !building->IsAppealDecoration()) return;
    const int32_t appeal = static_cast<int32_t>(building->GetAppeal());
    if (appeal == 0) return;
    ShowNeighbourBonusTexts(GetCurrentFloorIndex(), x, y, appeal, gained);
}

int GetGuestTypeOf(CMapObject* npc) {
    // A null npc also gives -1, since dynamic_cast of null is null.
    auto* guest = dynamic_cast<CNPCObject*>(npc);
    return guest ? static_cast<int>(guest->GetType()) : -1;
}

int32_t BuildingTypeOf(CMapObject* object) {
    if (CBaseBuildingObject* building = BaseBuildingOf(object)) return building->GetType();
    return GetBuildingType(object);
}
