// The static description of every building type: icon, facility flag, footprint, placeable flag.
#pragma once

#include <cstdint>

constexpr uint32_t kBuildingTypeCount = 433;   // type ids 0..432; also "no type" in results
constexpr int32_t kBuildingIconBase = 16583;   // icon sprite id = base + icon offset
constexpr int32_t kBuildingNameTextBase = 21;  // name text id = base + type
constexpr int32_t kReceptionType = 3;

// Six i32 per row; row i describes type i.
struct SBuildingDef {
    int32_t type;
    int32_t iconOffset;
    int32_t facility;        // 1 rooms, shops and services; 0 decorations
    int32_t footprintWidth;  // cells along x
    int32_t footprintDepth;  // cells along y
    int32_t placeable;       // 0 for the fixed pieces of every hotel
};
static_assert(sizeof(SBuildingDef) == 24, "SBuildingDef is six i32");

// The row of the type, or nullptr for type >= kBuildingTypeCount.
const SBuildingDef* GetBuildingDef(uint32_t type);
// Text id of the building's name, and the name in the current language.
int32_t GetBuildingNameTextId(uint32_t type);
const char* GetBuildingName(uint32_t type);
// Sprite id of the building's icon; 0 for an unknown type.
int32_t GetBuildingIconId(uint32_t type);
