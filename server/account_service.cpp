#include "server/account_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <mutex>

#include "protocol/cloud_protocol.h"
#include "server/payload_fields.h"
#include "server/secrets.h"

namespace {
constexpr int64_t kCodeLifetimeSeconds = 3600;
constexpr int64_t kCodeAttempts = 5;  // a code is spent after this many wrong tries
constexpr size_t kCodeDigits = 6;

SServiceReply Ok(const Json::Value& reply) {
    SServiceReply result;
    result.json = reply;
    return result;
}

SServiceReply Error(int code) {
    Json::Value reply(Json::objectValue);
    reply["error"] = kAccountErrorNames[code - kAccountErrorFirstCode];
    return Ok(reply);
}

enum EAccountError : int {
    kSendMail = 2,
    kQuery = 3,
    kExpired = 4,
    kAlreadySecured = 5,
    kAlreadySecuredUserId = 6,
    kInvalidPayload = 7,
    kFacebook = 8,
    kNotFound = 9,
};

// The outbox stands in for mail: one line per code, appended, readable by the owner only.
bool WriteToOutbox(const std::string& folder, const std::string& email, const char* purpose, const std::string& code) {
    const std::string path = folder + "/outbox.log";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    char when[32];
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &parts);
    const std::string line = std::string(when) + " to=" + email + " purpose=" + purpose + " code=" + code +
                             " link=com.brisklume.lumbrevale://action/" + purpose + "_account?otp=" + code + "\n";
    const bool ok = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && fsync(fd) == 0;
    close(fd);
    return ok;
}

// Makes a code for the user, keeps only its hash and mails it to the outbox.
SServiceReply SendCode(CServerStore& store, uint32_t userId, const char* purpose, const std::string& email) {
    const std::string code = RandomDigits(kCodeDigits);
    if (code.empty()) return Error(kSendMail);
    CDatabase& db = store.Db();
    CTransaction transaction(db);
    CStatement insert(db.Handle(),
                      "INSERT OR REPLACE INTO codes(user_id, purpose, email, code_hash, expires, attempts) "
                      "VALUES(?, ?, ?, ?, ?, 0)");
    insert.Bind(1, static_cast<int64_t>(userId)).Bind(2, std::string(purpose)).Bind(3, email);
    insert.BindBlob(4, HashSecret(code)).Bind(5, static_cast<int64_t>(std::time(nullptr)) + kCodeLifetimeSeconds);
    insert.Step();
    if (insert.Failed() || !WriteToOutbox(store.Folder(), email, purpose, code) || !transaction.Commit())
        return Error(kSendMail);
    return Ok(Json::Value(Json::objectValue));
}

// Checks the code of the user and purpose: 0 when it matches (the code is spent), else the error code.
int CheckCode(CDatabase& db, uint32_t userId, const char* purpose, const std::string& email, const std::string& otp) {
    CStatement select(db.Handle(),
                      "SELECT code_hash, expires, attempts, email FROM codes WHERE user_id = ? AND purpose = ?");
    if (!select.Bind(1, static_cast<int64_t>(userId)).Bind(2, std::string(purpose)).Step()) return kNotFound;
    const std::vector<uint8_t> stored = select.Blob(0);
    const bool expired = select.Int(1) < static_cast<int64_t>(std::time(nullptr));
    const int64_t attempts = select.Int(2);
    const bool sameEmail = select.Text(3) == email;
    const bool matches = SameHash(HashSecret(otp), stored);
    if (expired || attempts >= kCodeAttempts) {
        CStatement erase(db.Handle(), "DELETE FROM codes WHERE user_id = ? AND purpose = ?");
        erase.Bind(1, static_cast<int64_t>(userId)).Bind(2, std::string(purpose)).Step();
        return kExpired;
    }
    if (!matches || !sameEmail) {
        CStatement count(db.Handle(), "UPDATE codes SET attempts = attempts + 1 WHERE user_id = ? AND purpose = ?");
        count.Bind(1, static_cast<int64_t>(userId)).Bind(2, std::string(purpose)).Step();
        return kQuery;  // the player may type it again until the tries are spent
    }
    CStatement erase(db.Handle(), "DELETE FROM codes WHERE user_id = ? AND purpose = ?");
    erase.Bind(1, static_cast<int64_t>(userId)).Bind(2, std::string(purpose)).Step();
    return erase.Failed() ? kQuery : 0;
}

