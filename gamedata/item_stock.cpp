// Item counts, shop offers, prices and the random picks of guests' finds and restocks.
#include "gamedata/item_stock.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gamedata/byte_io.h"
#include "gamedata/goal_lists.h"
#include "gamedata/item_gains.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"

namespace {
// Holds the player's items in gCounts and the shop's offers in gOffers, two separate stores that
// meet in BuyItem, which moves one item from an offer's stock to the counts. An offer also carries
// the surcharges that raise its price after each purchase, and the price functions add them to the
// fixed base prices. Restocking draws random kinds from the offers themselves, so what is already
// on sale decides what gets refilled. Loading parses into a record of its own and replaces both
// stores only when that succeeded.
constexpr uint32_t kVersion = 2;
constexpr size_t kHeadBytes = 16;  // version 1: 12
constexpr size_t kOfferBytes = 16;
constexpr size_t kTailBytes = 20;
constexpr int kNameText = 468;
constexpr int32_t kNewOfferStock = 3;
constexpr int32_t kRestockCap = 10;
constexpr int32_t kDiamondItemStock = 3;
constexpr int kRestockPicks = 6;
constexpr int kDiamondItemBoost = 10;
constexpr int kDefaultBoost = 3;

constexpr int kIconIds[kItemKindCount] = {118, 115, 126, 32,  91,  12, 135, 31, 120, 119, 121, 124, 92,
                                          122, 15,  129, 114, 123, 90, 17,  33, 130, 89,  16,  14};

// Each kind has exactly one price that is not 0, and BuyItem relies on this: a money price of 0
// sends the purchase to diamonds.
struct SBasePrice {
    uint32_t money;
    uint32_t diamonds;
};
constexpr SBasePrice kBasePrices[kItemKindCount] = {
    {100, 0}, {150, 0}, {50, 0},  {75, 0},  {50, 0},  {100, 0}, {90, 0},  {200, 0}, {0, 10},
    {0, 10},  {0, 10},  {100, 0}, {250, 0}, {200, 0}, {300, 0}, {200, 0}, {400, 0}, {500, 0},
    {250, 0}, {300, 0}, {400, 0}, {500, 0}, {600, 0}, {700, 0}, {1000, 0}};

// Kinds bought with diamonds: never drawn at random, always restocked to 3.
bool IsDiamondItem(int kind) { return kind >= 8 && kind <= 10; }
bool IsValidKind(int kind) { return kind >= 0 && kind < kItemKindCount; }

uint32_t gCounts[kItemKindCount] = {};
std::vector<SItemOffer> gOffers;

// The pointer goes into gOffers and is invalid once an offer is added or the list is reset or
// loaded.
SItemOffer* FindOffer(int kind) {
    for (SItemOffer& offer : gOffers) {
        if (offer.kind == kind) return &offer;
    }
    return nullptr;
}

// The kinds a random pick chooses among: the offered kinds except the diamond items, padded
// with 5, 1 and 2 when fewer than three remain.
std::vector<int> PickCandidates() {
    std::vector<int> candidates;
    for (const SItemOffer& offer : gOffers) {
        if (IsDiamondItem(offer.kind)) continue;
        if (candidates.size() >= static_cast<size_t>(kItemKindCount)) break;
        candidates.push_back(offer.kind);
    }
    // The padding does not look at what is already there, so a kind can appear twice and be drawn
    // more often: offers 5 and 1 give 5, 1, 5, 1, 2, where 5 has two chances in five. It also
    // means the result is never empty.
    if (candidates.size() < 3) {
        for (int kind : {5, 1, 2}) candidates.push_back(kind);
    }
    return candidates;
}
}  // namespace

const char* GetItemName(int kind) { return GetPlayerWorld().GetText(kNameText + kind); }
int GetItemIconId(int kind) { return IsValidKind(kind) ? kIconIds[kind] : 0; }
uint32_t GetItemCount(int kind) { return IsValidKind(kind) ? gCounts[kind] : 0; }

void AddItem(int kind) {
    if (IsValidKind(kind)) gCounts[kind] += 1;
}

// All or nothing: with too few items the count stays as it is, which also keeps the unsigned
// subtraction from wrapping.
bool TakeItems(int kind, uint32_t count) {
    if (!IsValidKind(kind) || gCounts[kind] < count) return false;
    gCounts[kind] -= count;
    return true;
}

