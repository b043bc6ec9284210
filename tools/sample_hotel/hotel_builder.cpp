#include "hotel_builder.h"

#include <cstdlib>
#include <memory>

#include "buildings/attraction.h"
#include "buildings/bathroom.h"
#include "buildings/guest_room.h"
#include "buildings/shop_template.h"
#include "engine/clock.h"
#include "engine/event_manager.h"
#include "game/game_core.h"
#include "gamedata/building_defs.h"
#include "gamedata/building_inventory.h"
#include "gamedata/building_levels.h"
#include "gamedata/guest_types.h"
#include "gamedata/save_file.h"
#include "world/base_building.h"
#include "world/guest_spawner.h"
#include "world/map_object_factory.h"
#include "world/npc_object.h"
#include "world/world_manager.h"

namespace {

constexpr uint64_t kBuiltAtSeconds = 1767225600;  // a fixed clock: the file is the same on every build
constexpr uint32_t kRandomSeed = 10;
constexpr uint32_t kAgeSeconds = 86400;  // how long ago everything was built
constexpr uint32_t kLastBuildingType = 432;

enum class EFamily { kRoom, kBathroom, kShop, kAttraction, kDecoration, kOther };

EFamily FamilyOf(uint32_t type) {
    const int32_t t = static_cast<int32_t>(type);
    const auto is = [](CBaseBuildingObject* made) {
        std::unique_ptr<CBaseBuildingObject> owned(made);
        return owned != nullptr;
    };
    if (is(CreateGuestRoom(t))) return EFamily::kRoom;
    if (is(CreateBathroom(t))) return EFamily::kBathroom;
    if (is(CreateShopBuilding(t))) return EFamily::kShop;
    if (is(CreateAttraction(t))) return EFamily::kAttraction;
    const SBuildingDef* def = GetBuildingDef(type);
    return def != nullptr && def->facility == 0 ? EFamily::kDecoration : EFamily::kOther;
}

// Places one finished, earning building of the type with its corner at (x, y) of the floor;
// false when it does not fit there.
bool PlaceAt(uint32_t floor, uint32_t type, int32_t x, int32_t y, bool flipped) {
    const int32_t w = GetFloorWidth(static_cast<int32_t>(floor));
    const int32_t h = GetFloorHeight(static_cast<int32_t>(floor));
    CMapObject* o = CreateMapObject(type, x, y, flipped ? 1 : 0, false, static_cast<int32_t>(floor));
    if (o == nullptr) return false;
    CBaseBuildingObject* b = o->AsBaseBuilding();
    if (b == nullptr || x + o->GetFootprintWidth() > w || y + o->GetFootprintDepth() > h ||
        !AddObjectToFloor(floor, o)) {
        o->UnloadGraphics();
        delete o;
        return false;
    }
    b->SetSavable(true);
    b->StartConstruction();
    b->FinishConstruction(false);
    b->StartIncomeClock();
    return true;
}

// Every third row stays free as a walkway, so guests reach every building.
bool IsWalkway(int32_t y, int32_t depth) { return y % 3 == 0 || (depth > 1 && (y + 1) % 3 == 0); }

// Places one building of the type at the first free spot of the floor, scanning cells in a
// fixed order; false when it fits nowhere.
bool PlaceSomewhere(uint32_t floor, uint32_t type, bool flipped) {
    const int32_t w = GetFloorWidth(static_cast<int32_t>(floor));
    const int32_t h = GetFloorHeight(static_cast<int32_t>(floor));
    const SBuildingDef* def = GetBuildingDef(type);
    if (def == nullptr) return false;
    for (int32_t y = 1; y < h; ++y) {
        if (IsWalkway(y, def->footprintDepth)) continue;
        for (int32_t x = 1; x < w; ++x) {
            if (FindBuildingAt(floor, x, y) != nullptr) continue;
            if (PlaceAt(floor, type, x, y, flipped)) return true;
        }
    }
    return false;
}

void BeginBuilding() {
    std::srand(kRandomSeed);
    UseFakeClock((kBuiltAtSeconds - kAgeSeconds) * 1000u);
    SetTimeCache(static_cast<uint32_t>(kBuiltAtSeconds - kAgeSeconds));
    InitEventManager();
    BuildBuildingLevelIndex();
    CBuildingInventory::Create();
    NewGame();
}

bool FinishBuilding(std::vector<uint8_t>* image) {
    GetWorldState().dayPhase = 1;
    SetTimeCache(static_cast<uint32_t>(kBuiltAtSeconds));
    const bool saved = BuildSaveImage(image);
    ClearWorld();
    CBuildingInventory::Destroy();
    ClearBuildingLevelIndex();
    ShutdownEventManager();
    return saved;
}

}  // namespace

