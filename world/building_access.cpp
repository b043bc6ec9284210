// Building queries through the building facts.
#include "world/building_access.h"

#include <cstdlib>

#include "world/map_object.h"

IBuildingFacts* GetBuildingFacts(CMapObject* object) {
    if (object == nullptr || object->GetKind() != kMapObjectBuilding) return nullptr;
    return dynamic_cast<IBuildingFacts*>(object);
}

int32_t GetBuildingType(CMapObject* object) {
    IBuildingFacts* b = GetBuildingFacts(object);
    return b ? b->GetType() : -1;
}

bool IsAppealDecorationObject(CMapObject* object) {
    IBuildingFacts* b = GetBuildingFacts(object);
    return b && b->IsAppealDecoration();
}

void SetBuildingOpen(CMapObject* object, bool open) {
    if (IBuildingFacts* b = GetBuildingFacts(object)) b->SetOpen(open);
}

bool IsBuildingOpen(CMapObject* object) {
    IBuildingFacts* b = GetBuildingFacts(object);
    return b && b->IsOpen();
}

bool IsBuildingWorking(CMapObject* object) {
    IBuildingFacts* b = GetBuildingFacts(object);
    return b && b->IsConstructed() && b->IsUpgradeDone() && !b->IsClosedLong();
}

bool AutoCollectFromBuilding(CMapObject* object, int soundChance) {
    IBuildingFacts* b = GetBuildingFacts(object);
    if (b == nullptr || !IsBuildingWorking(object)) return false;
    if (b->HasCoinsReady() && b->IsOpen()) {
        b->CollectCoins(soundChance > 0 && rand() % soundChance == 0);
        return true;
    }
    if (b->HasTipMarker()) {
        b->CollectTip(soundChance > 0 && rand() % soundChance == 0);
        return true;
    }
    return false;
}