// Unlike GetItemGain, this never returns 0: a building without a gain column and an unknown kind
// both get 3, and diamond items give 10 for whatever building is passed.
int GetItemBoost(int buildingType, int kind) {
    if (IsDiamondItem(kind)) return kDiamondItemBoost;
    if (!IsValidKind(kind)) return kDefaultBoost;
    const int gain = GetItemGain(buildingType, kind);
    return gain > 0 ? gain : kDefaultBoost;
}

int ListBuildingTypesForItem(int* out, int max, int kind) {
    int listed = 0;
    if (!out || !IsValidKind(kind)) return 0;
    for (const int16_t* t = kUpgradeGoalTypes; *t != kGoalListEnd && listed < max; ++t) {
        if (*t >= 91 && *t <= 94) continue;  // the deluxe rooms are combined, never boosted alone
        // Only a gain of exactly 8 counts, so the diamond items, which gain 10 everywhere, list no
        // building. Type 130 is listed through its two bathrooms: kind 0 gives 0, 1, 6, 2, 89,
        // 130, 351.
        if (GetItemGain(*t, kind) == kItemMadeFor) out[listed++] = *t;
    }
    return listed;
}

const SItemOffer* FindItemOffer(int kind) { return FindOffer(kind); }

uint32_t GetItemMoneyPrice(int kind) {
    if (!IsValidKind(kind)) return kInvalidItemPrice;
    const SItemOffer* offer = FindOffer(kind);
    // Added in 64 bits so that a large surcharge cannot wrap round to a low price before the cap
    // is applied.
    const uint64_t price = static_cast<uint64_t>(kBasePrices[kind].money) + (offer ? offer->moneySurcharge : 0);
    return static_cast<uint32_t>(std::min<uint64_t>(price, kItemMoneyPriceCap));
}

uint32_t GetItemDiamondPrice(int kind) {
    if (!IsValidKind(kind)) return kInvalidItemPrice;
    const SItemOffer* offer = FindOffer(kind);
    const uint64_t price = static_cast<uint64_t>(kBasePrices[kind].diamonds) + (offer ? offer->diamondSurcharge : 0);
    return static_cast<uint32_t>(std::min<uint64_t>(price, kInvalidItemPrice));
}

// A money purchase makes the next one cost the base price plus the price just paid; a
// diamond purchase adds 90 % of the price paid.
bool BuyItem(int kind) {
    // Stock and payment are checked before anything changes, so a refused purchase leaves the
    // offer and the counts as they were.
    if (!IsValidKind(kind)) return false;
    SItemOffer* offer = FindOffer(kind);
    if (!offer || offer->stock <= 0) return false;
    const uint32_t moneyPrice = GetItemMoneyPrice(kind);
    if (moneyPrice != 0) {
        if (GetMoney() < moneyPrice || !AddMoney(-static_cast<int32_t>(moneyPrice))) return false;
        // Replaces the old surcharge instead of adding to it, so the price climbs by the base
        // price each time: kind 0 costs 100, then 200, then 300.
        offer->moneySurcharge = moneyPrice;
    } else {
        const uint32_t diamondPrice = GetItemDiamondPrice(kind);
        if (diamondPrice == 0 || diamondPrice > static_cast<uint32_t>(INT32_MAX) || GetDiamonds() < diamondPrice ||
            !AddDiamonds(-static_cast<int32_t>(diamondPrice))) {
            return false;
        }
        // Rounded down, in 64 bits because the product may exceed 32: a base of 10 costs 10, then
        // 10 + 9 = 19, then 10 + 17 = 27.
        offer->diamondSurcharge = static_cast<uint32_t>(static_cast<uint64_t>(diamondPrice) * 9 / 10);
    }
    gCounts[kind] += 1;
    offer->stock -= 1;
    return true;
}

void AddItemOffer(int kind) {
    if (!IsValidKind(kind) || FindOffer(kind)) return;
    gOffers.push_back(SItemOffer{kind, kNewOfferStock, 0, 0});
}

int PickRandomOfferItem() {
    const std::vector<int> candidates = PickCandidates();
    // The modulo needs at least one candidate, which the padding in PickCandidates provides.
    return candidates[static_cast<size_t>(std::rand()) % candidates.size()];
}

