/*
 * Maps the HTTP routes to the store, the cloud functions and the account service. InstallRoutes
 * creates one SServiceState, which the route handlers share. Apart from IssueIdentity, which hands
 * out the credentials, the handlers call Authenticate before they read the body or touch stored
 * data. Helpers such as Authenticate and ReadJsonBody write the refusal themselves, so a handler
 * must return at once when they fail.
 */
#include "server/http_service.h"

#include <cstdio>
#include <memory>
#include <string>

#include "protocol/cloud_protocol.h"
#include "protocol/json_text.h"
#include "server/account_service.h"
#include "server/cloud_functions.h"
#include "server/rate_limiter.h"
#include "server/secrets.h"

namespace {
// JSON bodies have this tighter limit of 65536 bytes, checked in ReadJsonBody; the server-wide
// limit has to be large enough for a hotel.
constexpr size_t kMaxJsonBytes = 64u * 1024u;
constexpr size_t kMaxHotelBytes = 16u * 1024u * 1024u;
constexpr double kRequestsPerSecond = 20.0;
constexpr double kRequestBurst = 100.0;

// One instance serves all requests. It refers to the store without owning it, so the store must
// outlive the server.
struct SServiceState {
    explicit SServiceState(CServerStore& s) : store(s) {}
    CServerStore& store;
    CRateLimiter callers{kRequestsPerSecond, kRequestBurst};
    CRateLimiter addresses{kRequestsPerSecond, kRequestBurst};  // before an identity is known
};

void SendJson(httplib::Response& response, int status, const Json::Value& json) {
    response.status = status;
    response.set_content(WriteJsonText(json, false), "application/json");
}

void SendStatus(httplib::Response& response, int status) {
    Json::Value json(Json::objectValue);
    json["statusCode"] = status;
    SendJson(response, status, json);
}

// The authenticated identity of the request, or empty after answering it with a refusal.
std::string Authenticate(SServiceState& state, const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.get_header_value(kHeaderIdentityId);
    const std::string secret = request.get_header_value(kHeaderIdentitySecret);
    // The length limits are tested before the store is asked, so oversized headers do not reach
    // it.
    if (id.empty() || secret.empty() || id.size() > 128 || secret.size() > 128 ||
        !state.store.Authenticate(id, secret)) {
        // Guessing is limited by address, as there is no identity to count against.
        SendStatus(response, state.addresses.Allow(request.remote_addr) ? 401 : 429);
        return {};
    }
    // Counted by identity only once the secret has been accepted, so requests with a wrong secret
    // cannot use up another caller's allowance.
    if (!state.callers.Allow(id)) {
        SendStatus(response, 429);
        return {};
    }
    return id;
}

// The body as a JSON object, or false after answering with a refusal.
bool ReadJsonBody(const httplib::Request& request, httplib::Response& response, Json::Value* value) {
    if (request.body.size() > kMaxJsonBytes) {
        SendStatus(response, 413);
        return false;
    }
    // Arrays, strings and numbers can be valid JSON too, but the handlers look up members by name,
    // so anything other than an object gets 400.
    if (!ParseJsonText(request.body, value) || !value->isObject()) {
        SendStatus(response, 400);
        return false;
    }
    return true;
}

void Reply(httplib::Response& response, const SServiceReply& reply) {
    SendJson(response, reply.httpStatus, reply.json);
}

// The one route without credentials, so it is limited by address, using the same allowance that
// failed logins draw on. The allowance is spent before the body is parsed.
void IssueIdentity(SServiceState& state, const httplib::Request& request, httplib::Response& response) {
    if (!state.addresses.Allow(request.remote_addr)) return SendStatus(response, 429);
    Json::Value body;
    if (!ReadJsonBody(request, response, &body)) return;
    if (!body["pool"].isString() || body["pool"].asString() != state.store.IdentityPool())
        return SendStatus(response, 403);
    std::string id;
    std::string secret;
    // The id and secret are sent in this reply; the caller has to present both as headers on later
    // requests.
    if (!state.store.IssueIdentity(&id, &secret)) return SendStatus(response, 503);
    Json::Value reply(Json::objectValue);
    reply["identity_id"] = id;
    reply["secret"] = secret;
    SendJson(response, 200, reply);
}

void CallFunction(SServiceState& state, const httplib::Request& request, httplib::Response& response) {
    const std::string identity = Authenticate(state, request, response);
    if (identity.empty()) return;
    Json::Value payload;
    if (!ReadJsonBody(request, response, &payload)) return;
    // The captured name is passed on unchecked against the table; RunCloudFunction answers 404 if
    // it has no such function.
    Reply(response, RunCloudFunction(state.store, identity, request.matches[1], payload));
}

void CallAccount(SServiceState& state, const httplib::Request& request, httplib::Response& response) {
    const std::string key = request.get_header_value(kHeaderApiKey);
    // The API key is required in addition to the identity and is checked first.
    if (key.empty() || key.size() > 128 || !SameText(key, state.store.ApiKey())) return SendStatus(response, 403);
    const std::string identity = Authenticate(state, request, response);
    if (identity.empty()) return;
    Json::Value body;
    if (!ReadJsonBody(request, response, &body)) return;
    // The capture includes the leading "/v1/", so RunAccountRequest gets "/v1/name" and not just
    // the last part.
    Reply(response, RunAccountRequest(state.store, identity, request.matches[1], body));
}

void PutHotel(SServiceState& state, const httplib::Request& request, httplib::Response& response) {
    const std::string identity = Authenticate(state, request, response);
    if (identity.empty()) return;
    uint32_t userId = 0;
    // The route pattern lets through many keys that are no hotel key; ParseStorageKey narrows them
    // to the accepted form and yields the user id that the ownership check needs.
    if (request.matches[1] != kStorageBucket || !ParseStorageKey(request.matches[2], &userId))
        return SendStatus(response, 404);
    if (request.body.empty() || request.body.size() > kMaxHotelBytes) return SendStatus(response, 413);
    {
        // Held for the ownership check only. The file is written after the block ends, so a slow
        // disk sync does not hold up requests waiting for the database.
        std::lock_guard<std::mutex> lock(state.store.Lock());
        if (!OwnsUser(state.store.Db(), identity, userId)) return SendStatus(response, 403);
    }
    SendStatus(response, state.store.Hotels().Write(request.matches[2], request.body) ? 200 : 500);
}

// Any player may visit any hotel.
void GetHotel(SServiceState& state, const httplib::Request& request, httplib::Response& response) {
    const std::string identity = Authenticate(state, request, response);
    if (identity.empty()) return;
    std::string bytes;
    // A wrong bucket, a malformed key, a missing file and a failed read all give the same 404.
    if (request.matches[1] != kStorageBucket || !state.store.Hotels().Read(request.matches[2], &bytes))
        return SendStatus(response, 404);
    response.status = 200;
    response.set_content(bytes, "binary/octet-stream");
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        // High half first: 47 is 0x2f, so b >> 4 is 2 and b & 15 is 15, giving "2f".
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 15]);
    }
    return text;
}

