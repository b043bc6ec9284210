/*
 * Checks the player's items and the shop offers: buying, prices, restocking, random picks, boosts
 * and saving. Profile and item stock are reset before each test, since purchases draw on the money
 * and diamonds of the profile. Tests that need certain offers write a save section with OffersOf
 * and load it, so they depend on the save layout as well.
 */
#include "gamedata/item_stock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "gamedata/item_gains.h"
#include "gamedata/player_profile.h"
#include "test_world.h"

namespace {

class ItemStockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProfile();
        ResetItemStock();
        // The same seed before each test makes draws from std::rand repeat from run to run.
        std::srand(7);
    }

    // Replaces the offers with the given kinds, each at the given stock.
    static void OffersOf(std::initializer_list<int> kinds, int32_t stock) {
        std::vector<uint8_t> bytes(136 + 16 * kinds.size(), 0);
        // The head holds the version, the number of item kinds and the number of offers.
        bytes[0] = 2;
        bytes[4] = 25;
        bytes[8] = static_cast<uint8_t>(kinds.size());
        // The offers start at byte 116. The other 20 of the 136 fixed bytes come after the last
        // offer.
        size_t at = 116;
        for (int kind : kinds) {
            bytes[at] = static_cast<uint8_t>(kind);
            // Only the lowest byte of the stock is written, which is enough for 0 to 255.
            bytes[at + 4] = static_cast<uint8_t>(stock);
            at += 16;
        }
        ASSERT_TRUE(LoadItemStock(bytes.data(), bytes.size()));
    }

    CTestWorld world;
};

TEST_F(ItemStockTest, NewGameStock) {
    EXPECT_EQ(1u, GetItemCount(2));
    EXPECT_EQ(0u, GetItemCount(5));
    for (int kind : {5, 1, 2}) {
        ASSERT_NE(nullptr, FindItemOffer(kind));
        EXPECT_EQ(2, FindItemOffer(kind)->stock);
    }
    EXPECT_EQ(nullptr, FindItemOffer(0));
}

TEST_F(ItemStockTest, MoneyPurchasesRaiseThePriceByTheLastPricePaid) {
    OffersOf({0}, 3);
    ASSERT_TRUE(AddMoney(100000));
    const uint32_t start = GetMoney();
    // The next price is the base of 100 plus the price just paid: 100, then 100 + 100, then 100 +
    // 200.
    for (uint32_t price : {100u, 200u, 300u}) {
        EXPECT_EQ(price, GetItemMoneyPrice(0));
        EXPECT_TRUE(BuyItem(0));
    }
    EXPECT_EQ(start - 600, GetMoney());
    EXPECT_EQ(3u, GetItemCount(0));
    EXPECT_FALSE(BuyItem(0));  // sold out
    EXPECT_FALSE(BuyItem(7));  // not offered
    // The kinds run from 0 to 24, so 25 is the first one that does not exist.
    EXPECT_FALSE(BuyItem(25));
}

TEST_F(ItemStockTest, DiamondPurchasesAddNinetyPercent) {
    OffersOf({8}, 3);
    ASSERT_TRUE(AddDiamonds(10));  // 40 diamonds
    EXPECT_TRUE(BuyItem(8));
    // The base of 10 plus 90 % of the 10 just paid.
    EXPECT_EQ(19u, GetItemDiamondPrice(8));
    EXPECT_TRUE(BuyItem(8));
    EXPECT_EQ(11u, GetDiamonds());
    // The exact value is 27.1, and the fraction is dropped.
    EXPECT_EQ(27u, GetItemDiamondPrice(8));  // 10 + 90 % of 19
    EXPECT_FALSE(BuyItem(8));                // 11 diamonds
    EXPECT_EQ(2u, GetItemCount(8));
}

TEST_F(ItemStockTest, RefusedPurchaseChangesNothing) {
    OffersOf({24}, 3);
    ASSERT_TRUE(AddMoney(-4500));  // 500 left
    EXPECT_FALSE(BuyItem(24));
    EXPECT_EQ(500u, GetMoney());
    // The balance has to be checked before stock and count are touched, or a refused purchase
    // would leave them changed.
    EXPECT_EQ(3, FindItemOffer(24)->stock);
    EXPECT_EQ(0u, GetItemCount(24));
}

TEST_F(ItemStockTest, TakeItemsRefusesMoreThanOwned) {
    AddItem(3);
    AddItem(3);
    EXPECT_FALSE(TakeItems(3, 3));
    // Nothing is taken when the request is too large, not even the two that are there.
    EXPECT_EQ(2u, GetItemCount(3));
    EXPECT_TRUE(TakeItems(3, 2));
    EXPECT_EQ(0u, GetItemCount(3));
    EXPECT_EQ(0u, GetItemCount(30));
}

