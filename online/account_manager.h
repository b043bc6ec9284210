// Securing the account by e-mail (or a social-network id), rescuing it on another
// device with a one-time code, and confirming a code that arrives by launch link.
// Results are broadcast on channel 102.
#pragma once

#include <cstdint>
#include <string>

#include "engine/event_handler.h"
#include "protocol/cloud_protocol.h"

constexpr uint32_t kMsgAccountCreated = 32776;   // user id, ok
constexpr uint32_t kMsgRescueRequested = 32777;  // code
constexpr uint32_t kMsgSecureResult = 32778;     // code
constexpr uint32_t kMsgRestoredByCode = 32779;   // code

enum EAccountRequestTag : uint32_t {
    kTagSecureRequest = 0,
    kTagSecureConfirm = 1,
    kTagRescueRequest = 2,
    kTagRescueConfirm = 3,
};

enum EAccountIdType : int {
    kAccountIdEmail = 1,
    kAccountIdSocial = 2,
};

// Codes from reading a rescued user id.
constexpr int32_t kRestoreUnparsable = 99;
constexpr int32_t kRestoreNoUserId = 100;
constexpr int32_t kRestoreZeroUserId = 101;

constexpr int kTextCodeExpired = 907;
constexpr int kTextConfirmingSecure = 900;
constexpr int kTextConfirmingRescue = 901;

// "lang" of a language id: 1..8 their codes, anything else "en".
const char* GetAccountLangCode(uint32_t language);
// Reads "user_id" (decimal text) of a rescue reply and stores it; broadcasts 32779.
int32_t RestoreUserIdFromReply(const std::string& text, bool markSecured);

class CAccountManager : public CEventHandler {
public:
    static int Create();
    static void Destroy();
    static CAccountManager* GetInstance();

    CAccountManager();
    ~CAccountManager() override;
    void OnEvent(SEventMessage* message) override;

    void RequestSecureCode(int type, const char* value, bool force);
    bool ConfirmSecureCode(const char* otp);
    void RequestRescueCode(int type, const char* value);
    bool ConfirmRescueCode(const char* otp);
    void RequestNewUserId();
    // Acts on a launch URL stored by the shell.
    void HandleLaunchUrl();

    bool IsBusy() const { return mBusy; }

private:
    void OnReply(uint32_t tag, int32_t code, const std::string& text);

    bool mBusy = false;
};
