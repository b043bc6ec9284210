// Types whose class has not been written yet are built from their definition row: a
// decoration becomes a CSavableDeco, a facility a plain building showing its icon and
// earning its row's income. Classes are entered in CreateForType as they are written.
#include "world/map_object_factory.h"

#include "buildings/air_balloon.h"
#include "buildings/attraction.h"
#include "buildings/bathroom.h"
#include "buildings/cash_machine.h"
#include "buildings/guest_room.h"
#include "buildings/reception.h"
#include "buildings/shop_template.h"
#include "buildings/temple_gate.h"
#include "gamedata/building_defs.h"
#include "world/base_building.h"
#include "world/building_world.h"
#include "world/savable_deco.h"

namespace {
constexpr uint32_t kLastType = kBuildingTypeCount - 1;
constexpr int32_t kGameStudioType = 139;
constexpr int32_t kTourAgencyType = 37;  // the game studio uses its rows, name and icon

// A facility shown by its icon until its own class exists.
class CIconFacility : public CBaseBuildingObject {
public:
    explicit CIconFacility(int32_t type) : CBaseBuildingObject(type) {}

    bool LoadGraphics() override {
        if (!LoadGraphicsCommon()) return false;
        AddPart(&mImage, GetBuildingIconId(static_cast<uint32_t>(mType)), true, true, -80, -148);
        return true;
    }
    void UnloadGraphics() override {
        RemovePart(&mImage);
        UnloadGraphicsCommon();
    }
    void Update(float dt) override { UpdateCommon(dt); }

private:
    SSpritePart mImage;
};

CBaseBuildingObject* CreateForType(uint32_t type) {
    const int32_t t = type == kGameStudioType ? kTourAgencyType : static_cast<int32_t>(type);
    if (CBaseBuildingObject* shop = CreateShopBuilding(t)) return shop;
    if (CBaseBuildingObject* room = CreateGuestRoom(t)) return room;
    if (CBaseBuildingObject* bathroom = CreateBathroom(t)) return bathroom;
    if (CBaseBuildingObject* attraction = CreateAttraction(t)) return attraction;
    switch (t) {
        // The front desk stands outside the floor grid; a stand-in that marks a footprint
        // cannot be filed at its cell and the hotel would have no desk to check in at.
        case kReceptionType:
            return new CReception();
        case 111:
            return new CATM01();
        case 124:
        case 131:
        case 132:
        case 133:
            return new CAirBalloon01(t);
        case 151:
            return new CTempleGate();
        default:
            break;
    }
    const SBuildingDef* def = GetBuildingDef(type);
    if (def && def->facility == 0 && type != kGameStudioType) return new CSavableDeco(t);
    return new CIconFacility(t);
}

struct SCombineOffset {
    int32_t dx, dy;
    uint8_t flipped;  // required flipped value; kAnyFlip for any
};
constexpr uint8_t kAnyFlip = 255;

struct SCombineRow {
    int32_t typeA, typeB;  // the types that combine with each other
    uint32_t result;
    SCombineOffset offsets[4];
};

constexpr SCombineRow kCombineRows[] = {
    {0, 0, 91, {{-1, 0, kAnyFlip}, {1, 0, kAnyFlip}, {0, -1, kAnyFlip}, {0, 1, kAnyFlip}}},
    // Bathrooms join along x when unflipped and along y when flipped.
    {1, 2, 130, {{-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}}},
};

bool InRow(const SCombineRow& row, int32_t type) { return type == row.typeA || type == row.typeB; }

// Level index 4 is shown as level 5.
bool IsReadyToCombine(const CBaseBuildingObject& b) {
    return b.GetLevel() >= 4 && b.IsConstructed() && b.IsUpgradeDone() && !b.IsClosedLong();
}
}  // namespace

CMapObject* CreateMapObject(uint32_t type, int32_t x, int32_t y, uint8_t flipped, bool addToFloor, int32_t floor) {
    if (type > kLastType) return nullptr;
    CBaseBuildingObject* object = CreateForType(type);
    object->LoadGraphics();
    object->SetGridPosition(x, y);
    object->SetFlipped(flipped != 0);
    if (addToFloor) {
        GetBuildingWorld().AddObjectToFloor(static_cast<uint8_t>(floor), object);
    } else {
        object->SetFloor(static_cast<uint8_t>(floor));
    }
    return object;
}

uint32_t FindCombinePartner(CBaseBuildingObject* building, CBaseBuildingObject** partner) {
    if (partner) *partner = nullptr;
    if (!building || !IsReadyToCombine(*building)) return kBuildingTypeCount;
    const uint8_t flipped = building->IsFlipped() ? 1 : 0;
    for (const SCombineRow& row : kCombineRows) {
        if (!InRow(row, building->GetType())) continue;
        for (const SCombineOffset& o : row.offsets) {
            if (o.flipped != kAnyFlip && o.flipped != flipped) continue;
            CMapObject* found = GetBuildingWorld().FindBuildingAt(building->GetFloor(), building->GetCellX() + o.dx,
                                                                  building->GetCellY() + o.dy);
            if (!found || found == building || found->GetKind() != kMapObjectBuilding) continue;
            CBaseBuildingObject* other = static_cast<CBaseBuildingObject*>(found);
            if (!InRow(row, other->GetType())) continue;
            if (o.flipped != kAnyFlip && other->IsFlipped() != (o.flipped != 0)) continue;
            if (other->IsRemoved() || !other->IsSavable() || !IsReadyToCombine(*other)) continue;
            if (partner) *partner = other;
            return row.result;
        }
    }
    return kBuildingTypeCount;
}
