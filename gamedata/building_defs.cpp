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

// The icon of every type, by type. A decoration, floor piece or wall shows its icon on the
// map, and so do the shops and attractions whose first part is the icon: those icons are
// ids that no other building uses. Every other building's icon is its own main part (the
// guest room's room, the bathroom's body, a shop's body), except the deluxe rooms, the
// combined bathroom, the item shop, the tour agency, the game studio and the temple gate,
// which have a picture of the whole building of their own. No id is the icon of one type
// and a part of another.
constexpr int32_t kIconSprites[kBuildingTypeCount] = {
    16583, 16581, 16579, 16699, 16389, 16726, 16391, 16392, 16393, 16703, 16395, 16396,  // 0-11
    16397, 16398, 16399, 16400, 16401, 16402, 16403, 16404, 16405, 16406, 16407, 16408,  // 12-23
    16409, 16410, 16411, 16390, 16394, 16414, 16415, 16416, 16417, 16418, 16419, 16420,  // 24-35
    16421, 16422, 16681, 16676, 16665, 16718, 16693, 16428, 16429, 16430, 16677, 16432,  // 36-47
    16433, 16434, 16435, 16436, 16437, 16438, 16439, 16440, 16441, 16442, 16443, 16444,  // 48-59
    16445, 16446, 16447, 16448, 16449, 16450, 16451, 16452, 16453, 16454, 16455, 16456,  // 60-71
    16457, 16458, 16459, 16460, 16461, 16462, 16463, 16464, 16465, 16466, 16467, 16468,  // 72-83
    16469, 16739, 16471, 16472, 16473, 16724, 16720, 16476, 16477, 16478, 16479, 16480,  // 84-95
    16481, 16482, 16483, 16802, 16749, 16804, 16792, 16488, 16489, 16490, 16751, 16743,  // 96-107
    16493, 16494, 16495, 16753, 16497, 16498, 16499, 16500, 16501, 16502, 16503, 16423,  // 108-119
    16505, 16506, 16507, 16508, 16385, 16510, 16511, 16512, 16513, 16514, 16515, 16386,  // 120-131
    16387, 16388, 16519, 16754, 16773, 16770, 16787, 16524, 16799, 16776, 16772, 16766,  // 132-143
    16758, 16530, 16531, 16532, 16533, 16534, 16535, 16536, 16537, 16538, 16539, 16504,  // 144-155
    16541, 16542, 16543, 16544, 16545, 16546, 16547, 16548, 16549, 16550, 16551, 16874,  // 156-167
    16827, 16838, 16850, 16824, 16848, 16857, 16833, 16560, 16561, 16562, 16563, 16564,  // 168-179
    16565, 16566, 16567, 16808, 16869, 16570, 16571, 16572, 16573, 16810, 16814, 16867,  // 180-191
    16818, 16424, 16425, 16582, 16426, 16584, 16585, 16586, 16587, 16840, 16829, 16904,  // 192-203
    16427, 16431, 16470, 16474, 16475, 16484, 16485, 16598, 16599, 16600, 16845, 16602,  // 204-215
    16603, 16486, 16487, 16929, 16876, 16819, 16491, 16492, 16496, 16509, 16516, 16614,  // 216-227
    16615, 16616, 16517, 16518, 16890, 16909, 16880, 16887, 16895, 16520, 16521, 16626,  // 228-239
    16627, 16628, 16629, 16522, 16523, 16525, 16526, 16527, 16528, 16529, 16540, 16552,  // 240-251
    16639, 16640, 16641, 16553, 16554, 16555, 16556, 16646, 16649, 16891, 16899, 16928,  // 252-263
    16921, 16557, 16558, 16559, 16568, 16569, 16574, 16575, 16577, 16917, 16910, 16855,  // 264-275
    16924, 16588, 16589, 16601, 16652, 16654, 16657, 16667, 16680, 16670, 16933, 16936,  // 276-287
    16948, 16952, 16956, 16964, 16977, 16960, 16692, 16695, 16696, 16682, 16687, 16688,  // 288-299
    16691, 16705, 16714, 16715, 16722, 16709, 16723, 16711, 16712, 16713, 16981, 16985,  // 300-311
    16987, 16991, 16742, 16779, 16807, 16727, 16730, 16732, 16733, 16734, 16816, 16862,  // 312-323
    17017, 17021, 17013, 17025, 17048, 17033, 17066, 17041, 16863, 16864, 16865, 16900,  // 324-335
    16901, 16941, 16942, 16764, 16943, 16944, 17079, 17062, 17052, 17044, 16970, 16971,  // 336-347
    16783, 16972, 17071, 17075, 17051, 17029, 16798, 16973, 16995, 16996, 17264, 17269,  // 348-359
    17220, 17224, 17233, 17237, 17241, 16832, 16997, 17002, 17003, 17204, 17205, 17213,  // 360-371
    17216, 16866, 17004, 17005, 16872, 17246, 17247, 17255, 17260, 17010, 17011, 17012,  // 372-383
    17036, 17088, 17092, 17096, 17100, 17056, 17057, 16938, 16940, 17176, 17180, 17168,  // 384-395
    17163, 16945, 16946, 16947, 16969, 17150, 17154, 17158, 17159, 16974, 16975, 16976,  // 396-407
    17058, 17130, 17134, 17138, 17142, 16998, 16999, 17000, 17001, 17105, 17109, 17117,  // 408-419
    17121, 17006, 17007, 17008, 17009, 17184, 17192, 17196, 17200, 17037, 17038, 17039,  // 420-431
    17040,                                                                               // 432-432
};

constexpr int32_t IconSpriteOf(uint32_t type) { return type < kBuildingTypeCount ? kIconSprites[type] : -1; }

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
