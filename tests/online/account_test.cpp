/*
 * Exercises the account record, its file on disk and the requests that secure or rescue an
 * account. The setters change one global record and its file; the manager sends its requests
 * through http_ or a cloud function, and the replies have been acted on once Pump returns.
 * Outcomes show up in log_ as messages with a code, in host_ as texts and dialogs, and in the
 * record itself. The secure state goes from 0 (none) to 2 (e-mail waiting for its code) to 3
 * (secured), and a code can be confirmed only while one is pending.
 */
#include <cstring>
#include <fstream>

#include "engine/launch_url.h"
#include "online/account_request.h"
#include "online_fixture.h"

namespace {

class AccountTest : public OnlineTest {
protected:
    std::filesystem::path AccountPath() const { return mRoot / "docs" / kAccountFileName; }
    // Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end
    // of the statement, before a test loads the file.
    void WriteAccountFile(const std::vector<uint8_t>& bytes) {
        std::ofstream(AccountPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Copies the filled bytes into the struct, sets some fields and copies it back, so fields not
    // named here keep their 'a' bytes. Going through memcpy avoids reading a byte buffer through a
    // struct pointer.
    static std::vector<uint8_t> Record(uint32_t state, uint32_t userId) {
        std::vector<uint8_t> bytes(kAccountRecordSize, 'a');  // an e-mail field without its NUL
        SAccountRecord record;
        std::memcpy(&record, bytes.data(), sizeof record);
        record.marker = 1;
        record.secureState = state;
        record.userId = userId;
        record.saveRevision = 9;
        record.banned = 1;
        std::memcpy(bytes.data(), &record, sizeof record);
        return bytes;
    }
    void RespondWith(long status, const std::string& body) {
        // The status and body are captured by value because the lambda runs later, when the
        // caller's arguments may be gone. It gives the same answer to each request until it is
        // replaced.
        http_->respond = [status, body](const SHttpRequest&) { return SHttpResponse{true, status, body}; };
    }
};

TEST_F(AccountTest, FileOfTheRightSizeReplacesTheRecordAnyOtherIsRewritten) {
    EXPECT_FALSE(LoadAccountFile());  // no file: written from the zero record
    EXPECT_EQ(kAccountRecordSize, std::filesystem::file_size(AccountPath()));

    WriteAccountFile(Record(1, 77));
    EXPECT_TRUE(LoadAccountFile());
    EXPECT_EQ(77u, GetAccountUserId());
    EXPECT_EQ(0u, GetAccountSecureState());  // a stored 1 reads as none
    EXPECT_TRUE(IsAccountBanned());
    // The e-mail field came without a NUL, so the load ends it by giving up its last character.
    EXPECT_EQ(255u, std::strlen(GetAccountEmail()));

    // One byte short of the record size. The load still returns true, but keeps the record in
    // memory and writes it over the file, so true does not mean that the file's contents were
    // taken.
    WriteAccountFile(std::vector<uint8_t>(295, 0));
    EXPECT_TRUE(LoadAccountFile());
    EXPECT_EQ(77u, GetAccountUserId());
    EXPECT_EQ(kAccountRecordSize, std::filesystem::file_size(AccountPath()));
}

TEST_F(AccountTest, SettersKeepTheRecordAndTheFileInStep) {
    SetAccountSaveRevision(500);
    SetAccountUserId(12);
    // Setting the user id restarts the revision at 1, so the 500 set before it is lost. Code that
    // needs both must set the id first.
    EXPECT_EQ(1u, GetAccountSaveRevision());
    SetAccountPendingEmail(std::string(300, 'm').c_str());
    EXPECT_EQ(255u, std::strlen(GetAccountEmail()));
    // Storing a pending e-mail also moves the state to 2, which does not yet count as secured.
    EXPECT_EQ(2u, GetAccountSecureState());
    EXPECT_FALSE(IsAccountSecured());
    MarkAccountSecured();
    EXPECT_TRUE(IsAccountSecured());
    // Clears the record in memory but not the file, so the values loaded next prove that the
    // setters had written them.
    ClearAccountRecord();
    EXPECT_TRUE(LoadAccountFile());
    EXPECT_EQ(12u, GetAccountUserId());
    EXPECT_EQ(3u, GetAccountSecureState());

    uint8_t* bytes = nullptr;
    uint32_t length = 0;
    // The export allocates the bytes and hands them to the caller, who releases them with
    // delete[].
    ExportAccountRecord(&bytes, &length);
    ASSERT_EQ(296u, length);
    EXPECT_FALSE(ImportAccountRecord(bytes, 295));
    // Changes the id so that a successful import is visible as a return to 12.
    SetAccountUserId(13);
    EXPECT_TRUE(ImportAccountRecord(bytes, length));
    EXPECT_EQ(12u, GetAccountUserId());
    delete[] bytes;
}

TEST_F(AccountTest, SecureRequestSendsTheEmailWithTheKeyAndReportsTheCode) {
    SetAccountUserId(4321);
    SetLanguage(3);
    RespondWith(200, "{}");
    CAccountManager::GetInstance()->RequestSecureCode(kAccountIdEmail, "p@example.org", true);
    Pump();
    ASSERT_EQ(1u, http_->requests.size());
    const SHttpRequest& request = http_->requests[0];
    EXPECT_EQ("https://accounts.test/v1/secure_account", request.url);
    EXPECT_EQ(15, request.timeoutSeconds);
    Json::Value body;
    ASSERT_TRUE(ParseJsonText(request.body, &body));
    EXPECT_EQ(4321u, body["user_id"].asUInt());
    EXPECT_EQ("p@example.org", body["email"].asString());
    EXPECT_EQ("jp", body["lang"].asString());
    EXPECT_EQ(1, body["force"].asInt());
    EXPECT_TRUE(body["game_id"].isString());
    bool keySent = false;
    for (const auto& [name, value] : request.headers)
        if (name == "x-api-key") keySent = value == getenv("LUMBREVALE_API_KEY");
    EXPECT_TRUE(keySent);
    // An accepted request only makes the e-mail pending; the state reaches 3 once the code is
    // confirmed.
    EXPECT_EQ(2u, GetAccountSecureState());
    ASSERT_EQ(1u, log_->Of(kMsgSecureResult).size());
    EXPECT_EQ(0u, log_->Of(kMsgSecureResult)[0].a1);
}

TEST_F(AccountTest, ReplyCodes) {
    struct Case {
        long status;
        const char* body;
        uint32_t code;
    };
    // With status 200 the "error" name picks the code: an unknown name gives 1, and a body that is
    // not JSON counts as success. Another HTTP status is passed on as the code itself, so 503
    // stays 503, and no answer at all gives 1.
    const Case cases[] = {
        {200, "{\"ok\":true}", 0},
        {200, "garbage", 0},
        {200, "{\"error\":\"SendMailError\"}", 2},
        {200, "{\"error\":\"ExpireError\"}", 4},
        {200, "{\"error\":\"NotFoundError\"}", 9},
        {200, "{\"error\":\"SuppressedError\"}", 10},
        {200, "{\"error\":\"SomethingNew\"}", 1},
        {503, "", 503},
        {0, "", 1},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, because the check below expects exactly one message.
        log_->entries.clear();
        if (c.status == 0) {
            // Without a respond function the request gets no answer, which is how status 0 in the
            // table is played.
            http_->respond = nullptr;
        } else {
            RespondWith(c.status, c.body);
        }
        CAccountManager::GetInstance()->RequestRescueCode(kAccountIdSocial, "fb-id");
        Pump();
        ASSERT_EQ(1u, log_->Of(kMsgRescueRequested).size()) << c.body;
        EXPECT_EQ(c.code, log_->Of(kMsgRescueRequested)[0].a1) << c.body;
    }
}

TEST_F(AccountTest, PlainHttpAccountServiceIsRefusedBeforeTheKeyIsSent) {
    setenv("LUMBREVALE_ACCOUNT_HOST", "http://accounts.test", 1);
    SetAccountUserId(5);
    CAccountManager::GetInstance()->RequestSecureCode(kAccountIdSocial, "x", false);
    Pump();
    EXPECT_TRUE(http_->requests.empty());
    // The refusal is still announced, with the general code 1, so whoever waits for the result is
    // not left hanging.
    ASSERT_EQ(1u, log_->Of(kMsgSecureResult).size());
    EXPECT_EQ(1u, log_->Of(kMsgSecureResult)[0].a1);
}

TEST_F(AccountTest, RescueByLaunchLinkRestoresTheUserIdAndFreesTheManager) {
    struct Case {
        const char* reply;
        uint32_t code;
        uint32_t userId;
    };
    // A missing id gives 100 and an unusable one 101. "99999999999" is above 4294967295, the
    // largest 32-bit id, and must be refused rather than cut down to some other player's number.
    const Case cases[] = {
        {"{\"user_id\":\"98765\"}", 0, 98765},
        {"{\"user_id\":\"0\"}", 101, 0},
        {"{\"other\":1}", 100, 0},
        {"{\"user_id\":\"99999999999\"}", 101, 0},
    };
    CAccountManager* accounts = CAccountManager::GetInstance();
    for (const Case& c : cases) {
        // The first case leaves id 98765 and a secured state behind. Without this reset the
        // failing cases would find them and miss the expected 0. The e-mail is set afterwards
        // because clearing would remove it.
        ClearAccountRecord();
        SetAccountPendingEmail("me@example.org");
        log_->entries.clear();
        RespondWith(200, c.reply);
        // This step only parses and stores the link; the rescue starts when the manager handles it
        // on the next line.
        ASSERT_TRUE(HandleLaunchUrlText("com.brisklume.lumbrevale://action/rescue_account?otp=123456"));
        accounts->HandleLaunchUrl();
        EXPECT_TRUE(accounts->IsBusy());
        EXPECT_EQ(901, host_.loadingText);
        Pump();
        EXPECT_FALSE(accounts->IsBusy()) << c.reply;
        EXPECT_EQ(0, host_.loadingText);
        // The link is used up, so handling launch links again does not send the same code twice.
        EXPECT_TRUE(GetLaunchUrl().path.empty());
        ASSERT_EQ(1u, log_->Of(kMsgRestoredByCode).size()) << c.reply;
        EXPECT_EQ(c.code, log_->Of(kMsgRestoredByCode)[0].a1) << c.reply;
        EXPECT_EQ(c.userId, GetAccountUserId()) << c.reply;
        EXPECT_EQ(c.code == 0, IsAccountSecured()) << c.reply;
    }
    Json::Value body;
    // Looks at the last case's request: the code comes from the link, while the e-mail comes from
    // the record.
    ASSERT_TRUE(ParseJsonText(http_->requests.back().body, &body));
    EXPECT_EQ("123456", body["otp"].asString());
    EXPECT_EQ("me@example.org", body["email"].asString());
}

TEST_F(AccountTest, ExpiredSecureCodeShowsTheTextAndResetsTheState) {
    SetAccountUserId(5);
    SetAccountPendingEmail("me@example.org");
    RespondWith(200, "{\"error\":\"ExpireError\"}");
    EXPECT_TRUE(CAccountManager::GetInstance()->ConfirmSecureCode("1"));
    Pump();
    ASSERT_EQ(1u, host_.messages.size());
    EXPECT_EQ(907, host_.messages[0].first);
    EXPECT_EQ(0u, GetAccountSecureState());
    EXPECT_FALSE(CAccountManager::GetInstance()->ConfirmSecureCode("1"));  // nothing pending any more

    RespondWith(200, "{\"error\":\"QueryError\"}");
    // The expired code put the state back to 0, so the e-mail must be stored again before another
    // code can be confirmed.
    SetAccountPendingEmail("me@example.org");
    CAccountManager::GetInstance()->ConfirmSecureCode("2");
    Pump();
    EXPECT_EQ(std::vector<int>{3}, host_.errorCodes);
    // Unlike an expired code, a QueryError leaves the e-mail pending, so the player can try again
    // without asking for a new one.
    RespondWith(200, "{}");
    CAccountManager::GetInstance()->ConfirmSecureCode("3");
    Pump();
    EXPECT_TRUE(IsAccountSecured());
    EXPECT_EQ(1, host_.securedDialogs);
}

TEST_F(AccountTest, NewUserIdFromTheServerIsStoredAndAnnounced) {
    Answer("brisklume_new_id", "314159");
    CAccountManager::GetInstance()->RequestNewUserId();
    Pump();
    EXPECT_EQ(314159u, GetAccountUserId());
    ASSERT_EQ(1u, log_->Of(kMsgAccountCreated).size());
    EXPECT_EQ(314159u, log_->Of(kMsgAccountCreated)[0].a1);
    // The second value tells that an id was obtained; the first carries the id itself.
    EXPECT_EQ(1u, log_->Of(kMsgAccountCreated)[0].a2);
}

}  // namespace
