// The platform store: product list with prices, a payment queue and a transaction
// observer. Answers and transaction updates may come on any thread; the caller hands
// them to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SStoreProductInfo {
    std::string identifier;
    double price = 0.0;
    std::string currencyCode;  // ISO 4217, "USD"
};

enum EStoreTransactionState : int {
    kStoreTransactionPurchasing = 0,
    kStoreTransactionPurchased = 1,
    kStoreTransactionFailed = 2,
    kStoreTransactionRestored = 3,
    kStoreTransactionDeferred = 4,
};

constexpr int kStoreErrorPaymentCancelled = 2;

struct SStoreTransaction {
    std::string transactionId;
    std::string originalTransactionId;  // of a restored transaction
    std::string productId;
    EStoreTransactionState state = kStoreTransactionPurchasing;
    int errorCode = 0;  // of a failed one
};

using StoreTransactionObserver = std::function<void(const std::vector<SStoreTransaction>&)>;

class IStore {
public:
    virtual ~IStore() = default;
    virtual bool CanMakePayments() = 0;
    // ok false when the request failed; unknown ids are left out of the list.
    virtual void RequestProducts(const std::vector<std::string>& ids,
                                 std::function<void(bool ok, const std::vector<SStoreProductInfo>&)> answer) = 0;
    // An empty observer removes it.
    virtual void SetTransactionObserver(StoreTransactionObserver observer) = 0;
    // false when the payment cannot be queued.
    virtual bool AddPayment(const std::string& productId) = 0;
    virtual void FinishTransaction(const std::string& transactionId) = 0;
    // True for a store whose purchases nobody paid for (test builds only).
    virtual bool IsSandbox() const = 0;
};

// Installed by the app; none installed means the store is not available.
void SetStore(std::unique_ptr<IStore> store);
IStore* GetStore();
// Whether the installed store is a sandbox: what it credited must stay on this machine.
bool IsSandboxStoreInstalled();
