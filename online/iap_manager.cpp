/*
 * Sells and credits diamond packs through the installed store, with its state held in file-level
 * variables that the free functions and the manager class share. StartStore has to succeed first:
 * it registers the transaction observer, requests the products and, once their prices are stored,
 * marks the store ready. BeginPurchase then only queues a payment. The outcome arrives later
 * through the observer, passes through OnPurchaseResult and ends in CreditPurchase, which adds the
 * diamonds or reports the error. Store callbacks are posted to the main queue before they touch
 * the shared state.
 */
#include "online/iap_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/event_manager.h"
#include "engine/main_queue.h"
#include "gamedata/player_profile.h"
#include "online/online_host.h"
#include "platform/store.h"

// Each row's position must equal its index field, because GetStoreProduct and CreditPurchase use
// the index as an array subscript and gPrices runs parallel to this table.
const SStoreProduct kStoreProducts[kStoreProductCount] = {
    {0, "com.brisklume.lumbrevale.200", 200},   {1, "com.brisklume.lumbrevale.500", 500},
    {2, "com.brisklume.lumbrevale.1200", 1200}, {3, "com.brisklume.lumbrevale.3600", 3600},
    {4, "com.brisklume.lumbrevale.6500", 6500},
};

namespace {
std::unique_ptr<IStore> gInstalledStore;
std::unique_ptr<CIAPManager> gInstance;
SProductPrice gPrices[kStoreProductCount] = {};
bool gReady = false;
// The index of the payment in flight, or kNoPurchase, which is 5 and so one past the last valid
// index.
uint32_t gCurrentPurchase = kNoPurchase;
std::vector<SStoreProductInfo> gProducts;  // of the last product response
bool gObserving = false;

void Broadcast(uint32_t messageId, uint32_t a1, uint32_t a2 = 0) {
    SEventMessage message(messageId, a1, a2, 0, 0, 0);
    BroadcastMessage(kChannelStore, &message, 0.0f);
}

void ClearPrices() {
    for (SProductPrice& price : gPrices) price = SProductPrice{};
}

// A failed response leaves gReady false, so a later StartStore asks again instead of answering
// from the ready state. Listed products missing from kStoreProducts get no price, and rows the
// store does not list keep an invalid one.
void OnProductsResponse(bool ok, const std::vector<SStoreProductInfo>& products) {
    if (!ok) {
        Broadcast(kMsgStoreReady, kPurchaseStoreUnavailable);
        return;
    }
    gProducts = products;
    for (const SStoreProductInfo& product : products) {
        const SStoreProduct* row = FindStoreProduct(product.identifier.c_str());
        if (!row) continue;
        char text[32];
        FormatStorePrice(product.price, product.currencyCode.c_str(), text, sizeof text);
        SetProductPriceText(row->index, text);
    }
    gReady = true;
    Broadcast(kMsgStoreReady, kPurchaseOk);
}

void OnTransactionsUpdated(const std::vector<SStoreTransaction>& transactions) {
    IStore* store = GetStore();
    for (const SStoreTransaction& transaction : transactions) {
        // Falls back to the original transaction's id when the transaction has none of its own.
        const std::string& finishId =
            transaction.transactionId.empty() ? transaction.originalTransactionId : transaction.transactionId;
        switch (transaction.state) {
            case kStoreTransactionPurchased:
            case kStoreTransactionRestored:
                // Credited before the store forgets it: a crash in between re-delivers rather than loses it.
                OnPurchaseResult(kPurchaseOk, transaction.productId.c_str());
                if (store) store->FinishTransaction(finishId);
                break;
            case kStoreTransactionFailed:
                // No product id is passed on failure, so the result is reported against the
                // remembered purchase index.
                OnPurchaseResult(
                    transaction.errorCode == kStoreErrorPaymentCancelled ? kPurchaseCancelled : kPurchaseFailed,
                    nullptr);
                if (store) store->FinishTransaction(finishId);
                break;
            default:
                break;  // still purchasing or deferred: a later update ends it
        }
    }
}

// Installs the transaction observer once per store; updates are handed to the main thread.
void StartObserving(IStore* store) {
    if (gObserving) return;
    gObserving = true;
    store->SetTransactionObserver([](const std::vector<SStoreTransaction>& transactions) {
        // The list is captured by copy because the queued call may run after the observer has
        // returned and its reference has ended.
        PostToMainQueue([transactions] { OnTransactionsUpdated(transactions); });
    });
}
}  // namespace

