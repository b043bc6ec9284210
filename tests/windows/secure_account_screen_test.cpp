/*
 * Exercises the screen that takes an email address, either to secure an account or to rescue one,
 * against a stubbed HTTP layer. The address is written into the screen's buffer and command 3
 * submits it; pumping then carries the request out and its answer back. The tests inspect the
 * recorded requests, the account state, the reported error codes and the window that ends up on
 * top.
 */
#include "windows/title/secure_account_screen.h"

#include <cstring>

#include "online/account_file.h"
#include "online/account_manager.h"
#include "tests/windows/social_test_support.h"
#include "windows/shared/message_box.h"

namespace {

class SecureAccountScreenTest : public SocialWindowTest {
protected:
    CSecureAccountScreen* Open(bool rescue) {
        auto* screen = new CSecureAccountScreen(rescue);
        screen->Show();
        Frames();
        return screen;
    }
    void RespondWith(long status, const std::string& body) {
        // Status and body are captured by value, because the stub runs later, when the caller's
        // arguments are gone. It answers each request the same way until it is replaced.
        http_->respond = [status, body](const SHttpRequest&) { return SHttpResponse{true, status, body}; };
    }
    // Gives a null JSON value when nothing has been sent yet.
    Json::Value LastBody() const {
        Json::Value value;
        if (!http_->requests.empty()) ParseJsonText(http_->requests.back().body, &value);
        return value;
    }
};

TEST_F(SecureAccountScreenTest, SecureModeSendsTheAddressThenResendsWithForce) {
    RespondWith(200, "{\"ok\":true}");
    CSecureAccountScreen* screen = Open(false);
    EXPECT_STREQ(GetText(879), screen->GetTitle()->GetText());
    Post(screen, 3);  // nothing typed: nothing sent
    Pump();
    EXPECT_TRUE(http_->requests.empty());

    // Stands in for typing. The copy is unchecked, so the text has to fit the screen's buffer.
    std::strcpy(screen->GetEmailBuffer(), "a@b.example");
    Post(screen, 3);
    Pump();
    ASSERT_EQ(1u, http_->requests.size());
    EXPECT_NE(std::string::npos, http_->requests[0].url.find("secure_account"));
    // The first sending carries no force field. Once it is accepted the state is pending, and
    // submitting the same address again adds force = 1.
    EXPECT_FALSE(LastBody().isMember("force"));
    EXPECT_EQ(kAccountEmailPending, GetAccountSecureState());

    Post(screen, 3);
    Pump();
    ASSERT_EQ(2u, http_->requests.size());
    EXPECT_EQ(1, LastBody()["force"].asInt());
}

TEST_F(SecureAccountScreenTest, RescueModeAsksForARescueCodeAndReportsFailures) {
    CSecureAccountScreen* screen = Open(true);
    EXPECT_STREQ(GetText(873), screen->GetTitle()->GetText());  // "Restore", as the button that opened it
    std::strcpy(screen->GetEmailBuffer(), "a@b.example");
    RespondWith(503, "");
    Post(screen, 3);
    Pump();
    ASSERT_EQ(1u, http_->requests.size());
    EXPECT_NE(std::string::npos, http_->requests[0].url.find("rescue_account"));
    EXPECT_EQ(std::vector<int>{503}, host_.errorCodes);

    http_->respond = nullptr;  // no answer: the no-answer text, not an error code
    Post(screen, 3);
    Pump();
    // The list still holds the single 503 from before, so the missing answer added no code.
    EXPECT_EQ(std::vector<int>{503}, host_.errorCodes);
}

TEST_F(SecureAccountScreenTest, AnAcceptedAddressShowsTheStatusThatOffersASecondSending) {
    RespondWith(200, "{\"ok\":true}");
    CSecureAccountScreen* screen = Open(false);
    std::strcpy(screen->GetEmailBuffer(), "a@b.example");
    Post(screen, 3);
    Pump();
    // Pump brings the answer back; the box is looked for after further frames have delivered
    // messages and updated the windows.
    Frames();
    auto* box = dynamic_cast<CConfirmationDialog*>(GetTopWindow());
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ(GetText(887), box->GetTitleLabel().GetText());
    EXPECT_NE(nullptr, std::strstr(box->GetMessageLabel().GetText(), "a@b.example"));
}

TEST_F(SecureAccountScreenTest, ARescueAnsweredClosesTheScreenBeforeTheGameOpens) {
    CSecureAccountScreen* screen = Open(true);
    const SEventMessage restored(kMsgRestoredByCode, 0, 0, 0, 0, 0);
    BroadcastMessage(kChannelAccountManager, &restored, 0.0f);
    // Sixty frames of 1/60 s give the closing one second. Afterwards the screen is identified by
    // its pointer alone and not read.
    Frames(60);  // the slide out
    EXPECT_FALSE(IsWindowOpen(screen));
}

}  // namespace
