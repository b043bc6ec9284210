// The item gain table, built once from item families.
//
// How the table was chosen: every item serves a family of buildings. The buildings it is
// made for gain 8, the rest of its family 5, other buildings of its broad group (food,
// shopping, leisure, care) 4 and everything else 3. The three diamond items (8, 9 and 10)
// gain 10 everywhere. The columns are the upgrade-goal types without the deluxe rooms
// (91-94, combined from basic rooms) and without type 130, which borrows from types 1 and 2.
#include "gamedata/item_gains.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "gamedata/goal_lists.h"
#include "gamedata/item_stock.h"

namespace {
enum EGroup : uint8_t { kFood, kShopping, kLeisure, kCare };

using TypeList = std::initializer_list<int16_t>;

// clang-format off
const TypeList kGroupTypes[] = {
    // food and drink
    {5, 7, 9, 38, 41, 46, 50, 84, 102, 137, 138, 140, 141, 143, 144, 167, 168, 169, 170, 171, 172, 173, 183,
     184, 214, 221, 232, 261, 293, 328, 329, 330, 343, 353, 359, 364, 378, 380, 393, 404, 417, 418, 419, 420},
    // shopping
    {16, 39, 135, 192, 201, 202, 220, 234, 264, 273, 275, 276, 286, 287, 289, 290, 291, 292, 326, 327, 342,
     344, 345, 350, 360, 361, 362, 370, 385, 386, 387, 388, 394, 395, 402, 409, 410, 411, 412, 425, 426, 427,
     428},
    // leisure
    {8, 11, 13, 17, 40, 42, 48, 83, 85, 86, 90, 99, 100, 101, 106, 107, 136, 142, 155, 174, 189, 190, 191, 203,
     219, 233, 235, 236, 262, 263, 288, 310, 311, 312, 313, 324, 352, 358, 369, 371, 372, 377, 396, 401, 403},
    // care: rooms, bathrooms and wellness
    {0, 1, 2, 6, 10, 12, 49, 89, 274, 325, 331, 351, 379},
};

struct SItemFamily {
    TypeList madeFor;  // gain 8
    TypeList related;  // gain 5
    EGroup group;      // gain 4
};

const SItemFamily kFamilies[kItemKindCount] = {
    /* 0 */ {{0, 1, 2, 89, 6, 351}, {10, 12, 49}, kCare},
    /* 1 */ {{7, 46, 328, 329, 343, 183}, {9, 41, 169, 393}, kFood},
    /* 2 */ {{41, 167, 169, 221, 393, 418}, {359, 364, 417, 184}, kFood},
    /* 3 */ {{46, 293, 102, 137, 419, 364}, {144, 169, 232}, kFood},
    /* 4 */ {{48, 371, 155, 263, 372, 85}, {99, 101, 107}, kLeisure},
    /* 5 */ {{138, 171, 172, 214, 420, 184}, {140, 170, 236}, kFood},
    /* 6 */ {{9, 140, 141, 143, 168, 173}, {38, 170, 353, 380, 404}, kFood},
    /* 7 */ {{17, 203, 262, 291, 387, 403}, {394, 425, 426, 427, 428, 386}, kLeisure},
    /* 8 */ {{}, {}, kCare},  // diamond item
    /* 9 */ {{}, {}, kCare},  // diamond item
    /* 10 */ {{}, {}, kCare},  // diamond item
    /* 11 */ {{234, 326, 327, 350, 361, 290}, {409, 412, 274}, kShopping},
    /* 12 */ {{273, 410, 275, 412, 370, 264}, {234, 361}, kShopping},
    /* 13 */ {{100, 106, 235, 11, 385, 263}, {142, 344, 289}, kLeisure},
    /* 14 */ {{425, 426, 427, 428, 291, 394}, {387, 386, 17}, kShopping},
    /* 15 */ {{261, 144, 418, 417, 359, 393}, {137, 169, 41}, kFood},
    /* 16 */ {{202, 362, 370, 402, 411, 39}, {201, 276, 192}, kShopping},
    /* 17 */ {{42, 395, 377, 8, 403, 262}, {360, 358}, kLeisure},
    /* 18 */ {{174, 236, 233, 288, 352, 220}, {86, 90, 189, 190, 289}, kLeisure},
    /* 19 */ {{10, 12, 264, 274, 275, 331}, {6, 379, 351, 13}, kCare},
    /* 20 */ {{85, 99, 101, 107, 328, 343}, {329, 287, 286, 371, 136}, kLeisure},
    /* 21 */ {{16, 40, 136, 287, 342, 369}, {135, 192, 345, 360, 142, 286}, kShopping},
    /* 22 */ {{50, 84, 232, 353, 38, 330}, {5, 183, 102}, kFood},
    /* 23 */ {{40, 83, 136, 201, 313, 396}, {219, 310, 311, 312, 401, 13, 191, 324}, kLeisure},
    /* 24 */ {{358, 377, 404, 410, 191, 42}, {403, 273}, kLeisure},
};
// clang-format on

constexpr int kBathroomA = 1;
constexpr int kBathroomB = 2;
constexpr int kCombinedBathroom = 130;

bool Contains(const TypeList& list, int type) {
    for (int16_t t : list) {
        if (t == type) return true;
    }
    return false;
}

uint8_t GainFor(int kind, int type) {
    if (kind >= 8 && kind <= 10) return 10;
    const SItemFamily& family = kFamilies[kind];
    if (Contains(family.madeFor, type)) return kItemMadeFor;
    if (Contains(family.related, type)) return 5;
    if (Contains(kGroupTypes[family.group], type)) return 4;
    return 3;
}

struct SGainTable {
    std::array<int16_t, kGoalListEnd> columnOfType;  // -1 = no column
    uint8_t gains[kItemKindCount][kItemGainColumnCount] = {};

    SGainTable() {
        columnOfType.fill(-1);
        int column = 0;
        for (const int16_t* t = kUpgradeGoalTypes; *t != kGoalListEnd && column < kItemGainColumnCount; ++t) {
            if ((*t >= 91 && *t <= 94) || *t == kCombinedBathroom) continue;
            columnOfType[static_cast<size_t>(*t)] = static_cast<int16_t>(column);
            for (int kind = 0; kind < kItemKindCount; ++kind) gains[kind][column] = GainFor(kind, *t);
            ++column;
        }
    }

    int Get(int type, int kind) const {
        const int column = columnOfType[static_cast<size_t>(type)];
        return column < 0 ? 0 : gains[kind][column];
    }
};

const SGainTable& Table() {
    static const SGainTable table;
    return table;
}
}  // namespace

int GetItemGain(int buildingType, int kind) {
    if (kind < 0 || kind >= kItemKindCount || buildingType < 0 || buildingType >= kGoalListEnd) return 0;
    const SGainTable& table = Table();
    if (buildingType == kCombinedBathroom) {
        const int a = table.Get(kBathroomA, kind);
        const int b = table.Get(kBathroomB, kind);
        return a > b ? a : b;
    }
    return table.Get(buildingType, kind);
}
