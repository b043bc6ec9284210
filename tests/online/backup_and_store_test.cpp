/*
 * Tests the cloud copy of the account record and the in-app store. In both, a call starts the
 * work, Pump lets the answer arrive, and a message in log_ reports the outcome. The backup tests
 * keep their database in files under mRoot. The store tests leave payments open: a purchase is
 * begun by product index and ended by a transaction handed in through Deliver, unless it is
 * refused first. One store test also installs a database, because the kind of store decides
 * whether uploads go out.
 */
#include "online_fixture.h"
#include "platform/clouddb.h"
#include "platform/null/recording_store.h"

namespace {

class CloudBackupTest : public OnlineTest {
protected:
    // The base runs first because the database path is built from mRoot.
    void SetUp() override {
        OnlineTest::SetUp();
        SetCloudDatabase(CreateFileCloudDatabase((mRoot / "docs" / "cloud").string()));
    }
    // Takes the steps of SetUp in reverse, so the database is uninstalled before the base cleans
    // up.
    void TearDown() override {
        SetCloudDatabase(nullptr);
        OnlineTest::TearDown();
    }
};

TEST_F(CloudBackupTest, BackupRestoresTheUserIdWithRevisionZero) {
    SetAccountUserId(555);
    // Set after the user id, because setting the id puts the revision back to 1.
    SetAccountSaveRevision(4000);
    BackupAccountToCloud();
    Pump();
    // With the record emptied, the 555 found below can only come from the backup. The revision
    // comes back as 0 and not as the stored 4000.
    ClearAccountRecord();
    EXPECT_TRUE(DownloadAccountBackup());
    EXPECT_TRUE(DownloadAccountBackup());  // a second fetch while one runs starts nothing
    Pump();
    EXPECT_EQ(555u, GetAccountUserId());
    EXPECT_EQ(0u, GetAccountSaveRevision());
    // Two calls returned true, but they share one fetch and so produce one message.
    ASSERT_EQ(1u, log_->Of(kMsgBackupFetched).size());
    EXPECT_EQ(1u, log_->Of(kMsgBackupFetched)[0].a1);
}

TEST_F(CloudBackupTest, StoredDataOfAnotherLengthIsRejected) {
    // 295 bytes is one short of the record. The data must be dropped as a whole, leaving the
    // current id 9 in place.
    SCloudRecord record{kBackupRecordName, kBackupRecordType, {{kBackupDataField, std::vector<uint8_t>(295, 7)}}};
    GetCloudDatabase()->SaveRecord(record, [](bool ok) { ASSERT_TRUE(ok); });
    SetAccountUserId(9);
    DownloadAccountBackup();
    Pump();
    EXPECT_EQ(9u, GetAccountUserId());
    ASSERT_EQ(1u, log_->Of(kMsgBackupFetched).size());
    EXPECT_EQ(0u, log_->Of(kMsgBackupFetched)[0].a1);
}

TEST_F(CloudBackupTest, NoRecordOrNoDatabaseFailsTheFetch) {
    // Returns true although there is nothing to fetch: it reports that the fetch started, and the
    // failure follows as a message with 0. Without a database nothing can start, so the call
    // itself returns false.
    EXPECT_TRUE(DownloadAccountBackup());
    Pump();
    EXPECT_EQ(0u, log_->Of(kMsgBackupFetched).at(0).a1);
    SetCloudDatabase(nullptr);
    EXPECT_FALSE(DownloadAccountBackup());
    EXPECT_FALSE(UploadAccountBackup());
}

// Installs a recording store that does not complete payments by itself, which lets each test
// choose how and when a payment ends.
class StoreTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        auto store = CreateSandboxStore(true);
        // The pointer is taken before the store is moved into SetStore, after which the unique_ptr
        // here is empty. The cast relies on CreateSandboxStore returning a CRecordingStore.
        store_ = static_cast<CRecordingStore*>(store.get());
        store_->completePayments = false;
        SetStore(std::move(store));
    }
    // The purchase manager is destroyed while the store it worked with is still installed, and the
    // next test gets a new one.
    void TearDown() override {
        CIAPManager::Destroy();
        SetStore(nullptr);
        OnlineTest::TearDown();
    }
    // Hands in one transaction with the fixed id "t1" and pumps, so its effects can be checked
    // right after the call.
    void Deliver(const std::string& productId, EStoreTransactionState state, int error = 0) {
        store_->Deliver({{"t1", "", productId, state, error}});
        Pump();
    }
    // Not owned; it is valid until TearDown removes the store.
    CRecordingStore* store_ = nullptr;
};

