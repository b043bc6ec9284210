// The diamond packs of the platform store: the product list with its prices, a
// purchase, and the credit of a purchased or restored transaction by its product id.
// Results are broadcast on channel 106.
#pragma once

#include <cstdint>

#include "engine/event_handler.h"

constexpr uint32_t kMsgStoreReady = 32773;      // 200 or 2000
constexpr uint32_t kMsgPurchaseResult = 32774;  // index, code

constexpr uint32_t kStoreProductCount = 5;
constexpr uint32_t kNoPurchase = 5;

enum EPurchaseCode : uint32_t {
    kPurchaseOk = 200,
    kPurchaseStoreUnavailable = 2000,
    kPurchaseUnknownProduct = 2002,
    kPurchaseCancelled = 2003,
    kPurchaseFailed = 2004,
    kPurchaseBusy = 2006,
};

constexpr int kTextPurchaseError = 909;
constexpr int kTextThankYouTitle = 700;
constexpr int kTextThankYouBody = 699;
constexpr int kTextThankYouButton = 698;

struct SStoreProduct {
    uint32_t index;
    char productId[64];
    uint32_t diamonds;
};
extern const SStoreProduct kStoreProducts[kStoreProductCount];

struct SProductPrice {
    char text[32];  // localised price
    uint8_t valid;
};

void StartStore();
bool IsProductPriceValid(uint32_t index);
const char* GetProductPriceText(uint32_t index);
const SStoreProduct* GetStoreProduct(uint32_t index);
const SStoreProduct* FindStoreProduct(const char* productId);
void SetProductPriceText(uint32_t index, const char* text);
// "$1.99", "1,99 €": the price in the usual form of its currency.
void FormatStorePrice(double price, const char* currencyCode, char* text, uint32_t size);
void OnPurchaseResult(uint32_t code, const char* productId);
void CreditPurchase(uint32_t index, uint32_t code);

class CIAPManager : public CEventHandler {
public:
    static int Create();
    static void Destroy();
    static CIAPManager* GetInstance();

    CIAPManager();
    ~CIAPManager() override;
    void OnEvent(SEventMessage* /*message*/) override {}

    void BeginPurchase(uint32_t index);
    bool IsReady() const;
    uint32_t GetCurrentPurchase() const;
};
