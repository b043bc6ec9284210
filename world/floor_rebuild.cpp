// Floor rebuild.
#include "world/floor_rebuild.h"

#include "world/deco_wall.h"
#include "world/map_object.h"
#include "world/map_object_factory.h"
#include "world/map_view.h"
#include "world/world_manager.h"

namespace {
// From this level on, the fence leaves rows 6 and 7 out and the game studio is placed at (-2, 6).
constexpr int32_t kStudioHotelLevel = 29;

enum : int32_t {
    kTypeReception = 3,
    kTypeBackWall = 4,
    kTypeStreet = 14,
    kTypeFenceA = 15,
    kTypeFenceB = 35,
    kTypeItemShop = 36,
    kTypeTourAgency = 37,
    kTypeStairsUp = 87,
    kTypeStairsDown = 88,
    kTypeGameStudio = 139,
    kTypeAdBoard = 277,
};

// Ownership passes to the floor when the add succeeds; a refused piece is still ours and is
// released here.
void Place(uint32_t floor, int32_t type, int32_t x, int32_t y, bool flipped) {
    CMapObject* o = CreateFixedPiece(type, x, y, flipped);
    if (o == nullptr) return;
    if (!AddObjectToFloor(floor, o)) {
        o->UnloadGraphics();
        delete o;
    }
}

// These pieces go into the structure list and not into a floor's object list, so DeleteFixedPieces
// does not meet them; RebuildFloor(0) frees them.
CMapObject* Structure(int32_t type, int32_t x, int32_t y, bool flipped, uint8_t floorByte) {
    CMapObject* o = CreateFixedPiece(type, x, y, flipped);
    if (o == nullptr) return nullptr;
    o->SetFloor(floorByte);
    GetStructureList().push_back(o);
    return o;
}

// Alternates the two fence types by parity. Negative coordinates work too: -1 & 1 is 1, so -1
// gives kTypeFenceB and -2 gives kTypeFenceA.
int32_t FenceType(int32_t i) { return (i & 1) ? kTypeFenceB : kTypeFenceA; }

void DeleteFixedPieces(uint32_t floorIndex) {
    SFloor* floor = GetFloor(floorIndex);
    MapObjectList& list = floor->objects;
    for (auto it = list.begin(); it != list.end();) {
        CMapObject* o = *it;
        // Guests belong to the guest set and keep walking through a rebuild.
        if (o->IsSavable() || o->GetKind() == kMapObjectNPC) {
            ++it;
            continue;
        }
        // The index entry and the grid cells are released while the object still exists, because
        // both calls need it. Otherwise the index would keep a dangling pointer and the cells
        // would stay occupied.
        if (o->GetKind() == kMapObjectBuilding) {
            UnindexBuilding(floorIndex, o);
            if (o->OccupiesGrid()) floor->grid.ClearFootprint(o);
        }
        o->UnloadGraphics();
        delete o;
        // Erasing invalidates this iterator, so the loop goes on from the one returned and does
        // not increment here.
        it = list.erase(it);
    }
}
}  // namespace

CMapObject* CreateFixedPiece(int32_t type, int32_t x, int32_t y, bool flipped) {
    // Rejected before the cast, which would turn a negative type into a very large unsigned one.
    if (type < 0) return nullptr;
    return CreateMapObject(static_cast<uint32_t>(type), x, y, flipped ? 1 : 0, false, 0);
}

