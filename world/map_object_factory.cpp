// The one factory of map objects by type: the placement and shop windows, the save
// loader and the floor rebuild all make their objects here. Types whose class has not been
// written yet are built from their definition row: a decoration becomes a CSavableDeco, a
// facility a plain building showing its icon and earning its row's income.
#include "world/map_object_factory.h"

#include <algorithm>
#include <iterator>

#include "buildings/air_balloon.h"
#include "buildings/attraction.h"
#include "buildings/bathroom.h"
#include "buildings/cash_machine.h"
#include "buildings/game_studio.h"
#include "buildings/guest_room.h"
#include "buildings/reception.h"
#include "buildings/shop_template.h"
#include "buildings/street_pieces.h"
#include "buildings/temple_gate.h"
#include "gamedata/building_defs.h"
#include "world/base_building.h"
#include "world/building_world.h"
#include "world/deco_ad.h"
#include "world/deco_object.h"
#include "world/deco_wall.h"
#include "world/savable_deco.h"

namespace {
constexpr uint32_t kLastType = kBuildingTypeCount - 1;
constexpr int32_t kGameStudioType = 139;
constexpr int32_t kItemShopType = 36, kTourAgencyType = 37, kAdBoardType = 277;
constexpr int32_t kFirstWallType = 27, kLastWallType = 34;

// Floor tiles, fences and wall pieces: one cell each, walkable, drawn under what stands on them.
constexpr int32_t kFloorPieceTypes[] = {4,   18,  25,  26,  45,  47,  95,  96,  97,  98,  103, 104, 105, 108, 109, 110,
                                        112, 113, 119, 215, 216, 217, 218, 230, 231, 237, 238, 250, 252, 255, 269, 279,
                                        294, 302, 332, 333, 334, 335, 336, 365, 375, 376, 384, 413, 414, 421, 422};
static_assert(std::size(kFloorPieceTypes) == 47);
// Street, fences and stairs: scenery of the floor's own layout.
constexpr int32_t kSceneryTypes[] = {14, 15, 35, 87, 88};

bool IsOneOf(const int32_t* first, const int32_t* last, int32_t type) { return std::find(first, last, type) != last; }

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

CMapObject* CreateForType(uint32_t type) {
    const int32_t t = static_cast<int32_t>(type);
    if (IsOneOf(std::begin(kFloorPieceTypes), std::end(kFloorPieceTypes), t)) return new CFloor01(t);
    if (IsOneOf(std::begin(kSceneryTypes), std::end(kSceneryTypes), t)) return new CDecoObject(t);
    if (t >= kFirstWallType && t <= kLastWallType) return new CDecoWall(t);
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
        case kItemShopType:
            return new CItemShop();
        case kTourAgencyType:
            return new CTourAgency();
        // Built on the tour agency's rows, name and icon.
        case kGameStudioType:
            return new CGameStudio();
        case kAdBoardType:
            return new CDecoAd();
        default:
            break;
    }
    const SBuildingDef* def = GetBuildingDef(type);
    if (def && def->facility == 0) return new CSavableDeco(t);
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
    CMapObject* object = CreateForType(type);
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