// Reverses ToHex and accepts lower-case digits only: "2f" gives 2 * 16 + 15 = 47, while "2F" or an
// odd length fails. Bytes are appended, so the vector should start empty, and on failure it may
// hold those decoded so far.
bool FromHex(const std::string& text, std::vector<uint8_t>* bytes) {
    if (text.size() % 2 != 0) return false;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes->push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return true;
}

// The account record of a user the caller owns, kept so a new install can find it again.
void PutBackup(SServiceState& state, const httplib::Request& request, httplib::Response& response) {
    const std::string identity = Authenticate(state, request, response);
    if (identity.empty()) return;
    Json::Value body;
    if (!ReadJsonBody(request, response, &body)) return;
    std::vector<uint8_t> data;
    if (request.matches[1] != kBackupRecordName || body["type"] != kBackupRecordType ||
        !body["fields"][kBackupDataField].isString() || !FromHex(body["fields"][kBackupDataField].asString(), &data) ||
        data.size() != kBackupRecordBytes)
        return SendStatus(response, 400);
    // The exact size was checked above, before the id is read by offset.
    const uint8_t* id = data.data() + kBackupUserIdOffset;
    // The lowest byte comes first: 39 30 00 00 in hex gives 0x39 + 0x30 * 256 = 12345. Shifting
    // bytes keeps the result independent of the machine's byte order and of alignment.
    const uint32_t userId = static_cast<uint32_t>(id[0]) | static_cast<uint32_t>(id[1]) << 8 |
                            static_cast<uint32_t>(id[2]) << 16 | static_cast<uint32_t>(id[3]) << 24;
    // Covers both the ownership check and the write, so the owner cannot change between them by
    // way of a call that takes the same lock.
    std::lock_guard<std::mutex> lock(state.store.Lock());
    CDatabase& db = state.store.Db();
    if (!OwnsUser(db, identity, userId)) return SendStatus(response, 403);
    CTransaction transaction(db);
    CStatement insert(db.Handle(), "INSERT OR REPLACE INTO backups(user_id, data) VALUES(?, ?)");
    insert.Bind(1, static_cast<int64_t>(userId)).BindBlob(2, data).Step();
    SendStatus(response, !insert.Failed() && transaction.Commit() ? 200 : 500);
}

