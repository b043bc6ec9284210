// The four coin packs sold for diamonds, whose coins grow with the hotel level, and the
// diamonds that cover a money shortfall.
#pragma once

#include <cstdint>

constexpr int kCoinPackCount = 4;

struct SCoinPack {
    uint32_t baseCoins;
    uint32_t diamonds;
};
extern const SCoinPack kCoinPacks[kCoinPackCount];

float GetCoinPackLevelFactor(int hotelLevel);
uint32_t GetCoinPackCoinsAtLevel(int pack, int hotelLevel);
uint32_t DiamondsForCoinsAtLevel(uint32_t shortfall, int hotelLevel);

// At the current hotel level.
uint32_t GetCoinPackCoins(int pack);
uint32_t DiamondsForCoins(uint32_t shortfall);
