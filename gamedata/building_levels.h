// Level rows of the building types (prices, times, guest price, appeal, coin capacity,
// income, required hotel level) and their index by type and level.
#pragma once

#include <cstdint>
#include <span>

constexpr uint32_t kMissingLevelSeconds = 888888;  // duration used when a level row is missing
constexpr uint32_t kMissingLevelPrice = 88888888;  // price used when a level row is missing (never purchasable)
constexpr uint8_t kBuildingLevelCount = 10;        // levels 0..9

// 28 bytes, little-endian, the layout the level table is stored in.
struct SBuildingLevelRow {
    int32_t type;
    uint8_t level;
    uint8_t padding[3];
    uint32_t price;       // money
    uint16_t minutes;     // construction time at level 0, else the time of the upgrade reaching this level
    uint16_t guestPrice;  // coins a guest pays per use
    uint16_t appeal;
    uint16_t coinCapacity;
    float incomePerSecond;
    int32_t hotelLevel;  // hotel level required to buy; 0 = none
};
static_assert(sizeof(SBuildingLevelRow) == 28, "SBuildingLevelRow is a 28-byte row");

// Every row in table order (by type, then level).
std::span<const SBuildingLevelRow> GetBuildingLevelRows();

// Builds the (type, level) index; type 91's rows also serve types 92, 93 and 94. The first
// row for a key wins. Returns 1.
int BuildBuildingLevelIndex();
void ClearBuildingLevelIndex();

// The row, or nullptr when the type has no row for that level (or the index is empty).
const SBuildingLevelRow* GetBuildingLevelRow(int32_t type, int32_t level);

// The money price of a new building of the type, in the shop and when it is placed: its
// level-0 row's price, times 2, 3, 2.5 and 1.5 for the deluxe rooms 91 to 94 and 1.5 for
// type 130 (fractions dropped); kMissingLevelPrice without a row.
uint32_t GetBuildingBuyPrice(int32_t type);