// The backup of the user the caller owns: after a rescue with the account's code, the
// new install owns it.
void GetBackup(SServiceState& state, const httplib::Request& request, httplib::Response& response) {
    const std::string identity = Authenticate(state, request, response);
    if (identity.empty()) return;
    if (request.matches[1] != kBackupRecordName) return SendStatus(response, 404);
    std::vector<uint8_t> data;
    {
        std::lock_guard<std::mutex> lock(state.store.Lock());
        CDatabase& db = state.store.Db();
        // The record is chosen through the identity and not through the request, so a caller
        // cannot name another user's backup. No current user and no saved backup both give 404.
        const uint32_t userId = CurrentUserOf(db, identity);
        CStatement select(db.Handle(), "SELECT data FROM backups WHERE user_id = ?");
        if (userId == 0 || !select.Bind(1, static_cast<int64_t>(userId)).Step()) return SendStatus(response, 404);
        // Copied out under the lock; the hex text is built after it is released.
        data = select.Blob(0);
    }
    Json::Value reply(Json::objectValue);
    reply["type"] = kBackupRecordType;
    reply["fields"][kBackupDataField] = ToHex(data);
    SendJson(response, 200, reply);
}
}  // namespace

void InstallRoutes(httplib::Server& server, CServerStore& store) {
    // Each route's lambda holds a copy of this pointer, so the state lives as long as the routes
    // do, although this function returns at once.
    auto state = std::make_shared<SServiceState>(store);
    // Applies to all routes, so it must not drop below kMaxHotelBytes or PutHotel would lose its
    // largest uploads.
    server.set_payload_max_length(kMaxHotelBytes);
    server.set_read_timeout(10, 0);
    server.set_write_timeout(10, 0);
    server.Post("/identity", [state](const httplib::Request& q, httplib::Response& r) { IssueIdentity(*state, q, r); });
    server.Post(R"(/functions/([A-Za-z0-9_]{1,64}))",
                [state](const httplib::Request& q, httplib::Response& r) { CallFunction(*state, q, r); });
    server.Post(R"(/account(/v1/[a-z_]{1,32}))",
                [state](const httplib::Request& q, httplib::Response& r) { CallAccount(*state, q, r); });
    // The second capture allows slashes, as a hotel key spans several path parts.
    server.Put(R"(/store/([a-z0-9_-]{1,64})/([A-Za-z0-9/._-]{1,64}))",
               [state](const httplib::Request& q, httplib::Response& r) { PutHotel(*state, q, r); });
    server.Get(R"(/store/([a-z0-9_-]{1,64})/([A-Za-z0-9/._-]{1,64}))",
               [state](const httplib::Request& q, httplib::Response& r) { GetHotel(*state, q, r); });
    server.Put(R"(/backup/([A-Za-z0-9_]{1,64}))",
               [state](const httplib::Request& q, httplib::Response& r) { PutBackup(*state, q, r); });
    server.Get(R"(/backup/([A-Za-z0-9_]{1,64}))",
               [state](const httplib::Request& q, httplib::Response& r) { GetBackup(*state, q, r); });
    // Gives errors raised by the library itself, such as an unknown route, the same JSON form.
    // Refusals from the handlers already have a body and are left alone.
    server.set_error_handler([](const httplib::Request&, httplib::Response& r) {
        if (r.body.empty()) SendStatus(r, r.status);
    });
}
