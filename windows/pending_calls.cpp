/*
 * Answers the screens' questions about buildings and guests. Some calls return a fixed answer or
 * do nothing, while the others walk the objects of every floor, skip the removed ones and use
 * AsBuilding to pick out buildings. The builder figures all rest on UsesBuilder, so the free count
 * and the soonest finish agree on which buildings are at work.
 */
#include "windows/pending_calls.h"

#include "gamedata/player_profile.h"
#include "world/base_building.h"
#include "world/building_access.h"
#include "world/world_manager.h"

bool SendTip(uint32_t, int32_t, int32_t) { return false; }

void CollectCoinsAt(CBaseBuildingObject* building) {
    if (building) building->CollectCoins(true);
}

void ShowNeighbourBonusChange(CBaseBuildingObject*, int32_t, int32_t, int32_t, int32_t) {}

// The argument is ignored, so callers passing 0 or false get the same count.
uint32_t CountPendingBuildings(int32_t) {
    uint32_t count = 0;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            if (o->IsRemoved()) continue;
            if (CBaseBuildingObject* building = AsBuilding(o); building && building->UsesBuilder()) ++count;
        }
    }
    return count;
}

int GetGuestTypeOf(CMapObject*) { return -1; }

void DrawGuestPortrait(CMapObject*, float, float) {}

bool ReturnHome() { return false; }

void RefreshBuildingLabels() {
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            // The cast is unchecked: it relies on every object of this kind deriving from
            // CBaseBuildingObject.
            if (!o->IsRemoved() && o->GetKind() == kMapObjectBuilding)
                static_cast<CBaseBuildingObject*>(o)->UpdateLabel();
        }
    }
}

uint32_t CountBuildingsWithCoinsReady() {
    uint32_t count = 0;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            if (CBaseBuildingObject* building = AsBuilding(o); building && !o->IsRemoved() && building->IsCoinsReady())
                ++count;
        }
    }
    return count;
}

// A null object gives null, so callers need no check of their own before asking.
CBaseBuildingObject* AsBuilding(CMapObject* object) { return dynamic_cast<CBaseBuildingObject*>(object); }

int32_t BuildingTypeOf(CMapObject* object) {
    if (CBaseBuildingObject* building = AsBuilding(object)) return building->GetType();
    return GetBuildingType(object);
}

uint32_t GetFreeBuilderCount() {
    // Compared before subtracting because the counts are unsigned: 1 builder with 2 buildings at
    // work would wrap to a huge number instead of giving 0.
    const uint32_t builders = GetBuilderCount(), busy = CountPendingBuildings(0);
    return builders > busy ? builders - busy : 0;
}

// A finished building is measured by its upgrade time, an unfinished one by its build time. Only a
// strictly shorter time replaces the best, so with 300, 120 and 120 seconds left the first of the
// two 120s is returned.
CBaseBuildingObject* FindSoonestFinishingBuilding() {
    CBaseBuildingObject* best = nullptr;
    uint32_t bestLeft = 0;
    for (const auto& floor : GetFloors()) {
        for (CMapObject* o : floor->objects) {
            CBaseBuildingObject* building = AsBuilding(o);
            if (!building || o->IsRemoved() || !building->UsesBuilder()) continue;
            const uint32_t left =
                building->IsConstructed() ? building->GetUpgradeSecondsLeft() : building->GetBuildSecondsLeft();
            if (!best || left < bestLeft) {
                best = building;
                bestLeft = left;
            }
        }
    }
    return best;
}
