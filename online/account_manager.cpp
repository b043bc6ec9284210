/*
 * Runs the online account dialogue: securing an account, rescuing one by code and getting a new
 * user id. Requests are built as JSON and posted with a tag; the answer returns as an event to
 * OnEvent, which fetches the reply text and lets OnReply choose the reaction by that tag. Securing
 * and rescuing by e-mail take two steps, a request that stores the address as pending and a
 * confirmation that sends the code, which may also arrive through a launch link. The identity and
 * the pending state live in the account record, while the manager itself keeps the flag for a
 * confirmation under way.
 */
#include "online/account_manager.h"

#include <json/json.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "engine/event_manager.h"
#include "engine/launch_url.h"
#include "gamedata/player_profile.h"
#include "online/account_file.h"
#include "online/account_request.h"
#include "online/game_server.h"
#include "online/online_host.h"
#include "online/online_settings.h"
#include "protocol/cloud_protocol.h"
#include "protocol/json_text.h"

namespace {
std::unique_ptr<CAccountManager> gInstance;

// A host without a scheme gets https, one with a scheme keeps it, and trailing slashes are dropped
// before the path is appended with no separator added. An empty setting gives an empty URL, not a
// bare path.
std::string AccountUrl(const char* path) {
    std::string base = GetOnlineSetting(kSettingAccountHost);
    if (base.empty()) return {};
    if (base.find("://") == std::string::npos) base = "https://" + base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

void Post(const char* path, const Json::Value& object, uint32_t tag) {
    PostAccountRequest(AccountUrl(path), object, kHandlerIdAccountManager, tag, GetOnlineSetting(kSettingApiKey));
}

void Broadcast(uint32_t messageId, uint32_t a1, uint32_t a2 = 0) {
    SEventMessage message(messageId, a1, a2, 0, 0, 0);
    BroadcastMessage(kChannelAccountManager, &message, 0.0f);
}

// Decimal text of a whole u32 and nothing else; 0 for anything else.
uint32_t ParseUserId(const Json::Value& value) {
    if (value.isUInt() && !value.isBool()) return value.asUInt();
    if (!value.isString()) return 0;
    const std::string text = value.asString();
    // Ten digits are the length of the largest u32, 4294967295, so the conversion cannot overflow
    // 64 bits. A text such as 9999999999 passes here and is turned into 0 by the range check
    // below.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    const unsigned long long id = std::strtoull(text.c_str(), nullptr, 10);
    return id <= UINT32_MAX ? static_cast<uint32_t>(id) : 0;
}
}  // namespace

// The language number is the index, so the order of the codes must follow the game's language
// numbers. Numbers past the end fall back to English.
const char* GetAccountLangCode(uint32_t language) {
    static const char* const kCodes[] = {"en", "hans", "hant", "jp", "po", "du", "sp", "ru", "kr"};
    return language < std::size(kCodes) ? kCodes[language] : "en";
}

// The record changes only when the reply holds a usable id; otherwise the old id and state stay.
// The result is broadcast in every case, and last, so that on success the record already holds the
// new id.
int32_t RestoreUserIdFromReply(const std::string& text, bool markSecured) {
    Json::Value reply;
    int32_t code = 0;
    if (!ParseJsonText(text, &reply) || !reply.isObject()) {
        code = kRestoreUnparsable;
    } else if (!reply.isMember("user_id")) {
        code = kRestoreNoUserId;
    } else {
        const uint32_t id = ParseUserId(reply["user_id"]);
        if (id == 0) {
            code = kRestoreZeroUserId;
        } else {
            SetAccountUserId(id);
            if (markSecured) MarkAccountSecured();
        }
    }
    Broadcast(kMsgRestoredByCode, static_cast<uint32_t>(code));
    return code;
}

int CAccountManager::Create() {
    if (!gInstance) gInstance = std::make_unique<CAccountManager>();
    return 1;
}

void CAccountManager::Destroy() {
    gInstance.reset();
    ClearAccountReplies();
}

CAccountManager* CAccountManager::GetInstance() { return gInstance.get(); }

CAccountManager::CAccountManager() : CEventHandler(kHandlerIdAccountManager) {}
// Runs whether or not RequestNewUserId ever subscribed, so that no subscription outlives the
// handler.
CAccountManager::~CAccountManager() { UnsubscribeMessage(this, kChannelGameServer, kMsgNewUserId); }

// Without a user id or with an unknown type nothing is sent, and the refusal goes out as the same
// message that carries the server's result, so callers have one message to wait for.
void CAccountManager::RequestSecureCode(int type, const char* value, bool force) {
    const uint32_t userId = GetAccountUserId();
    if (userId == 0 || (type != kAccountIdEmail && type != kAccountIdSocial)) {
        Broadcast(kMsgSecureResult, kAccountReplyNoAnswer);
        return;
    }
    Json::Value object(Json::objectValue);
    object["user_id"] = userId;
    object["game_id"] = kAccountGameId;
    if (force) object["force"] = 1;
    if (type == kAccountIdEmail) {
        SetAccountPendingEmail(value);
        // The address is read back from the record, so the request carries it as stored, cut to
        // 255 bytes if longer. ConfirmSecureCode later sends the same text.
        object["email"] = GetAccountEmail();
        object["lang"] = GetAccountLangCode(GetLanguage());
    } else {
        object["fb"] = value ? value : "";
    }
    Post(kSecureAccountPath, object, kTagSecureRequest);
}

// Needs the e-mail state that RequestSecureCode stored, or an account already secured. False means
// that nothing was sent and no loading notice was shown.
bool CAccountManager::ConfirmSecureCode(const char* otp) {
    const uint32_t state = GetAccountSecureState();
    if (state != kAccountEmailPending && state != kAccountSecured) return false;
    Json::Value object(Json::objectValue);
    object["user_id"] = GetAccountUserId();
    object["game_id"] = kAccountGameId;
    object["email"] = GetAccountEmail();
    object["otp"] = otp ? otp : "";
    // Stays set until OnReply sees a confirmation tag; until then HandleLaunchUrl acts on no
    // further link.
    mBusy = true;
    GetOnlineHost().ShowNowLoading(kTextConfirmingSecure);
    Post(kSecureAccountPath, object, kTagSecureConfirm);
    return true;
}

// Unlike securing, this needs no user id: the id is what the confirmed rescue brings back.
void CAccountManager::RequestRescueCode(int type, const char* value) {
    if (type != kAccountIdEmail && type != kAccountIdSocial) {
        Broadcast(kMsgRescueRequested, kAccountReplyNoAnswer);
        return;
    }
    Json::Value object(Json::objectValue);
    object["game_id"] = kAccountGameId;
    if (type == kAccountIdEmail) {
        SetAccountPendingEmail(value);
        object["email"] = GetAccountEmail();
        object["lang"] = GetAccountLangCode(GetLanguage());
    } else {
        object["fb"] = value ? value : "";
    }
    Post(kRescueAccountPath, object, kTagRescueRequest);
}

bool CAccountManager::ConfirmRescueCode(const char* otp) {
    // Stricter than ConfirmSecureCode: an account already marked secured is refused here.
    if (GetAccountSecureState() != kAccountEmailPending) return false;
    Json::Value object(Json::objectValue);
    object["game_id"] = kAccountGameId;
    object["email"] = GetAccountEmail();
    object["otp"] = otp ? otp : "";
    mBusy = true;
    GetOnlineHost().ShowNowLoading(kTextConfirmingRescue);
    Post(kRescueAccountPath, object, kTagRescueConfirm);
    return true;
}

void CAccountManager::RequestNewUserId() {
    // Subscribed before the request is made, so that the answer finds this handler listening.
    SubscribeMessage(this, kChannelGameServer, kMsgNewUserId, 1);
    if (CGameServer* server = CGameServer::GetInstance()) {
        server->RequestNewUserId();
    } else {
        Broadcast(kMsgAccountCreated, 0, 0);
    }
}

void CAccountManager::HandleLaunchUrl() {
    SLaunchUrl& link = GetLaunchUrl();
    const bool secure = link.path == "secure_account";
    if (!secure && link.path != "rescue_account") return;
    std::string otp;
    // A link without a code, or one that comes during a confirmation, is not cleared here and can
    // be looked at again by a later call.
    if (!link.GetQueryValue("otp", &otp) || mBusy) return;
    // The confirmations check the pending state and send the stored e-mail, so the record is read
    // from its file first; the link may have started the game.
    LoadAccountFile();
    // Cleared before confirming, so one link is acted on once, even when the confirmation refuses
    // because no code is pending.
    link.Clear();
    if (secure) {
        ConfirmSecureCode(otp.c_str());
    } else {
        ConfirmRescueCode(otp.c_str());
    }
}

void CAccountManager::OnEvent(SEventMessage* message) {
    const uint32_t id = message->GetId();
    if (id == kMsgNewUserId) {
        const uint32_t userId = message->GetInt(1);
        // An id of 0 means that none was given: the record keeps what it has, and the broadcast
        // below reports failure with a 0 as its second value.
        if (userId != 0) SetAccountUserId(userId);
        Broadcast(kMsgAccountCreated, userId, userId != 0 ? 1 : 0);
        return;
    }
    if (id != kMsgAccountReply) return;
    Json::Value request;
    std::string text;
    // The event carries only numbers: the tag, the key of the stored reply and the result code.
    // The text is fetched by that key, and an event whose reply is not found is dropped.
    if (!TakeAccountReply(message->GetInt(2), &request, &text)) return;
    OnReply(message->GetInt(1), static_cast<int32_t>(message->GetInt(3)), text);
}

void CAccountManager::OnReply(uint32_t tag, int32_t code, const std::string& text) {
    IOnlineHost& host = GetOnlineHost();
    if (tag == kTagSecureConfirm || tag == kTagRescueConfirm) {
        // A confirmation has its answer: later launch links are acted on again.
        mBusy = false;
        host.HideNowLoading();
    }
    switch (tag) {
        case kTagSecureRequest:
            Broadcast(kMsgSecureResult, static_cast<uint32_t>(code));
            break;
        case kTagSecureConfirm:
            if (code == kAccountReplyExpired) {
                host.ShowMessage(kTextCodeExpired, 0);
                // An expired code ends the pending state, so a new one must be requested before
                // ConfirmSecureCode accepts again. Other errors leave the state alone, and another
                // code can be tried.
                ResetAccountSecureState();
            } else if (code != kAccountReplyOk) {
                host.ShowErrorCode(code);
            } else {
                MarkAccountSecured();
                host.ShowSecuredDialog();
                Broadcast(kMsgSecureResult, kAccountReplyOk);
            }
            break;
        case kTagRescueRequest:
            // With no account found there is no code to wait for, so ConfirmRescueCode refuses
            // from here on. The result is broadcast either way.
            if (code == kAccountReplyNotFound) ResetAccountSecureState();
            Broadcast(kMsgRescueRequested, static_cast<uint32_t>(code));
            break;
        case kTagRescueConfirm:
            if (code == kAccountReplyOk) {
                // The reply text holds the user id. This call also sends the result message, so
                // none is sent here.
                RestoreUserIdFromReply(text, true);
            } else if (code == kAccountReplyExpired) {
                host.ShowMessage(kTextCodeExpired, 0);
                ResetAccountSecureState();
            } else {
                host.ShowErrorCode(code);
            }
            break;
        default:
            break;
    }
}
