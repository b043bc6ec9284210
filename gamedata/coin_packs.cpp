// Coin packs scaled by the hotel level.
#include "gamedata/coin_packs.h"

#include "gamedata/player_world.h"

const SCoinPack kCoinPacks[kCoinPackCount] = {{900, 10}, {5000, 50}, {22000, 200}, {120000, 1000}};

// Piecewise linear in single precision: about x4.17 by level 19, x8.33 by 29, x12.5 by 39,
// x16.67 from 49 on.
float GetCoinPackLevelFactor(int hotelLevel) {
    const float level = static_cast<float>(hotelLevel);
    if (hotelLevel < 19) return (1.0f - 0.05f * level) + 0.05f * level * 4.1666665f;
    if (hotelLevel < 29) {
        const float c = 0.1f * (level - 19.0f);
        return (1.0f - c) * 4.1666665f + c * 8.333333f;
    }
    if (hotelLevel < 39) {
        const float c = 0.1f * (level - 29.0f);
        return (1.0f - c) * 8.333333f + c * 12.5f;
    }
    if (hotelLevel <= 48) {
        const float c = 0.1f * (level - 39.0f);
        return (1.0f - c) * 12.5f + c * 16.666666f;
    }
    return 16.666666f;
}

uint32_t GetCoinPackCoinsAtLevel(int pack, int hotelLevel) {
    if (pack < 0 || pack >= kCoinPackCount) return 0;
    const float hundreds = GetCoinPackLevelFactor(hotelLevel) * static_cast<float>(kCoinPacks[pack].baseCoins) / 100.0f;
    return static_cast<uint32_t>(hundreds) * 100;
}

// Whole packs first, smallest to largest; the rest at the rate of the pack that no longer fits.
uint32_t DiamondsForCoinsAtLevel(uint32_t shortfall, int hotelLevel) {
    uint32_t diamonds = 0;
    uint32_t left = shortfall;
    int pack = 0;
    for (; pack < kCoinPackCount; ++pack) {
        const uint32_t coins = GetCoinPackCoinsAtLevel(pack, hotelLevel);
        if (left == 0) return diamonds;
        if (coins == 0 || left < coins) break;
        diamonds += left / coins * kCoinPacks[pack].diamonds;
        left %= coins;
    }
    if (left == 0) return diamonds;
    if (pack == kCoinPackCount) pack = kCoinPackCount - 1;
    const uint32_t rate = GetCoinPackCoinsAtLevel(pack, hotelLevel) / kCoinPacks[pack].diamonds;
    if (rate != 0) diamonds += (left + rate - 1) / rate;
    return diamonds;
}

uint32_t GetCoinPackCoins(int pack) { return GetCoinPackCoinsAtLevel(pack, GetPlayerWorld().GetHotelLevel()); }
uint32_t DiamondsForCoins(uint32_t shortfall) {
    return DiamondsForCoinsAtLevel(shortfall, GetPlayerWorld().GetHotelLevel());
}