// Takes ownership and destroys the previous store, so pointers obtained from GetStore must not be
// kept across this call. The old observer is detached first, and the cleared flag lets
// StartObserving register with the new store.
void SetStore(std::unique_ptr<IStore> store) {
    if (gInstalledStore && gObserving) gInstalledStore->SetTransactionObserver(nullptr);
    gObserving = false;
    gInstalledStore = std::move(store);
}
IStore* GetStore() { return gInstalledStore.get(); }

bool IsSandboxStoreInstalled() { return gInstalledStore && gInstalledStore->IsSandbox(); }

void StartStore() {
    if (gReady) {
        Broadcast(kMsgStoreReady, kPurchaseOk);
        return;
    }
    // Prices of an earlier attempt are dropped, so if this one fails no row still counts as
    // priced.
    ClearPrices();
    IStore* store = GetStore();
    if (!store || !store->CanMakePayments()) {
        Broadcast(kMsgStoreReady, kPurchaseStoreUnavailable);
        return;
    }
    StartObserving(store);
    std::vector<std::string> ids;
    for (const SStoreProduct& row : kStoreProducts) ids.emplace_back(row.productId);
    store->RequestProducts(ids, [](bool ok, const std::vector<SStoreProductInfo>& products) {
        PostToMainQueue([ok, products] { OnProductsResponse(ok, products); });
    });
}

bool IsProductPriceValid(uint32_t index) { return index < kStoreProductCount && gPrices[index].valid != 0; }

// Points into gPrices, so the text changes when prices are cleared or set again. An index out of
// range gives an empty string.
const char* GetProductPriceText(uint32_t index) { return index < kStoreProductCount ? gPrices[index].text : ""; }

const SStoreProduct* GetStoreProduct(uint32_t index) {
    return index < kStoreProductCount ? &kStoreProducts[index] : nullptr;
}

const SStoreProduct* FindStoreProduct(const char* productId) {
    if (!productId) return nullptr;
    for (const SStoreProduct& row : kStoreProducts)
        if (std::strcmp(row.productId, productId) == 0) return &row;
    return nullptr;
}

// Text beyond 31 characters is cut to fit the field. A null text is stored as empty but still
// marks the price valid.
void SetProductPriceText(uint32_t index, const char* text) {
    if (index >= kStoreProductCount) return;
    std::snprintf(gPrices[index].text, sizeof gPrices[index].text, "%s", text ? text : "");
    gPrices[index].valid = 1;
}

// With 1.99, USD gives "$1.99", while EUR turns the dot into a comma and appends its symbol, whose
// table entry carries the leading space. JPY has no decimals, so 120 gives the symbol and "120". A
// currency not in the table is written as the number followed by its code.
void FormatStorePrice(double price, const char* currencyCode, char* text, uint32_t size) {
    struct SCurrency {
        const char* code;
        const char* symbol;
        bool symbolAfter;
        bool commaDecimal;
        int decimals;
    };
    static const SCurrency kCurrencies[] = {
        {"USD", "$", false, false, 2},
        {"GBP", "\xC2\xA3", false, false, 2},
        {"EUR", " \xE2\x82\xAC", true, true, 2},
        {"JPY", "\xC2\xA5", false, false, 0},
        {"KRW", "\xE2\x82\xA9", false, false, 0},
        {"CNY", "\xC2\xA5", false, false, 2},
        {"RUB", " \xE2\x82\xBD", true, true, 2},
    };
    if (!text || size == 0) return;
    if (!std::isfinite(price) || price < 0.0) price = 0.0;
    const std::string code = currencyCode ? currencyCode : "";
    const SCurrency* currency = nullptr;
    for (const SCurrency& row : kCurrencies)
        if (code == row.code) currency = &row;
    char number[24];
    // The cap of 1e12 gives at most 16 characters with two decimals, which fits the 24-byte
    // buffer.
    std::snprintf(number, sizeof number, "%.*f", currency ? currency->decimals : 2, std::min(price, 1e12));
    if (currency && currency->commaDecimal)
        if (char* dot = std::strchr(number, '.')) *dot = ',';
    if (!currency) {
        std::snprintf(text, size, "%s %s", number, code.c_str());
    } else if (currency->symbolAfter) {
        std::snprintf(text, size, "%s%s", number, currency->symbol);
    } else {
        std::snprintf(text, size, "%s%s", currency->symbol, number);
    }
}