Json::Value UserIdReply(uint32_t userId) {
    Json::Value reply(Json::objectValue);
    reply["user_id"] = std::to_string(userId);
    return reply;
}

// The secured user of an e-mail address, 0 when none.
uint32_t SecuredUserOf(CDatabase& db, const std::string& email) {
    CStatement select(db.Handle(),
                      "SELECT user_id FROM users WHERE secured = 1 AND email = ? COLLATE NOCASE ORDER BY user_id");
    return select.Bind(1, email).Step() ? static_cast<uint32_t>(select.Int(0)) : 0;
}

SServiceReply SecureAccount(CServerStore& store, const std::string& identity, const Json::Value& request) {
    CDatabase& db = store.Db();
    if (request.isMember("fb")) return Error(kFacebook);  // no social network here
    const uint32_t userId = ReadUserId(request, "user_id");
    std::string email;
    if (userId == 0 || !ReadEmail(request, "email", &email)) return Error(kInvalidPayload);
    if (!OwnsUser(db, identity, userId)) return Refused(403);
    if (request.isMember("otp")) {
        if (!request["otp"].isString()) return Error(kInvalidPayload);
        CTransaction transaction(db);
        const int checked = CheckCode(db, userId, "secure", email, request["otp"].asString());
        if (checked != 0) {
            transaction.Commit();  // a wrong try still counts
            return Error(checked);
        }
        CStatement update(db.Handle(), "UPDATE users SET email = ?, secured = 1 WHERE user_id = ?");
        update.Bind(1, email).Bind(2, static_cast<int64_t>(userId)).Step();
        if (update.Failed() || !transaction.Commit()) return Error(kQuery);
        return Ok(UserIdReply(userId));
    }
    const bool force = request["force"].isInt() && request["force"].asInt() == 1;
    if (!force) {
        CStatement select(db.Handle(), "SELECT secured FROM users WHERE user_id = ?");
        if (select.Bind(1, static_cast<int64_t>(userId)).Step() && select.Int(0) == 1) return Error(kAlreadySecured);
        const uint32_t other = SecuredUserOf(db, email);
        if (other != 0 && other != userId) return Error(kAlreadySecuredUserId);
    }
    return SendCode(store, userId, "secure", email);
}

SServiceReply RescueAccount(CServerStore& store, const std::string& identity, const Json::Value& request) {
    CDatabase& db = store.Db();
    if (request.isMember("fb")) return Error(kFacebook);
    std::string email;
    if (!ReadEmail(request, "email", &email)) return Error(kInvalidPayload);
    const uint32_t userId = SecuredUserOf(db, email);
    if (userId == 0) return Error(kNotFound);
    if (!request.isMember("otp")) return SendCode(store, userId, "rescue", email);
    if (!request["otp"].isString()) return Error(kInvalidPayload);
    CTransaction transaction(db);
    const int checked = CheckCode(db, userId, "rescue", email, request["otp"].asString());
    if (checked != 0) {
        transaction.Commit();
        return Error(checked);
    }
    // The rescued user now belongs to the install that proved it holds the code.
    CStatement bindUser(db.Handle(), "UPDATE users SET identity = ? WHERE user_id = ?");
    bindUser.Bind(1, identity).Bind(2, static_cast<int64_t>(userId)).Step();
    CStatement bindIdentity(db.Handle(), "UPDATE identities SET user_id = ? WHERE id = ?");
    bindIdentity.Bind(1, static_cast<int64_t>(userId)).Bind(2, identity).Step();
    if (bindUser.Failed() || bindIdentity.Failed() || !transaction.Commit()) return Error(kQuery);
    return Ok(UserIdReply(userId));
}
}  // namespace

SServiceReply RunAccountRequest(CServerStore& store, const std::string& identity, const std::string& path,
                                const Json::Value& request) {
    if (!request.isObject()) return Error(kInvalidPayload);
    if (!request["game_id"].isString() || request["game_id"].asString() != kAccountGameId)
        return Error(kInvalidPayload);
    std::lock_guard<std::mutex> lock(store.Lock());
    if (path == kSecureAccountPath) return SecureAccount(store, identity, request);
    if (path == kRescueAccountPath) return RescueAccount(store, identity, request);
    return Refused(404);
}
