/*
 * Plays the store's side of a purchase. Product requests are answered from the products field, and
 * an accepted payment can turn at once into a purchased transaction for the observer. Callbacks
 * run inside the call that causes them, so the observer must be set before the first payment.
 */
#include "platform/null/recording_store.h"

#include <algorithm>

void CRecordingStore::RequestProducts(const std::vector<std::string>& ids,
                                      std::function<void(bool ok, const std::vector<SStoreProductInfo>&)> answer) {
    if (requestFails) {
        answer(false, {});
        return;
    }
    std::vector<SStoreProductInfo> listed;
    // The list follows the order of products, not of ids. Unknown ids are left out, and the answer
    // is still ok.
    for (const SStoreProductInfo& product : products)
        if (std::find(ids.begin(), ids.end(), product.identifier) != ids.end()) listed.push_back(product);
    answer(true, listed);
}

bool CRecordingStore::AddPayment(const std::string& productId) {
    if (!acceptPayments) return false;
    payments.push_back(productId);
    if (completePayments) {
        SStoreTransaction transaction;
        transaction.transactionId = "sandbox-" + std::to_string(mNextTransaction++);
        transaction.productId = productId;
        transaction.state = kStoreTransactionPurchased;
        // The observer runs before AddPayment returns and already finds the payment recorded.
        Deliver({transaction});
    }
    return true;
}

void CRecordingStore::Deliver(const std::vector<SStoreTransaction>& transactions) {
    // Without an observer the transactions are dropped, not kept for a later one.
    if (observer) observer(transactions);
}

std::unique_ptr<IStore> CreateSandboxStore(bool purchasesEnabled) {
    auto store = std::make_unique<CRecordingStore>();
    store->canMakePayments = purchasesEnabled;
    store->completePayments = true;
    store->sandbox = true;
    const char* const ids[] = {"com.brisklume.lumbrevale.200", "com.brisklume.lumbrevale.500",
                               "com.brisklume.lumbrevale.1200", "com.brisklume.lumbrevale.3600",
                               "com.brisklume.lumbrevale.6500"};
    const double prices[] = {1.99, 4.99, 9.99, 29.99, 49.99};
    // The two arrays pair up by position and must stay the same length; the second id costs 4.99.
    for (size_t i = 0; i < std::size(ids); ++i) store->products.push_back({ids[i], prices[i], "USD"});
    return store;
}
