// The definition rows are derived from a few id lists: which types are facilities, which
// have a larger footprint and which are fixed pieces. Everything else is a placeable 1x1
// decoration whose icon follows its type id.
#include "gamedata/building_defs.h"

#include <algorithm>
#include <array>

#include "text/localization.h"

namespace {
// Rooms, shops and services (153 types); all other types are decorations.
constexpr uint16_t kFacilityTypes[] = {
    0,   1,   2,   3,   5,   6,   7,   8,   9,   10,  11,  12,  13,  16,  17,  38,  39,  40,  41,  42,  46,  48,
    49,  50,  83,  84,  85,  86,  89,  90,  91,  92,  93,  94,  99,  100, 101, 102, 106, 107, 111, 130, 135, 136,
    137, 138, 140, 141, 142, 143, 144, 155, 167, 168, 169, 170, 171, 172, 173, 174, 183, 184, 189, 190, 191, 192,
    201, 202, 203, 214, 219, 220, 221, 232, 233, 234, 235, 236, 261, 262, 263, 264, 273, 274, 275, 276, 286, 287,
    288, 289, 290, 291, 292, 293, 310, 311, 312, 313, 324, 325, 326, 327, 328, 329, 330, 331, 342, 343, 344, 345,
    350, 351, 352, 353, 358, 359, 360, 361, 362, 363, 364, 369, 370, 371, 372, 377, 378, 379, 380, 385, 386, 387,
    388, 393, 394, 395, 396, 401, 402, 403, 404, 409, 410, 411, 412, 417, 418, 419, 420, 425, 426, 427, 428,
};
static_assert(std::size(kFacilityTypes) == 153);

// Icons take the packed sprite ids that no building part or other picture uses, in type
// order: type t gets the t-th id of these runs (first, last).
struct SIdRun {
    uint16_t first, last;
};
constexpr SIdRun kIconRuns[] = {
    {16385, 16578}, {16580, 16580}, {16582, 16646}, {16649, 16649}, {16652, 16652}, {16654, 16655}, {16657, 16657},
    {16659, 16667}, {16670, 16688}, {16691, 16692}, {16695, 16696}, {16700, 16701}, {16703, 16715}, {16722, 16727},
    {16730, 16730}, {16732, 16744}, {16749, 16753}, {16762, 16764}, {16772, 16775}, {16779, 16786}, {16790, 16791},
    {16798, 16798}, {16802, 16807}, {16816, 16816}, {16818, 16818}, {16822, 16822}, {16831, 16832}, {16853, 16853},
    {16860, 16868}, {16872, 16872}, {16899, 16905}, {16915, 16916}, {16921, 16923}, {16927, 16928}, {16938, 16938},
    {16940, 16947}, {16969, 16976}, {16985, 16986}, {16995, 17012}, {17036, 17040},
};

constexpr int32_t IconSpriteOf(uint32_t type) {
    uint32_t left = type;
    for (const SIdRun& run : kIconRuns) {
        const uint32_t n = uint32_t(run.last) - run.first + 1;
        if (left < n) return int32_t(run.first + left);
        left -= n;
    }
    return -1;
}

// Combined rooms and the combined bathroom span two cells; so does the car exhibit.
constexpr uint16_t kOneByTwoTypes[] = {91, 92, 93, 94, 130, 377};
constexpr uint16_t kTwoByTwoTypes[] = {83, 191};  // basketball court, swimming pool

// Pieces every hotel has from the start: reception, fixed decorations, walls, item shop,
// tour agency, game studio, advertisement board.
constexpr bool IsFixedPiece(uint32_t type) {
    return type == 3 || type == 14 || type == 15 || (type >= 27 && type <= 37) || type == 87 || type == 88 ||
           type == 139 || type == 277;
}

template <size_t N>
constexpr bool Contains(const uint16_t (&list)[N], uint32_t type) {
    for (uint16_t t : list) {
        if (t == type) return true;
    }
    return false;
}

constexpr std::array<SBuildingDef, kBuildingTypeCount> MakeDefs() {
    std::array<SBuildingDef, kBuildingTypeCount> defs{};
    for (uint32_t t = 0; t < kBuildingTypeCount; ++t) {
        SBuildingDef& d = defs[t];
        d.type = static_cast<int32_t>(t);
        d.iconOffset = IconSpriteOf(t) - kBuildingIconBase;
        d.facility = Contains(kFacilityTypes, t) ? 1 : 0;
        d.footprintWidth = Contains(kTwoByTwoTypes, t) ? 2 : 1;
        d.footprintDepth = (Contains(kTwoByTwoTypes, t) || Contains(kOneByTwoTypes, t)) ? 2 : 1;
        d.placeable = IsFixedPiece(t) ? 0 : 1;
    }
    return defs;
}

constexpr std::array<SBuildingDef, kBuildingTypeCount> kBuildingDefs = MakeDefs();
static_assert(IconSpriteOf(kBuildingTypeCount - 1) > 0, "an icon id for every type");
}  // namespace

const SBuildingDef* GetBuildingDef(uint32_t type) {
    if (type >= kBuildingTypeCount) return nullptr;
    return &kBuildingDefs[type];
}

int32_t GetBuildingNameTextId(uint32_t type) { return kBuildingNameTextBase + static_cast<int32_t>(type); }

const char* GetBuildingName(uint32_t type) { return GetText(static_cast<uint32_t>(GetBuildingNameTextId(type))); }

int32_t GetBuildingIconId(uint32_t type) {
    const SBuildingDef* def = GetBuildingDef(type);
    return def ? kBuildingIconBase + def->iconOffset : 0;
}