// Removes the old fixed pieces, then places new ones from the current floor size. Savable objects
// and guests stay, so it can be run again on a floor in use.
void RebuildFloor(uint32_t floorIndex) {
    if (GetFloor(floorIndex) == nullptr) return;
    const int32_t W = GetFloorWidth(static_cast<int32_t>(floorIndex));
    const int32_t H = GetFloorHeight(static_cast<int32_t>(floorIndex));
    // The structure list belongs to the ground floor alone; rebuilding an upper floor must leave
    // it untouched.
    if (floorIndex == 0) {
        for (CMapObject* o : GetStructureList()) {
            o->UnloadGraphics();
            delete o;
        }
        GetStructureList().clear();
    }
    DeleteFixedPieces(floorIndex);

    for (int32_t x = 0; x < W; ++x) Place(floorIndex, kTypeBackWall, x, 0, false);
    // Starts at 1 because the loop above has already filled the corner cell (0, 0).
    for (int32_t y = 1; y < H; ++y) Place(floorIndex, kTypeBackWall, 0, y, true);
    if (floorIndex > 0) {
        Place(floorIndex, kTypeStairsUp, -1, 1, true);
        Place(floorIndex, kTypeStairsDown, -1, 0, false);
        return;
    }

    Place(0, kTypeStreet, -1, 2, false);
    Place(0, kTypeStreet, -2, 2, false);
    for (int32_t x = -8; x <= W + 7; ++x) {
        Place(0, kTypeStreet, x, -3, false);
        Place(0, kTypeStreet, x, -4, false);
    }
    for (int32_t y = -8; y <= H + 7; ++y) {
        // The strip along x has already covered these two rows, so skipping them avoids doubled
        // street tiles at the crossing.
        if (y == -4 || y == -3) continue;
        Place(0, kTypeStreet, -4, y, true);
        Place(0, kTypeStreet, -3, y, true);
    }
    Place(0, kTypeStairsUp, -1, 1, true);

    Place(0, 27, -1, -1, false);
    Place(0, 30, W, -1, false);
    Place(0, 29, -1, H, false);
    Structure(27, -1, -1, false, 0);
    Structure(30, W, -1, false, 0);
    Structure(29, -1, H, false, 0);
    Structure(28, W, H, false, 0);
    // The x = -1 and y = -1 sides are placed on the floor and in the structure list as well; the W
    // and H sides, types 33 and 34, go only into the list.
    for (int32_t x = 0; x < W; ++x) {
        Place(0, 32, x, -1, false);
        Structure(32, x, -1, false, 0);
        Structure(33, x, H, false, 0);
    }
    // Cells (-1, 2) and (-1, 3) stay open as the entrance.
    for (int32_t y = 0; y < H; ++y) {
        Structure(34, W, y, false, 0);
        // Row 0 and rows from 4 up get an ordinary piece; row 1 gets its own below, with the lamps
        // off.
        if (y < 1 || y > 3) Place(0, 31, -1, y, false);
        if (y == 1) {
            CMapObject* wall = CreateFixedPiece(31, -1, 1, false);
            static_cast<CDecoWall*>(wall)->SetLampsLit(false);
            if (!AddObjectToFloor(0, wall)) delete wall;
        }
        // The reception carries floor byte 1, while the other structure pieces carry 0.
        if (y == 3) Structure(kTypeReception, -1, 3, false, 1);
        Structure(31, -1, y, false, 0);
    }

    const int32_t level = GetHotelLevel();
    for (int32_t x = -1; x <= W; ++x) Place(0, FenceType(x), x, -2, false);
    for (int32_t y = -1; y <= H; ++y) {
        // Rows 0 to 5 stay without fence; the shop, the agency and two of the ad boards are placed
        // in that gap.
        if (y >= 0 && y <= 5) continue;
        if ((y == 6 || y == 7) && level >= kStudioHotelLevel) continue;
        Place(0, FenceType(y), -2, y, false);
    }

    Place(0, kTypeItemShop, -2, 0, false);
    Place(0, kTypeTourAgency, -2, 4, false);
    Place(0, kTypeAdBoard, -2, -2, false);
    Place(0, kTypeAdBoard, -2, 1, false);
    Place(0, kTypeAdBoard, -2, 3, false);
    if (level >= kStudioHotelLevel) Place(0, kTypeGameStudio, -2, 6, false);
}

void RebuildAllFloors() {
    for (uint32_t i = 0; i < GetFloorCount(); ++i) RebuildFloor(i);
    // Centres the camera across the map and puts it 125 above the bottom edge: a map 2000 by 1500
    // gives (1000, 1375).
    SetCameraPosition(GetMapScreenWidth() * 0.5f, GetMapScreenHeight() - 125.0f);
}
