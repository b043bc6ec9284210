// The store of the null backend: products and transactions scripted by the caller,
// payments and finished transactions recorded. As the sandbox store it answers every
// payment with a purchased transaction, when purchases are enabled.
#pragma once

#include <string>
#include <vector>

#include "platform/store.h"

class CRecordingStore : public IStore {
public:
    bool CanMakePayments() override { return canMakePayments; }
    void RequestProducts(const std::vector<std::string>& ids,
                         std::function<void(bool ok, const std::vector<SStoreProductInfo>&)> answer) override;
    void SetTransactionObserver(StoreTransactionObserver newObserver) override { observer = std::move(newObserver); }
    bool AddPayment(const std::string& productId) override;
    void FinishTransaction(const std::string& transactionId) override { finished.push_back(transactionId); }
    bool IsSandbox() const override { return sandbox; }

    // Hands transactions to the observer, as the payment queue does.
    void Deliver(const std::vector<SStoreTransaction>& transactions);

    bool canMakePayments = true;
    bool requestFails = false;
    bool acceptPayments = true;
    bool completePayments = false;  // the sandbox: every payment is purchased at once
    bool sandbox = false;
    std::vector<SStoreProductInfo> products;
    std::vector<std::string> payments;
    std::vector<std::string> finished;
    StoreTransactionObserver observer;

private:
    int mNextTransaction = 1;
};

// The sandbox store of test builds: credits purchases, without payment, only when enabled.
std::unique_ptr<IStore> CreateSandboxStore(bool purchasesEnabled);
