// The player's stock of the 25 consumable item kinds and the item shop's offers: which
// kinds can be bought, how many are left and the surcharge that grows with each purchase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kItemKindCount = 25;
constexpr int kNoItem = 25;
constexpr uint32_t kInvalidItemPrice = 99999999;
constexpr uint32_t kItemMoneyPriceCap = 1000000;

struct SItemOffer {
    int32_t kind = 0;
    int32_t stock = 0;
    uint32_t moneySurcharge = 0;
    uint32_t diamondSurcharge = 0;
};

const char* GetItemName(int kind);
int GetItemIconId(int kind);
uint32_t GetItemCount(int kind);
void AddItem(int kind);
bool TakeItems(int kind, uint32_t count);

// Stat gain a building of the type gets from one item of the kind (3, 4, 5, 8 or 10).
int GetItemBoost(int buildingType, int kind);
// The upgrade-goal building types the kind is made for, at most `max`; returns the number.
int ListBuildingTypesForItem(int* out, int max, int kind);

const SItemOffer* FindItemOffer(int kind);
uint32_t GetItemMoneyPrice(int kind);
uint32_t GetItemDiamondPrice(int kind);
bool BuyItem(int kind);
void AddItemOffer(int kind);
int PickRandomOfferItem();
void RestockItemOffers();

void ResetItemStock();
size_t GetItemStockSaveSize();
bool SaveItemStock(uint8_t* destination, size_t size);
bool LoadItemStock(const uint8_t* section, size_t size);
// The two halves of LoadItemStock: a read section that is not yet the live stock.
struct SItemStockRecord {
    uint32_t counts[kItemKindCount] = {};
    std::vector<SItemOffer> offers;
};
bool ReadItemStockSection(const uint8_t* section, size_t size, SItemStockRecord* out);
void CommitItemStock(SItemStockRecord* stock);
