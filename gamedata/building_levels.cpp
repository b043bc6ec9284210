// The level table is computed once from the economy formulas; the index is a flat
// (type, level) array, so a lookup is two bounds checks and a load.
#include "gamedata/building_levels.h"

#include <array>
#include <vector>

#include "gamedata/building_defs.h"
#include "gamedata/building_economy.h"

namespace {
const std::vector<SBuildingLevelRow>& Rows() {
    static const std::vector<SBuildingLevelRow> rows = MakeBuildingLevelRows();
    return rows;
}

std::array<const SBuildingLevelRow*, kBuildingTypeCount * kBuildingLevelCount> gIndex{};

void Insert(int32_t type, uint8_t level, const SBuildingLevelRow* row) {
    if (type < 0 || static_cast<uint32_t>(type) >= kBuildingTypeCount || level >= kBuildingLevelCount) return;
    const SBuildingLevelRow*& slot = gIndex[type * kBuildingLevelCount + level];
    if (!slot) slot = row;
}
}  // namespace

std::span<const SBuildingLevelRow> GetBuildingLevelRows() { return Rows(); }

int BuildBuildingLevelIndex() {
    ClearBuildingLevelIndex();
    for (const SBuildingLevelRow& row : Rows()) {
        Insert(row.type, row.level, &row);
        if (row.type == 91) {
            for (int32_t t = 92; t <= 94; ++t) Insert(t, row.level, &row);
        }
    }
    return 1;
}

void ClearBuildingLevelIndex() { gIndex.fill(nullptr); }

const SBuildingLevelRow* GetBuildingLevelRow(int32_t type, int32_t level) {
    // The key is (type << 16) | (level & 0xFFFF): only the low 16 bits of the level count.
    const uint32_t lv = static_cast<uint32_t>(level) & 0xFFFF;
    if (type < 0 || static_cast<uint32_t>(type) >= kBuildingTypeCount || lv >= kBuildingLevelCount) return nullptr;
    return gIndex[type * kBuildingLevelCount + lv];
}

uint32_t GetBuildingBuyPrice(int32_t type) {
    const SBuildingLevelRow* row = GetBuildingLevelRow(type, 0);
    if (!row) return kMissingLevelPrice;
    uint64_t tenths = 10;
    switch (type) {
        case 91:
            tenths = 20;
            break;
        case 92:
            tenths = 30;
            break;
        case 93:
            tenths = 25;
            break;
        case 94:
        case 130:
            tenths = 15;
            break;
        default:
            break;
    }
    return static_cast<uint32_t>(row->price * tenths / 10);
}
