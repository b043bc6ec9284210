/*
 * Checks how many coins a pack gives at a hotel level and how many diamonds cover a shortfall of
 * coins. Two tests pass the level as an argument, and the last one sets it in the test world for
 * the functions that take none.
 */
#include "gamedata/coin_packs.h"

#include <gtest/gtest.h>

#include "test_world.h"

namespace {

TEST(CoinPacks, CoinsScaleWithTheHotelLevel) {
    struct Case {
        int level;
        uint32_t coins[4];
    };
    // Level 80 expects the same coins as level 49, so higher levels add nothing there.
    const Case cases[] = {
        {0, {900, 5000, 22000, 120000}},       {18, {3400, 19200, 84700, 462000}},
        {19, {3700, 20800, 91600, 499900}},    {49, {14900, 83300, 366600, 1999900}},
        {80, {14900, 83300, 366600, 1999900}},
    };
    for (const Case& c : cases) {
        for (int pack = 0; pack < 4; ++pack) {
            EXPECT_EQ(c.coins[pack], GetCoinPackCoinsAtLevel(pack, c.level)) << c.level << "/" << pack;
        }
    }
    EXPECT_EQ(0u, GetCoinPackCoinsAtLevel(4, 0));
    EXPECT_EQ(0u, GetCoinPackCoinsAtLevel(-1, 0));
}

TEST(CoinPacks, DiamondsForAShortfall) {
    struct Case {
        uint32_t shortfall;
        int level;
        uint32_t diamonds;
    };
    // For 5900 at level 0, six packs of 900 coins cover 5400 for 60 diamonds and the last 500 cost
    // 5, which makes 65. A fraction is rounded up, so a single coin costs 1.
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, 1},
        {900, 0, 10},
        {901, 0, 11},
        {1800, 0, 20},
        // The smallest pack is taken as often as it fits; the rest is paid at the next pack's rate.
        {5900, 0, 65},
        {147900, 0, 1643},
        {3700, 19, 10},
        {3701, 19, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.diamonds, DiamondsForCoinsAtLevel(c.shortfall, c.level)) << c.shortfall << " at " << c.level;
    }
}

TEST(CoinPacks, CurrentHotelLevelIsUsed) {
    CTestWorld world;
    world.hotelLevel = 49;
    EXPECT_EQ(14900u, GetCoinPackCoins(0));
    EXPECT_EQ(10u, DiamondsForCoins(14900));
}

}  // namespace