// A success is credited by product id and not by the remembered index, since a restored
// transaction can arrive with no purchase running. The remembered index serves failures and
// unknown products.
void OnPurchaseResult(uint32_t code, const char* productId) {
    const uint32_t remembered = gCurrentPurchase;
    // Cleared before anything is broadcast, so the purchase no longer counts as running when its
    // result goes out.
    gCurrentPurchase = kNoPurchase;
    if (code != kPurchaseOk) {
        CreditPurchase(remembered, code);
        return;
    }
    const SStoreProduct* row = FindStoreProduct(productId);
    if (row) {
        CreditPurchase(row->index, kPurchaseOk);
    } else {
        CreditPurchase(remembered, kPurchaseUnknownProduct);
    }
}

// The result is broadcast before the diamonds are added. Index 2 with kPurchaseOk adds 1200
// diamonds, while a cancelled purchase shows no dialog because the player ended it.
void CreditPurchase(uint32_t index, uint32_t code) {
    Broadcast(kMsgPurchaseResult, index, code);
    IOnlineHost& host = GetOnlineHost();
    if (code == kPurchaseOk && index < kStoreProductCount) {
        AddDiamonds(static_cast<int32_t>(kStoreProducts[index].diamonds));
        host.ResetUploadTime();
        host.ShowThankYouDialog(kTextThankYouTitle, kTextThankYouBody, kTextThankYouButton);
    } else if (code != kPurchaseCancelled) {
        host.ShowMessage(kTextPurchaseError, static_cast<int>(code));
    }
}

// A repeated call keeps the existing instance, so a running purchase is not reset.
int CIAPManager::Create() {
    if (!gInstance) gInstance = std::make_unique<CIAPManager>();
    return 1;
}

void CIAPManager::Destroy() { gInstance.reset(); }
CIAPManager* CIAPManager::GetInstance() { return gInstance.get(); }

CIAPManager::CIAPManager() {
    gReady = false;
    gCurrentPurchase = kNoPurchase;
    gProducts.clear();
}

// Clearing gObserving lets a later StartStore register the observer again.
CIAPManager::~CIAPManager() {
    ClearPrices();
    gReady = false;
    gCurrentPurchase = kNoPurchase;
    gProducts.clear();
    if (IStore* store = GetStore(); store && gObserving) store->SetTransactionObserver(nullptr);
    gObserving = false;
}

bool CIAPManager::IsReady() const { return gReady; }
uint32_t CIAPManager::GetCurrentPurchase() const { return gCurrentPurchase; }

// Success here broadcasts nothing, as the result comes with a later transaction update. Every
// early exit does broadcast a result, so the caller is always answered.
void CIAPManager::BeginPurchase(uint32_t index) {
    if (!gReady) {
        Broadcast(kMsgPurchaseResult, index, kPurchaseStoreUnavailable);
        return;
    }
    if (gCurrentPurchase != kNoPurchase) {
        // Reports the index of the purchase already running, not the one just requested.
        Broadcast(kMsgPurchaseResult, gCurrentPurchase, kPurchaseBusy);
        return;
    }
    const SStoreProduct* row = GetStoreProduct(index);
    if (!row) {
        Broadcast(kMsgPurchaseResult, index, kPurchaseUnknownProduct);
        return;
    }
    IStore* store = GetStore();
    bool known = false;
    for (const SStoreProductInfo& product : gProducts)
        if (product.identifier == row->productId) known = true;
    // A product the store did not list, or a payment it refuses, ends the purchase here;
    // leaving it current would refuse every later purchase as already running.
    if (!store || !known) {
        Broadcast(kMsgPurchaseResult, index, kPurchaseUnknownProduct);
        return;
    }
    // Set before the payment is queued, so a failure reported for it can be matched to this index.
    gCurrentPurchase = index;
    if (!store->AddPayment(row->productId)) {
        gCurrentPurchase = kNoPurchase;
        Broadcast(kMsgPurchaseResult, index, kPurchaseFailed);
    }
}
