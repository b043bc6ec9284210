/*
 * Turns the game's online actions into cloud calls and object-store transfers, and their results
 * into messages on kChannelGameServer. A request method builds JSON parameters for
 * CallCloudFunction; the completion message comes back to OnEvent, and OnReply reads the stored
 * reply, updates the lists and, for many kinds, announces the outcome. Uploading a save takes two
 * steps: UploadSave stores the bytes, then OnUploadDone writes the user's row. The target of a
 * follow or unfollow waits in a pending field between call and reply, because OnReply takes it
 * from there.
 */
#include "online/game_server.h"

#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/event_manager.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"
#include "gamedata/tour_record.h"
#include "online/account_file.h"
#include "online/cloud_function.h"
#include "online/object_store.h"
#include "online/online_host.h"
#include "platform/store.h"
#include "text/word_filter.h"

namespace {
std::unique_ptr<CGameServer> gInstance;

constexpr uint32_t kLanguageOffset = 1000;  // the server knows languages as id + 1000

std::string IdText(uint32_t id) {
    // Ten digits and the terminator are the longest a 32-bit id needs, so 16 bytes are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%u", id);
    return text;
}

// Values go to the server as value + 1; the server reads them as 32-bit integers, so
// the largest value stays the largest instead of wrapping negative.
Json::Int PlusOne(uint32_t value) {
    // 0 is sent as 1 and 2147483646 as 2147483647; from 2147483647 up the result stays 2147483647.
    return value >= static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<Json::Int>(value + 1);
}

void Send(uint32_t messageId, uint32_t a1, uint32_t a2 = 0) {
    SEventMessage message(messageId, a1, a2, 0, 0, 0);
    BroadcastMessage(kChannelGameServer, &message, 0.0f);
}

// Cuts at a whole UTF-8 character so the field never ends inside one.
void CopyName(char (&field)[64], const std::string& text) {
    size_t length = std::min(text.size(), sizeof field - 1);
    // text[length] is the first byte dropped. If it continues a character, the cut moves back to
    // that character's lead byte, which is dropped too: a three-byte character at 62 to 64 moves
    // the cut from 63 to 62.
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Negative numbers fail isUInt, so the unsigned reads that follow this check cannot go wrong on
// the sign.
bool IsUnsigned(const Json::Value& value) { return value.isUInt() && !value.isBool(); }

// Bits that are combined with |, not alternatives.
enum EListRules : int {
    kListSkipBanned = 1,
    kListByCoins = 2,
    kListByAppeal = 4,
    kListKeepOwnName = 8,
};

// Reads the entries of a list reply; the own rank is the 1-based position of the own
// entry among those kept (0 when absent).
void ReadUserEntries(const Json::Value& body, int rules, uint32_t ownId, std::vector<SUserEntry>* list,
                     int32_t* ownRank) {
    if (ownRank) *ownRank = 0;
    for (const Json::Value& element : body) {
        if (!element.isObject()) continue;
        const Json::Value& name = element["pname"];
        const Json::Value& userId = element["user_id"];
        const Json::Value& avatar = element["avatar"];
        const Json::Value& level = element["lv"];
        // An entry with a missing or mistyped field is skipped alone; the rest of the list is
        // still read.
        if (!name.isString() || !IsUnsigned(userId) || !IsUnsigned(avatar) || !IsUnsigned(level)) continue;
        if ((rules & kListSkipBanned) && element["ban"].isInt() && element["ban"].asInt() > 0) continue;
        SUserEntry entry{};
        if (rules & (kListByCoins | kListByAppeal)) {
            const Json::Value& value = element[(rules & kListByCoins) ? "coin" : "appeal"];
            if (!IsUnsigned(value)) continue;
            // Undoes the PlusOne of the upload: 1 reads as 0, and a 0 from the server reads as -1.
            const int32_t stored = static_cast<int32_t>(value.asUInt() - 1u);
            if (rules & kListByCoins) {
                entry.coins = stored;
            } else {
                entry.appeal = stored;
            }
        }
        entry.userId = userId.asUInt();
        // Unlike the avatar and the score, the level keeps the value the server sent, without
        // taking 1 off.
        entry.level = static_cast<int32_t>(level.asUInt());
        entry.avatar = static_cast<int32_t>(avatar.asUInt() - 1u);
        // Id 0 means there is no account yet, so it must not match an entry.
        const bool own = ownId != 0 && entry.userId == ownId;
        const std::string text = name.asString();
        CopyName(entry.name, ((rules & kListKeepOwnName) && own) ? text : MaskBannedWords(text.c_str()));
        list->push_back(entry);
        // The entry has just been appended, so the list size is its 1-based position: with three
        // kept before it, the rank is 4. Only the first own entry counts.
        if (own && ownRank && *ownRank == 0) *ownRank = static_cast<int32_t>(list->size());
    }
}
}  // namespace

// A second call keeps the existing instance, with its lists and subscriptions.
int CGameServer::Create() {
    if (!gInstance) gInstance = std::make_unique<CGameServer>();
    return 1;
}

void CGameServer::Destroy() { gInstance.reset(); }
CGameServer* CGameServer::GetInstance() { return gInstance.get(); }

// Each kind has a message id of its own, so the whole range is subscribed. The destructor must
// undo the same set.
CGameServer::CGameServer() : CEventHandler(kHandlerIdGameServer) {
    for (int kind = 0; kind < kCloudFunctionCount; ++kind)
        SubscribeMessage(this, kChannelCloudTransport, kMsgCloudFunctionDone + static_cast<uint32_t>(kind), 0);
    SubscribeMessage(this, kChannelCloudTransport, kMsgUploadDone, 0);
    SubscribeMessage(this, kChannelCloudTransport, kMsgDownloadDone, 0);
}

CGameServer::~CGameServer() {
    for (int kind = 0; kind < kCloudFunctionCount; ++kind)
        UnsubscribeMessage(this, kChannelCloudTransport, kMsgCloudFunctionDone + static_cast<uint32_t>(kind));
    UnsubscribeMessage(this, kChannelCloudTransport, kMsgUploadDone);
    UnsubscribeMessage(this, kChannelCloudTransport, kMsgDownloadDone);
}

// A user id is needed in both cases; the flag waives only the cloud identity.
bool CGameServer::IsOnline(bool skipIdentityCheck) const {
    return GetAccountUserId() != 0 && (skipIdentityCheck || HasCloudIdentity());
}

void CGameServer::RequestNewUserId() {
    // IsOnline would be the wrong test here, since it demands the user id that this call is meant
    // to obtain.
    if (!HasCloudIdentity()) {
        Send(kMsgNewUserId, 0);
        return;
    }
    CallCloudFunction(kCloudNewId, Json::Value(Json::objectValue), false);
}

void CGameServer::RequestLogin() {
    if (!IsOnline(false)) {
        Send(kMsgLoginDone, 0, 0);
        return;
    }
    Json::Value parameters(Json::objectValue);
    parameters["id"] = IdText(GetAccountUserId());
    CallCloudFunction(kCloudGetUser, parameters, false);
}

void CGameServer::UploadSave(const uint8_t* bytes, uint32_t length) {
    // Play time serves as the revision of the save: with 500 already uploaded, a save at 499 is
    // refused and one at 500 or later goes through.
    const uint32_t playSeconds = GetPlaySeconds();
    // A sandbox store's diamonds were never paid for; they never reach the server as the player's.
    if (IsSandboxStoreInstalled() || !IsOnline(false) || playSeconds < GetAccountSaveRevision() || !bytes ||
        length == 0) {
        Send(kMsgUserWritten, 0);
        return;
    }
    // Level, appeal and play time are noted now, because the game goes on during the transfer and
    // OnUploadDone should describe the bytes that were sent.
    mUploadPlaySeconds = playSeconds;
    mUploadLevel = static_cast<uint32_t>(GetPlayerWorld().GetHotelLevel()) + 1;
    mUploadAppeal = GetOnlineHost().GetTotalAppeal();
    const uint32_t userId = GetAccountUserId();
    UploadToStorage(userId, kStorageBucket, MakeStorageKey(userId), bytes, length);
}

void CGameServer::OnUploadDone(bool ok) {
    if (!ok) {
        GetOnlineHost().ShowMessage(kTextUploadFailed, 0);
        Send(kMsgUserWritten, 0);
        return;
    }
    // From here the stored save counts as this play time, and UploadSave refuses an older one,
    // whatever becomes of the row written next.
    SetAccountSaveRevision(mUploadPlaySeconds);
    Json::Value parameters(Json::objectValue);
    parameters["id"] = IdText(GetAccountUserId());
    parameters["coin"] = PlusOne(GetMoney());
    // UploadSave has already added the 1, so PlusOne here would count it twice.
    parameters["lv"] = static_cast<Json::Int>(std::min<uint32_t>(mUploadLevel, INT_MAX));
    parameters["avatar"] = PlusOne(GetAvatarId());
    parameters["appeal"] = PlusOne(mUploadAppeal);
    parameters["name"] = GetPlayerName();
    parameters["lang"] = static_cast<Json::Int>(GetLanguage() + kLanguageOffset);
    parameters["dtime"] = static_cast<Json::Int>(std::min<uint32_t>(mUploadPlaySeconds, INT_MAX));
    parameters["diamond"] = PlusOne(GetDiamonds());
    CallCloudFunction(kCloudWriteUser, parameters, false);
}

void CGameServer::Follow(uint32_t target) {
    if (!IsOnline(false) || IsAccountBanned()) {
        Send(kMsgFollowDone, 0);
        return;
    }
    // The limit is checked against the local list, which holds what was last loaded plus the
    // follows confirmed since.
    if (mFollowing.size() >= kMaxFollowing) {
        GetOnlineHost().ShowMessage(kTextFollowLimit, static_cast<int>(kMaxFollowing));
        Send(kMsgFollowDone, 0);
        return;
    }
    // One follow at a time: a second one is answered now as not done rather than taking
    // the place of the target the server is following.
    if (IsCloudFunctionBusy(kCloudFollow)) {
        Send(kMsgFollowDone, 0);
        return;
    }
    // Set only after the busy check, so the target of a follow still in flight is not overwritten.
    mPendingFollow = target;
    Json::Value parameters(Json::objectValue);
    parameters["id"] = IdText(GetAccountUserId());
    parameters["target_id"] = IdText(target);
    CallCloudFunction(kCloudFollow, parameters, false);
}

void CGameServer::Unfollow(uint32_t target) {
    if (!IsOnline(false) || IsAccountBanned()) {
        Send(kMsgUnfollowDone, 0);
        return;
    }
    if (IsCloudFunctionBusy(kCloudUnfollow)) {
        Send(kMsgUnfollowDone, 0);
        return;
    }
    mPendingUnfollow = target;
    Json::Value parameters(Json::objectValue);
    parameters["id"] = IdText(GetAccountUserId());
    parameters["target_id"] = IdText(target);
    // This member is what sets an unfollow apart from a follow; both kinds call the same function.
    parameters["delete_follow"] = 1;
    CallCloudFunction(kCloudUnfollow, parameters, false);
}

void CGameServer::RequestFollowList(bool following) {
    if (!IsOnline(false)) {
        Send(kMsgFollowListLoaded, 0);
        return;
    }
    Json::Value parameters(Json::objectValue);
    parameters["id"] = IdText(GetAccountUserId());
    // Its presence selects whom the player follows; without it the same function is called for the
    // followers.
    if (following) parameters["following"] = 1;
    CallCloudFunction(following ? kCloudGetFollowing : kCloudGetFollowers, parameters, false);
}

// There is no online check: without an identity CallCloudFunction ends the call itself, and
// OnReply then announces the failure.
void CGameServer::RequestRanking(bool byCoins) {
    Json::Value parameters(Json::objectValue);
    parameters["lang"] = static_cast<Json::Int>(GetLanguage() + kLanguageOffset);
    if (byCoins) parameters["coin"] = 1;
    CallCloudFunction(byCoins ? kCloudRankingByCoins : kCloudRankingByAppeal, parameters, false);
}

void CGameServer::SearchUserById(uint32_t id) {
    Json::Value parameters(Json::objectValue);
    parameters["id"] = IdText(id);
    // The latest search replaces one in flight, whose reply is then dropped: the results
    // shown are always those of the last query.
    CallCloudFunction(kCloudSearchUser, parameters, true);
}

void CGameServer::SearchUserByName(const char* name) {
    Json::Value parameters(Json::objectValue);
    parameters["name"] = name ? name : "";
    CallCloudFunction(kCloudSearchUser, parameters, true);
}

void CGameServer::SendTip(uint32_t target) {
    const uint32_t own = GetAccountUserId();
    // This tests the user id but not the cloud identity. If that is missing, the call ends with
    // kCloudStatusNoIdentity, and OnReply still sends kMsgTipSent with 0.
    if (target == own || target == 0 || own == 0 || IsAccountBanned() || IsCloudFunctionBusy(kCloudWriteTip)) {
        Send(kMsgTipSent, 0);
        return;
    }
    Json::Value parameters(Json::objectValue);
    parameters["target_id"] = IdText(target);
    parameters["src_id"] = IdText(own);
    parameters["avatar"] = PlusOne(GetAvatarId());
    parameters["name"] = GetPlayerName();
    CallCloudFunction(kCloudWriteTip, parameters, false);
}

void CGameServer::RequestTips() { CallCloudFunction(kCloudGetTips, Json::Value(Json::objectValue), false); }

void CGameServer::SendTour(uint32_t target, uint32_t hours) {
    if (!IsOnline(false) || IsAccountBanned() || IsCloudFunctionBusy(kCloudWriteTour)) {
        Send(kMsgTourSent, 0);
        return;
    }
    Json::Value parameters(Json::objectValue);
    parameters["src_id"] = IdText(GetAccountUserId());
    parameters["target_id"] = IdText(target);
    // A negative level would turn into a huge unsigned number, so it is raised to 0 first and sent
    // as 1.
    parameters["lv"] = PlusOne(static_cast<uint32_t>(std::max(0, GetPlayerWorld().GetHotelLevel())));
    parameters["avatar"] = PlusOne(GetAvatarId());
    parameters["name"] = GetPlayerName();
    parameters["duration"] = static_cast<Json::Int>(std::min<uint32_t>(hours, INT_MAX));
    CallCloudFunction(kCloudWriteTour, parameters, false);
}

// No message reports the outcome, offline or not; a success shows only as the SetTourSuccess call
// in OnReply.
void CGameServer::RequestTourOutcome() {
    if (!IsOnline(false)) return;
    Json::Value parameters(Json::objectValue);
    parameters["user_id"] = IdText(GetAccountUserId());
    CallCloudFunction(kCloudUpdateTour, parameters, false);
}

void CGameServer::RequestTourVisitors() {
    if (!IsOnline(false)) return;
    Json::Value parameters(Json::objectValue);
    parameters["user_id"] = IdText(GetAccountUserId());
    CallCloudFunction(kCloudFetchTours, parameters, false);
}

// Restoring and visiting use separate temporary files, so fetching another player's save does not
// overwrite the one to be restored. Reading must pass the same restore flag as the download did.
void CGameServer::DownloadSave(uint32_t userId, bool restore) {
    DownloadFromStorage(userId, kStorageBucket, MakeStorageKey(userId), restore ? kRestoreFileName : kVisitFileName);
}

// The caller owns the returned array and must free it with delete[], as LoadDownloadedSave does
// through its unique_ptr.
uint8_t* CGameServer::ReadDownloadedSave(bool restore, uint32_t* length) {
    return ReadTempFile(restore ? kRestoreFileName : kVisitFileName, length);
}

bool CGameServer::LoadDownloadedSave(bool restore) {
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> bytes(ReadDownloadedSave(restore, &length));
    // The array is freed on return, so it is at the host's disposal only during this call.
    return bytes && GetOnlineHost().LoadVisitImage(bytes.get(), length);
}

bool CGameServer::IsFollowingListLoaded() const { return !mFollowing.empty() || mFollowingLoadedOnce; }

bool CGameServer::IsFollowing(uint32_t userId) const {
    return std::any_of(mFollowing.begin(), mFollowing.end(),
                       [userId](const SUserEntry& entry) { return entry.userId == userId; });
}

void CGameServer::OnEvent(SEventMessage* message) {
    const uint32_t id = message->GetId();
    if (id == kMsgUploadDone) {
        // Transfer messages carry their result in slot 2, while cloud function messages carry the
        // status in slot 1.
        OnUploadDone(message->GetInt(2) != 0);
    } else if (id == kMsgDownloadDone) {
        Send(kMsgSaveDownloaded, message->GetInt(2) != 0 ? 1 : 0);
    } else if (id >= kMsgCloudFunctionDone && id < kMsgCloudFunctionDone + kCloudFunctionCount) {
        // The id minus the base gives the kind: 32794 - 32792 = 2, kCloudWriteUser.
        OnReply(static_cast<int>(id - kMsgCloudFunctionDone), static_cast<int32_t>(message->GetInt(1)));
    }
}

void CGameServer::OnReply(int kind, int32_t status) {
    Json::Value reply;
    uint32_t serverTime = 0;
    // A call that went through can still fail inside: the reply's own statusCode replaces status,
    // so ok needs both to be 200.
    if (status == kCloudStatusOk) ParseCloudFunctionReply(kind, &reply, &status, &serverTime);
    const bool ok = status == kCloudStatusOk && reply.isObject();
    // Static because body is a reference. The null value fails the type checks below, so a failed
    // reply needs no separate branch.
    static const Json::Value kNoBody;
    const Json::Value& body = ok ? reply["body"] : kNoBody;
    const uint32_t ownId = GetAccountUserId();

    switch (kind) {
        case kCloudNewId:
            // 0 stands for failure, as it is not a usable user id.
            Send(kMsgNewUserId, ok && IsUnsigned(body) ? body.asUInt() : 0);
            break;
        case kCloudGetUser: {
            bool loggedIn = false;
            uint32_t dtime = 0;
            if (ok && body.isArray()) {
                // An empty array, or one holding a single null, means the server answered without
                // a row for this user: the login succeeds with dtime 0. Several rows, or a row
                // without an unsigned dtime, count as a failed login.
                if (body.empty()) {
                    loggedIn = true;
                } else if (body.size() == 1) {
                    const Json::Value& user = body[0];
                    if (user.isNull()) {
                        loggedIn = true;
                    } else if (user.isObject() && IsUnsigned(user["dtime"])) {
                        // Without an integer "ban" the flag stored earlier is left as it is.
                        if (user["ban"].isInt()) SetAccountBanned(user["ban"].asInt() > 0);
                        dtime = user["dtime"].asUInt();
                        loggedIn = true;
                    }
                }
            }
            Send(kMsgLoginDone, loggedIn ? 1 : 0, dtime);
            break;
        }
        case kCloudWriteUser:
            Send(kMsgUserWritten, ok ? 1 : 0);
            // The cloud backup follows only a confirmed write.
            if (ok) BackupAccountToCloud();
            break;
        case kCloudFollow:
        case kCloudUnfollow:
            if (ok) {
                // The cached list no longer matches the server, so the next RequestFollowList has
                // to fetch it instead of reusing the reply.
                InvalidateCloudFunctionCache(kCloudGetFollowing);
                if (kind == kCloudFollow) {
                    // Only the id is known here, which is enough for IsFollowing; name, level and
                    // avatar stay empty until the list is loaded again.
                    SUserEntry entry{};
                    entry.userId = mPendingFollow;
                    mFollowing.push_back(entry);
                } else {
                    auto found = std::find_if(mFollowing.begin(), mFollowing.end(), [this](const SUserEntry& entry) {
                        return entry.userId == mPendingUnfollow;
                    });
                    // The target may be absent, for instance when the list was never loaded.
                    if (found != mFollowing.end()) mFollowing.erase(found);
                }
            }
            (kind == kCloudFollow ? mPendingFollow : mPendingUnfollow) = 0;
            Send(kind == kCloudFollow ? kMsgFollowDone : kMsgUnfollowDone, ok ? 1 : 0);
            break;
        case kCloudGetFollowing:
        case kCloudGetFollowers: {
            std::vector<SUserEntry>& list = kind == kCloudGetFollowing ? mFollowing : mFollowers;
            // Emptied before the reply is judged, so a failed request leaves an empty list rather
            // than an old one.
            list.clear();
            if (kind == kCloudGetFollowing) mFollowingLoadedOnce = true;
            const bool read = ok && body.isArray();
            if (read) ReadUserEntries(body, kListSkipBanned, ownId, &list, nullptr);
            Send(kMsgFollowListLoaded, read ? 1 : 0);
            break;
        }
        case kCloudRankingByCoins:
        case kCloudRankingByAppeal: {
            const bool byCoins = kind == kCloudRankingByCoins;
            mRanking.clear();
            mOwnRank = 0;
            const bool read = ok && body.isArray();
            if (read)
                ReadUserEntries(body, (byCoins ? kListByCoins : kListByAppeal) | kListKeepOwnName, ownId, &mRanking,
                                &mOwnRank);
            // Slot 1 tells which ranking ended and slot 2 whether it was read; the lists above use
            // slot 1 for success.
            Send(kMsgRankingLoaded, byCoins ? 1 : 0, read ? 1 : 0);
            break;
        }
        case kCloudSearchUser: {
            mSearchResults.clear();
            const bool read = ok && body.isArray();
            if (read) ReadUserEntries(body, kListSkipBanned | kListKeepOwnName, ownId, &mSearchResults, nullptr);
            Send(kMsgSearchDone, read ? 1 : 0);
            break;
        }
        case kCloudWriteTip:
            Send(kMsgTipSent, ok ? 1 : 0);
            break;
        case kCloudGetTips:
            if (ok && body.isArray()) {
                for (const Json::Value& tip : body) {
                    if (!tip.isObject() || !tip["pname"].isString() || !IsUnsigned(tip["avatar"])) continue;
                    const std::string masked = MaskBannedWords(tip["pname"].asString().c_str());
                    // Tips are not kept in a list; each valid one goes straight to the host, with
                    // its name masked and the 1 taken off the avatar again.
                    GetOnlineHost().PlaceTipBubble(masked.c_str(), static_cast<int32_t>(tip["avatar"].asUInt() - 1u));
                }
            }
            break;
        case kCloudWriteTour:
            Send(kMsgTourSent, ok ? 1 : 0);
            break;
        case kCloudUpdateTour:
            // Only a body of exactly 0 marks the tour as a success; another number or a failed
            // reply changes nothing.
            if (ok && IsUnsigned(body) && body.asUInt() == 0) SetTourSuccess(true);
            break;
        case kCloudFetchTours:
            if (ok && body.isArray()) {
                // Cleared inside the check, so a failed reply keeps the visitors already known,
                // unlike the follow, ranking and search lists.
                mTourVisitors.clear();
                // Without rules, banned users stay in the list and the player's own name is masked
                // like the others.
                ReadUserEntries(body, 0, ownId, &mTourVisitors, nullptr);
            }
            break;
        default:
            break;
    }
}