// Changes stock only; the surcharges of existing offers stay, so a refilled item keeps its raised
// price.
void RestockItemOffers() {
    for (int i = 0; i < kRestockPicks; ++i) {
        const int kind = PickRandomOfferItem();
        if (SItemOffer* offer = FindOffer(kind)) {
            // A pick that lands on a full offer is spent without effect, so fewer than six items
            // may arrive.
            if (offer->stock < kRestockCap) offer->stock += 1;
        } else {
            // Reached only for the padding kinds 5, 1 and 2, since other candidates come from
            // existing offers. The new offer can be drawn by the picks that follow.
            gOffers.push_back(SItemOffer{kind, 1, 0, 0});
        }
    }
    for (int kind = 8; kind <= 10; ++kind) {
        if (SItemOffer* offer = FindOffer(kind)) {
            // Set, not added to: unsold diamond items do not pile up.
            offer->stock = kDiamondItemStock;
        } else {
            gOffers.push_back(SItemOffer{kind, kDiamondItemStock, 0, 0});
        }
    }
}

// A new game owns one item of kind 2 and offers two each of 5, 1 and 2. Diamond items are not on
// sale until a restock or AddItemOffer brings them in.
void ResetItemStock() {
    std::fill(std::begin(gCounts), std::end(gCounts), 0u);
    gCounts[2] = 1;
    gOffers.clear();
    for (int kind : {5, 1, 2}) gOffers.push_back(SItemOffer{kind, 2, 0, 0});
}

// Section (version 2): version, count of item counts (25), number of offers, 0; the counts
// by kind; the offers of 16 bytes; 20 reserved bytes.
size_t GetItemStockSaveSize() { return kHeadBytes + 4 * kItemKindCount + kOfferBytes * gOffers.size() + kTailBytes; }

// Accepts a buffer larger than needed and leaves the bytes past the section untouched. After a
// reset the section takes 16 + 100 + 48 + 20 = 184 bytes.
bool SaveItemStock(uint8_t* destination, size_t size) {
    if (size < GetItemStockSaveSize()) return false;
    CByteWriter w(destination, size);
    w.U32(kVersion);
    w.U32(kItemKindCount);
    w.U32(static_cast<uint32_t>(gOffers.size()));
    w.U32(0);
    for (uint32_t count : gCounts) w.U32(count);
    for (const SItemOffer& offer : gOffers) {
        w.I32(offer.kind);
        w.I32(offer.stock);
        w.U32(offer.moneySurcharge);
        w.U32(offer.diamondSurcharge);
    }
    w.Zeros(kTailBytes);
    return w.Ok();
}

bool LoadItemStock(const uint8_t* section, size_t size) {
    SItemStockRecord stock;
    if (!ReadItemStockSection(section, size, &stock)) return false;
    CommitItemStock(&stock);
    return true;
}

// Does no checks of its own, so the record should come from ReadItemStockSection. The offers are
// moved out of it.
void CommitItemStock(SItemStockRecord* stock) {
    std::copy(std::begin(stock->counts), std::end(stock->counts), std::begin(gCounts));
    gOffers = std::move(stock->offers);
}

bool ReadItemStockSection(const uint8_t* section, size_t size, SItemStockRecord* out) {
    CByteReader r(section, size);
    const uint32_t version = r.U32();
    const uint32_t countCount = r.U32();
    const uint32_t offerCount = r.U32();
    // Version 1 has no fourth header word, so its counts start at byte 12 instead of 16.
    if (version == kVersion) r.Skip(4);
    if (!r.Ok() || (version != 1 && version != kVersion) || countCount > static_cast<uint32_t>(kItemKindCount)) {
        return false;
    }
    // A section may hold fewer than 25 counts; the kinds it does not cover stay at 0. A larger
    // number was refused above because it would run past this array.
    uint32_t counts[kItemKindCount] = {};
    for (uint32_t i = 0; i < countCount; ++i) counts[i] = r.U32();
    // Checked before the reserve below, so a damaged offer count cannot ask for a huge allocation.
    if (!r.Ok() || offerCount > r.Remaining() / kOfferBytes) return false;
    std::vector<SItemOffer> offers;
    offers.reserve(offerCount);
    for (uint32_t i = 0; i < offerCount; ++i) {
        SItemOffer offer;
        offer.kind = r.I32();
        offer.stock = r.I32();
        offer.moneySurcharge = r.U32();
        offer.diamondSurcharge = r.U32();
        // An offer of an unknown kind could never be shown or bought; drop it.
        if (IsValidKind(offer.kind)) offers.push_back(offer);
    }
    if (!r.Ok()) return false;
    std::copy(std::begin(counts), std::end(counts), std::begin(out->counts));
    out->offers = std::move(offers);
    return true;
}