// A fully grown ground floor, two upper floors, and one of every placeable building spread
// over them.
bool BuildSampleHotelImage(std::vector<uint8_t>* image, int* placed) {
    constexpr int32_t kGroundLevel = 20;
    constexpr int32_t kUpperLevel = 8;
    BeginBuilding();
    GetFloor(0)->level = kGroundLevel;
    for (int i = 0; i < 2; ++i) {
        if (!AddFloor()) break;
        GetFloor(GetFloorCount() - 1)->level = kUpperLevel;
    }
    int count = 0;
    for (uint32_t type = 0; type <= kLastBuildingType; ++type) {
        const SBuildingDef* def = GetBuildingDef(type);
        if (def == nullptr || def->placeable == 0 || type == kReceptionType) continue;
        const uint32_t floor = static_cast<uint32_t>(count % 3);
        if (PlaceSomewhere(floor, type, count % 2 == 1)) ++count;
    }
    if (placed) *placed = count;
    return FinishBuilding(image);
}

// Eight floors at their last expansion, every cell off the walkways built on in a player's
// mix: four rooms in ten, one bathroom, two and a half shops, one attraction, one and a half
// decorations; each family's types taken in turn so every floor shows many kinds.
bool BuildLargeHotelImage(std::vector<uint8_t>* image, int* placed) {
    BeginBuilding();
    std::vector<uint32_t> families[5];
    for (uint32_t type = 0; type <= kLastBuildingType; ++type) {
        const SBuildingDef* def = GetBuildingDef(type);
        if (def == nullptr || def->placeable == 0 || type == kReceptionType || def->footprintWidth != 1 ||
            def->footprintDepth != 1)
            continue;
        const EFamily family = FamilyOf(type);
        if (family != EFamily::kOther) families[static_cast<int>(family)].push_back(type);
    }
    // Twenty cells: 8 rooms, 2 bathrooms, 5 shops, 2 attractions, 3 decorations.
    static const EFamily kPattern[20] = {
        EFamily::kRoom,     EFamily::kShop,       EFamily::kRoom, EFamily::kDecoration, EFamily::kRoom,
        EFamily::kBathroom, EFamily::kShop,       EFamily::kRoom, EFamily::kAttraction, EFamily::kRoom,
        EFamily::kShop,     EFamily::kDecoration, EFamily::kRoom, EFamily::kShop,       EFamily::kBathroom,
        EFamily::kRoom,     EFamily::kAttraction, EFamily::kShop, EFamily::kRoom,       EFamily::kDecoration};
    size_t next[5] = {};
    for (int i = 0; i < kNPCTypeCount; ++i) AddGuestType(i);
    GetFloor(0)->level = kFloorLevelCount - 1;
    while (GetFloorCount() < static_cast<uint32_t>(kMaxFloors) && AddFloor())
        GetFloor(GetFloorCount() - 1)->level = kFloorLevelCount - 1;
    int count = 0, cell = 0;
    for (uint32_t floor = 0; floor < GetFloorCount(); ++floor) {
        const int32_t w = GetFloorWidth(static_cast<int32_t>(floor));
        const int32_t h = GetFloorHeight(static_cast<int32_t>(floor));
        for (int32_t y = 1; y < h; ++y) {
            if (IsWalkway(y, 1)) continue;
            for (int32_t x = 1; x < w; ++x) {
                if (FindBuildingAt(floor, x, y) != nullptr) continue;
                const int family = static_cast<int>(kPattern[cell++ % 20]);
                const std::vector<uint32_t>& types = families[family];
                if (types.empty()) continue;
                const uint32_t type = types[next[family]++ % types.size()];
                if (PlaceAt(floor, type, x, y, (x + y) % 2 == 1)) ++count;
            }
        }
    }
    if (placed) *placed = count;
    return FinishBuilding(image);
}

uint32_t FillHotelWithGuests(int32_t maxFrames) {
    constexpr uint64_t kFrameMs = 250;  // the longest step a frame takes
    for (int32_t frame = 0; frame < maxFrames; ++frame) {
        if (static_cast<int64_t>(CountGuests()) >= GetVisitorCapacity()) break;
        AdvanceFakeClock(kFrameMs);
        UpdateFrame();
    }
    return CountGuests();
}