TEST_F(StoreTest, StartLoadsPricesAndAPurchaseCreditsItsProduct) {
    StartStore();
    Pump();
    ASSERT_EQ(1u, log_->Of(kMsgStoreReady).size());
    EXPECT_EQ(200u, log_->Of(kMsgStoreReady)[0].a1);
    EXPECT_TRUE(IsProductPriceValid(1));
    EXPECT_STREQ("$4.99", GetProductPriceText(1));

    const uint32_t before = GetDiamonds();
    CIAPManager::GetInstance()->BeginPurchase(2);
    // One purchase runs at a time. The second call is answered with 2006 and the index of the one
    // already running, and no payment is made for it.
    CIAPManager::GetInstance()->BeginPurchase(3);
    Pump();
    ASSERT_EQ(1u, log_->Of(kMsgPurchaseResult).size());
    EXPECT_EQ(2u, log_->Of(kMsgPurchaseResult)[0].a1);  // the first index
    EXPECT_EQ(2006u, log_->Of(kMsgPurchaseResult)[0].a2);
    EXPECT_EQ(std::vector<std::string>{"com.brisklume.lumbrevale.1200"}, store_->payments);

    // The credit follows the transaction's product, here a restored 500 pack.
    Deliver("com.brisklume.lumbrevale.500", kStoreTransactionRestored);
    EXPECT_EQ(before + 500u, GetDiamonds());
    EXPECT_EQ(1u, log_->Of(kMsgPurchaseResult)[1].a1);
    EXPECT_EQ(200u, log_->Of(kMsgPurchaseResult)[1].a2);
    EXPECT_EQ(1, host_.thankYouDialogs);
    EXPECT_EQ(1, host_.uploadResets);
    EXPECT_EQ(std::vector<std::string>{"t1"}, store_->finished);
    // The running purchase, index 2, is over even though the transaction was for index 1.
    // Otherwise later purchases would be refused as busy.
    EXPECT_EQ(kNoPurchase, CIAPManager::GetInstance()->GetCurrentPurchase());
}

TEST_F(StoreTest, FailedAndCancelledPayments) {
    StartStore();
    Pump();
    struct Case {
        int error;
        uint32_t code;
        bool message;
    };
    // A player who cancels gets code 2003 and no message, since it was their own choice. A failure
    // for another reason gives 2004 and shows text 909 with that code.
    const Case cases[] = {{kStoreErrorPaymentCancelled, 2003, false}, {0, 2004, true}};
    for (const Case& c : cases) {
        host_.messages.clear();
        log_->entries.clear();
        CIAPManager::GetInstance()->BeginPurchase(0);
        Deliver("", kStoreTransactionFailed, c.error);
        ASSERT_EQ(1u, log_->Of(kMsgPurchaseResult).size());
        EXPECT_EQ(0u, log_->Of(kMsgPurchaseResult)[0].a1);
        EXPECT_EQ(c.code, log_->Of(kMsgPurchaseResult)[0].a2);
        EXPECT_EQ(c.message, !host_.messages.empty());
        if (c.message) {
            EXPECT_EQ(std::make_pair(909, 2004), host_.messages[0]);
        }
    }
}

TEST_F(StoreTest, RefusedPaymentOrUnlistedProductEndsThePurchase) {
    // Must happen before StartStore, which loads the product list. Index 4 then has no product to
    // buy and ends with 2002.
    store_->products.erase(store_->products.begin() + 4);
    StartStore();
    Pump();
    CIAPManager::GetInstance()->BeginPurchase(4);
    store_->acceptPayments = false;
    // This gets 2004, the refused payment, and not the busy code 2006, which shows that the failed
    // purchase before it was fully ended.
    CIAPManager::GetInstance()->BeginPurchase(1);
    Pump();
    const auto results = log_->Of(kMsgPurchaseResult);
    ASSERT_EQ(2u, results.size());
    EXPECT_EQ(2002u, results[0].a2);
    EXPECT_EQ(1u, results[1].a1);
    EXPECT_EQ(2004u, results[1].a2);
    EXPECT_EQ(kNoPurchase, CIAPManager::GetInstance()->GetCurrentPurchase());
}

// What a sandbox store credited stays on this machine: with one installed the save goes
// neither to the server nor to the backup, and the upload reports that it did not write.
TEST_F(StoreTest, SandboxCreditsAreNeverUploaded) {
    SetAccountUserId(1234567);
    AddPlaySecond();
    SetCloudDatabase(CreateFileCloudDatabase((mRoot / "docs" / "cloud").string()));
    StartStore();
    Pump();
    const uint32_t before = GetDiamonds();
    CIAPManager::GetInstance()->BeginPurchase(1);
    Deliver("com.brisklume.lumbrevale.500", kStoreTransactionPurchased);
    // Sandbox purchases still credit the player locally; what they change is the uploads below.
    EXPECT_EQ(before + 500u, GetDiamonds());

    const uint8_t save[] = {1, 2, 3, 4};
    CGameServer::GetInstance()->UploadSave(save, sizeof save);
    Pump();
    EXPECT_TRUE(cloud_->objects.empty());
    EXPECT_EQ(0u, cloud_->CountCalls("qzv2_write_user"));
    // The skipped upload is still announced, with 0 for not written, so code waiting for the
    // message can go on.
    ASSERT_EQ(1u, log_->Of(kMsgUserWritten).size());
    EXPECT_EQ(0u, log_->Of(kMsgUserWritten)[0].a1);
    EXPECT_FALSE(UploadAccountBackup());

    // A store that takes real payments uploads as before.
    store_->sandbox = false;
    Answer("qzv2_write_user", "1");
    CGameServer::GetInstance()->UploadSave(save, sizeof save);
    Pump();
    EXPECT_EQ(1u, cloud_->objects.size());
    EXPECT_TRUE(UploadAccountBackup());
    // This database was installed by the test itself, and the fixture's TearDown does not remove
    // it.
    SetCloudDatabase(nullptr);
}

TEST_F(StoreTest, StoreThatCannotTakePaymentsIsNotReady) {
    store_->canMakePayments = false;
    StartStore();
    CIAPManager::GetInstance()->BeginPurchase(0);
    // The purchase was begun on a store that reported 2000, so it ends at once with that same
    // code.
    Pump();
    EXPECT_EQ(2000u, log_->Of(kMsgStoreReady).at(0).a1);
    EXPECT_EQ(2000u, log_->Of(kMsgPurchaseResult).at(0).a2);
}

}  // namespace
