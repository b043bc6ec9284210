// Building queries over the fixed buildings, the only building classes so far.
#include "world/building_access.h"

#include "buildings/fixed_pieces.h"

int32_t GetBuildingType(CMapObject* object) {
    auto* b = dynamic_cast<CFixedBuilding*>(object);
    return b ? b->GetType() : -1;
}

bool IsAppealDecorationObject(CMapObject* object) {
    auto* b = dynamic_cast<CFixedBuilding*>(object);
    return b && b->IsAppealDecoration();
}

void SetBuildingOpen(CMapObject* object, bool open) {
    if (auto* b = dynamic_cast<CFixedBuilding*>(object)) b->SetOpen(open);
}

bool IsBuildingOpen(CMapObject* object) {
    auto* b = dynamic_cast<CFixedBuilding*>(object);
    return b && b->IsOpen();
}

bool AutoCollectFromBuilding(CMapObject*, bool) { return false; }