TEST_F(ItemStockTest, FindsAvoidDiamondItems) {
    OffersOf({8, 9, 10}, 3);
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(PickRandomOfferItem());
    // With only kinds 8, 9 and 10 on offer, the pick falls back to 1, 2 and 5, although none of
    // these is offered.
    EXPECT_EQ((std::set<int>{1, 2, 5}), picked);

    OffersOf({0, 3, 8, 12}, 3);
    picked.clear();
    // So many draws make it very unlikely that a kind which can be picked is missed by chance.
    for (int i = 0; i < 200; ++i) picked.insert(PickRandomOfferItem());
    EXPECT_EQ((std::set<int>{0, 3, 12}), picked);
}

TEST_F(ItemStockTest, RestockCapsAtTenAndRefillsDiamondItems) {
    OffersOf({0, 3, 12}, 10);
    RestockItemOffers();
    for (int kind : {0, 3, 12}) EXPECT_EQ(10, FindItemOffer(kind)->stock);
    // These three were not on offer before; restocking adds them with a stock of 3.
    for (int kind : {8, 9, 10}) EXPECT_EQ(3, FindItemOffer(kind)->stock);

    OffersOf({0, 3, 12}, 9);
    RestockItemOffers();
    int total = 0;
    for (int kind : {0, 3, 12}) {
        EXPECT_LE(FindItemOffer(kind)->stock, 10);
        total += FindItemOffer(kind)->stock;
    }
    // Three kinds at 9 make 27, so 28 means that at least one of them was picked.
    EXPECT_GE(total, 28);  // each picked kind gained one, up to 10

    OffersOf({8}, 0);
    RestockItemOffers();
    EXPECT_EQ(3, FindItemOffer(8)->stock);
    int newOffers = 0;
    for (int kind : {1, 2, 5}) newOffers += FindItemOffer(kind) ? 1 : 0;
    EXPECT_GE(newOffers, 1);
}

TEST_F(ItemStockTest, BoostsByBuildingType) {
    struct Case {
        int type, kind, boost;
    };
    // A building type without a column and an unknown item both give the lowest boost of 3 rather
    // than 0.
    const Case cases[] = {
        {0, 8, 10},  // diamond item
        {0, 25, 3},  // no such item
        {3, 0, 3},   // reception: no column
        {92, 0, 3},  // deluxe room: no column
        {0, 0, 8},   // basic room, made for it
    };
    for (const Case& c : cases) EXPECT_EQ(c.boost, GetItemBoost(c.type, c.kind)) << c.type << "/" << c.kind;
}

TEST_F(ItemStockTest, SaveLoadRoundTripAndOlderLayout) {
    AddItem(7);
    AddItemOffer(7);
    std::vector<uint8_t> bytes(GetItemStockSaveSize());
    // The three offers of a new game and the one just added.
    ASSERT_EQ(136u + 16u * 4u, bytes.size());
    ASSERT_TRUE(SaveItemStock(bytes.data(), bytes.size()));
    // Clears the count and the offer, so the values below can only come from the load.
    ResetItemStock();
    ASSERT_TRUE(LoadItemStock(bytes.data(), bytes.size()));
    EXPECT_EQ(1u, GetItemCount(7));
    EXPECT_EQ(3, FindItemOffer(7)->stock);

    // Version 1: 12-byte head, counts from offset 12.
    std::vector<uint8_t> old(12 + 4 * 25, 0);
    old[0] = 1;
    old[4] = 25;
    old[12 + 4 * 6] = 9;
    ASSERT_TRUE(LoadItemStock(old.data(), old.size()));
    EXPECT_EQ(9u, GetItemCount(6));
    // Kind 7 was owned before this load and is now at zero: the counts are replaced, not merged.
    EXPECT_EQ(0u, GetItemCount(7));

    // One more kind than there are.
    old[4] = 26;
    EXPECT_FALSE(LoadItemStock(old.data(), old.size()));
    old[4] = 25;
    old[0] = 3;
    EXPECT_FALSE(LoadItemStock(old.data(), old.size()));
    bytes[8] = 200;  // more offers than the section holds
    EXPECT_FALSE(LoadItemStock(bytes.data(), bytes.size()));
    EXPECT_EQ(9u, GetItemCount(6));  // refused loads change nothing
}

}  // namespace
