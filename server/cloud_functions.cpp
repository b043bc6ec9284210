/*
 * Answers the game's named calls for players, follows, rankings, tips and tours from the SQL
 * store. RunCloudFunction checks the payload, finds the name in kFunctions, takes the store lock
 * and runs the handler with an SCall that bundles database, identity and payload. Handlers that
 * act for a user id first check that it can be read (400), then that the identity owns it (403).
 * Changes to rows go through InTransaction, and replies come from FunctionOk or Refused. The lock
 * is already held while a handler runs, so a handler must not take it again.
 */
#include "server/cloud_functions.h"

#include <climits>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>

#include "protocol/cloud_protocol.h"
#include "server/payload_fields.h"

namespace {
constexpr int64_t kRankingSize = 100;
constexpr int64_t kSearchSize = 50;
constexpr int64_t kKeptTipsPerPlayer = 100;
// Upper bound of a tour's "duration" in hours; WriteTour accepts 1 to 12 and refuses 0 or 13.
constexpr int64_t kLongestTourHours = 12;

// The columns every player entry is read from, in this order.
constexpr char kUserColumns[] =
    "users.user_id, users.name, users.avatar, users.lv, users.coin, users.appeal, "
    "users.dtime, users.ban";

// Reads by position, so the numbers must follow the order of kUserColumns: moving users.lv in that
// list without changing Int(3) would send another column's value as "lv".
Json::Value UserEntry(const CStatement& row) {
    Json::Value entry(Json::objectValue);
    entry["user_id"] = static_cast<Json::UInt>(row.Int(0));
    entry["pname"] = row.Text(1);
    entry["avatar"] = static_cast<Json::Int>(row.Int(2));
    entry["lv"] = static_cast<Json::Int>(row.Int(3));
    entry["coin"] = static_cast<Json::Int>(row.Int(4));
    entry["appeal"] = static_cast<Json::Int>(row.Int(5));
    entry["dtime"] = static_cast<Json::Int>(row.Int(6));
    entry["ban"] = static_cast<Json::Int>(row.Int(7));
    return entry;
}

// Steps the select to its end, so its parameters must be bound before the call. No rows give an
// empty array rather than null.
Json::Value UserList(CStatement& select) {
    Json::Value list(Json::arrayValue);
    while (select.Step()) list.append(UserEntry(select));
    return list;
}

// The two parts must bring their own spaces around the column list. The callers pass c_str() of
// the returned temporary, which lives only until the end of the declaration using it.
std::string Sql(const char* before, const char* after) { return std::string(before) + kUserColumns + after; }

bool UserExists(CDatabase& db, uint32_t userId) {
    CStatement select(db.Handle(), "SELECT 1 FROM users WHERE user_id = ?");
    // Id 0 stands for no user and is answered without stepping the query.
    return userId != 0 && select.Bind(1, static_cast<int64_t>(userId)).Step();
}

bool IsBanned(CDatabase& db, uint32_t userId) {
    // An unknown user has no row and so counts as not banned; the callers ask OwnsUser first.
    CStatement select(db.Handle(), "SELECT ban FROM users WHERE user_id = ?");
    return select.Bind(1, static_cast<int64_t>(userId)).Step() && select.Int(0) > 0;
}

// Runs the change in one transaction; any failed statement rolls it all back.
SServiceReply InTransaction(CDatabase& db, const std::function<SServiceReply(bool* failed)>& change) {
    CTransaction transaction(db);
    if (!transaction.Began()) return Refused(503);
    bool failed = false;
    // The change can fail in two ways. A reply other than 200 is a refusal it chose and is passed
    // on unchanged, such as the 403 for a full follow list; the flag means a statement broke and
    // becomes 500. Both return before Commit.
    SServiceReply reply = change(&failed);
    if (reply.httpStatus != 200) return reply;
    // Commit is tried only when no statement failed, and the prepared reply is dropped if it
    // fails, so a 200 means the rows were committed.
    if (failed || !transaction.Commit()) return Refused(500);
    return reply;
}

// Holds references only, so it must not be kept after RunCloudFunction returns and releases the
// lock.
struct SCall {
    CDatabase& db;
    const std::string& identity;
    const Json::Value& payload;
};

// Creates a user row and points the identity's row at it. One transaction covers both, so a
// failure in between leaves no user that its identity does not point to.
SServiceReply NewId(SCall& call) {
    return InTransaction(call.db, [&](bool* failed) {
        CStatement insert(call.db.Handle(), "INSERT INTO users(identity) VALUES(?)");
        insert.Bind(1, call.identity).Step();
        // Read directly after the insert, before another insert on this connection can replace the
        // value.
        const int64_t id = call.db.LastInsertId();
        CStatement bind(call.db.Handle(), "UPDATE identities SET user_id = ? WHERE id = ?");
        bind.Bind(1, id).Bind(2, call.identity).Step();
        *failed = insert.Failed() || bind.Failed() || id <= 0 || id > UINT32_MAX;
        // The cast could cut a large id, but an id outside 1 to 4294967295 has already set the
        // flag, so InTransaction answers 500 and the cut value is not sent.
        return FunctionOk(static_cast<Json::UInt>(id));
    });
}

// By "name" (search) or by "id" (login and search): players who have written a hotel.
SServiceReply GetUser(SCall& call) {
    // The name wins when both members are present, and an unreadable name is refused without
    // falling back to the id.
    if (call.payload.isMember("name")) {
        std::string name;
        if (!ReadName(call.payload, "name", &name)) return Refused(400);
        // Compares whole names, not parts of them. SQLite's NOCASE folds ASCII letters only, so
        // "ANNA" finds "anna" while "É" does not find "é".
        CStatement select(call.db.Handle(), Sql("SELECT ",
                                                " FROM users WHERE written = 1 AND name = ? COLLATE NOCASE "
                                                "ORDER BY user_id LIMIT ?")
                                                .c_str());
        select.Bind(1, name).Bind(2, kSearchSize);
        return FunctionOk(UserList(select));
    }
    const uint32_t id = ReadUserId(call.payload, "id");
    if (id == 0) return Refused(400);
    CStatement select(call.db.Handle(), Sql("SELECT ", " FROM users WHERE written = 1 AND user_id = ?").c_str());
    select.Bind(1, static_cast<int64_t>(id));
    return FunctionOk(UserList(select));
}

// Replaces all eight values together, so one unreadable field refuses the whole write and leaves
// the row as it was. The INT_MAX bound keeps the numbers within what UserEntry casts to Json::Int.
SServiceReply WriteUser(SCall& call) {
    const uint32_t id = ReadUserId(call.payload, "id");
    int64_t coin = 0, level = 0, avatar = 0, appeal = 0, lang = 0, dtime = 0, diamond = 0;
    std::string name;
    if (id == 0 || !ReadInt(call.payload, "coin", 0, INT_MAX, &coin) ||
        !ReadInt(call.payload, "lv", 0, INT_MAX, &level) || !ReadInt(call.payload, "avatar", 0, INT_MAX, &avatar) ||
        !ReadInt(call.payload, "appeal", 0, INT_MAX, &appeal) || !ReadInt(call.payload, "lang", 0, INT_MAX, &lang) ||
        !ReadInt(call.payload, "dtime", 0, INT_MAX, &dtime) ||
        !ReadInt(call.payload, "diamond", 0, INT_MAX, &diamond) || !ReadName(call.payload, "name", &name))
        return Refused(400);
    if (!OwnsUser(call.db, call.identity, id)) return Refused(403);
    return InTransaction(call.db, [&](bool* failed) {
        // Setting written to 1 is what lets GetUser and GetRanking show the player, as both filter
        // on it. The values for lang and diamond are stored but are not among the columns
        // UserEntry sends.
        CStatement update(call.db.Handle(),
                          "UPDATE users SET name = ?, coin = ?, lv = ?, avatar = ?, appeal = ?, lang = ?, dtime = ?, "
                          "diamond = ?, written = 1 WHERE user_id = ?");
        update.Bind(1, name).Bind(2, coin).Bind(3, level).Bind(4, avatar).Bind(5, appeal).Bind(6, lang);
        update.Bind(7, dtime).Bind(8, diamond).Bind(9, static_cast<int64_t>(id)).Step();
        *failed = update.Failed();
        return FunctionOk(1);
    });
}

SServiceReply Follow(SCall& call) {
    const uint32_t id = ReadUserId(call.payload, "id");
    const uint32_t target = ReadUserId(call.payload, "target_id");
    if (id == 0 || target == 0) return Refused(400);
    // The ban check comes before the choice between adding and removing, so a banned player can do
    // neither.
    if (!OwnsUser(call.db, call.identity, id) || IsBanned(call.db, id)) return Refused(403);
    if (target == id || !UserExists(call.db, target)) return Refused(400);
    // Only the number 1 removes. The payload is const, so a missing member reads as null and means
    // add, as do true and the string "1".
    const bool remove = call.payload["delete_follow"].isInt() && call.payload["delete_follow"].asInt() == 1;
    return InTransaction(call.db, [&](bool* failed) -> SServiceReply {
        if (remove) {
            CStatement erase(call.db.Handle(), "DELETE FROM follows WHERE user_id = ? AND target_id = ?");
            erase.Bind(1, static_cast<int64_t>(id)).Bind(2, static_cast<int64_t>(target)).Step();
            *failed = erase.Failed();
            return FunctionOk(1);
        }
        // Leaves the target itself out of the count, so repeating a follow at the limit is not
        // refused. With kMaxFollowing follows that include the target, the count is one below the
        // limit and passes; with that many others it is refused.
        CStatement count(call.db.Handle(), "SELECT COUNT(*) FROM follows WHERE user_id = ? AND target_id != ?");
        // COUNT(*) yields a row even for an empty table, so a missing row means the query failed;
        // that is refused like a full list.
        if (!count.Bind(1, static_cast<int64_t>(id)).Bind(2, static_cast<int64_t>(target)).Step() ||
            count.Int(0) >= kMaxFollowing)
            return Refused(403);
        CStatement insert(call.db.Handle(), "INSERT OR IGNORE INTO follows(user_id, target_id) VALUES(?, ?)");
        insert.Bind(1, static_cast<int64_t>(id)).Bind(2, static_cast<int64_t>(target)).Step();
        *failed = insert.Failed();
        return FunctionOk(1);
    });
}

SServiceReply GetFollow(SCall& call) {
    const uint32_t id = ReadUserId(call.payload, "id");
    if (id == 0) return Refused(400);
    if (!OwnsUser(call.db, call.identity, id)) return Refused(403);
    const bool following = call.payload["following"].isInt() && call.payload["following"].asInt() == 1;
    // Both queries bind the caller's id and differ in the side joined to users: the targets the
    // caller follows, or the players who follow the caller. Neither filters on written or ban,
    // unlike the ranking.
    CStatement select(call.db.Handle(), following ? Sql("SELECT ",
                                                        " FROM follows JOIN users ON users.user_id = follows.target_id "
                                                        "WHERE follows.user_id = ? ORDER BY users.user_id")
                                                        .c_str()
                                                  : Sql("SELECT ",
                                                        " FROM follows JOIN users ON users.user_id = follows.user_id "
                                                        "WHERE follows.target_id = ? ORDER BY users.user_id")
                                                        .c_str());
    select.Bind(1, static_cast<int64_t>(id));
    return FunctionOk(UserList(select));
}

SServiceReply GetRanking(SCall& call) {
    const bool byCoins = call.payload["coin"].isInt() && call.payload["coin"].asInt() == 1;
    // The second sort key gives equal scores a steady order and settles the last place: if two
    // players with 500 coins compete for place 100, the lower user_id is listed.
    CStatement select(call.db.Handle(), byCoins ? Sql("SELECT ",
                                                      " FROM users WHERE written = 1 AND ban = 0 "
                                                      "ORDER BY coin DESC, user_id LIMIT ?")
                                                      .c_str()
                                                : Sql("SELECT ",
                                                      " FROM users WHERE written = 1 AND ban = 0 "
                                                      "ORDER BY appeal DESC, user_id LIMIT ?")
                                                      .c_str());
    select.Bind(1, kRankingSize);
    return FunctionOk(UserList(select));
}

// Stores the name and avatar sent with the tip, so GetTips needs no join and a later change of
// name does not alter tips already left.
SServiceReply WriteTip(SCall& call) {
    const uint32_t source = ReadUserId(call.payload, "src_id");
    const uint32_t target = ReadUserId(call.payload, "target_id");
    int64_t avatar = 0;
    std::string name;
    if (source == 0 || target == 0 || !ReadInt(call.payload, "avatar", 0, INT_MAX, &avatar) ||
        !ReadName(call.payload, "name", &name))
        return Refused(400);
    if (!OwnsUser(call.db, call.identity, source) || IsBanned(call.db, source)) return Refused(403);
    if (target == source || !UserExists(call.db, target)) return Refused(400);
    return InTransaction(call.db, [&](bool* failed) {
        CStatement insert(call.db.Handle(), "INSERT INTO tips(target_id, src_id, name, avatar) VALUES(?, ?, ?, ?)");
        insert.Bind(1, static_cast<int64_t>(target)).Bind(2, static_cast<int64_t>(source)).Bind(3, name);
        insert.Bind(4, avatar).Step();
        // A player away for long keeps the newest tips only.
        CStatement trim(call.db.Handle(),
                        "DELETE FROM tips WHERE target_id = ? AND tip_id NOT IN "
                        "(SELECT tip_id FROM tips WHERE target_id = ? ORDER BY tip_id DESC LIMIT ?)");
        // Runs after the insert so that the new tip counts: the 101st pushes out the one with the
        // lowest tip_id. The target is bound twice because the outer condition limits the delete
        // to this player; without it, the tips of others would go too.
        trim.Bind(1, static_cast<int64_t>(target)).Bind(2, static_cast<int64_t>(target)).Bind(3, kKeptTipsPerPlayer);
        trim.Step();
        *failed = insert.Failed() || trim.Failed();
        return FunctionOk(1);
    });
}

// The caller's tips, each handed out once.
SServiceReply GetTips(SCall& call) {
    // The player comes from the identity and not from the payload, so a caller cannot ask for
    // another player's tips.
    const uint32_t own = CurrentUserOf(call.db, call.identity);
    if (own == 0) return Refused(403);
    return InTransaction(call.db, [&](bool* failed) {
        Json::Value tips(Json::arrayValue);
        CStatement select(call.db.Handle(), "SELECT name, avatar FROM tips WHERE target_id = ? ORDER BY tip_id");
        select.Bind(1, static_cast<int64_t>(own));
        // Stepping stops at the last row and also on an error, so Failed is asked afterwards;
        // otherwise a broken read would delete tips that were not handed out.
        while (select.Step()) {
            Json::Value tip(Json::objectValue);
            tip["pname"] = select.Text(0);
            tip["avatar"] = static_cast<Json::Int>(select.Int(1));
            tips.append(tip);
        }
        // Shares the transaction with the read, so a failure keeps the tips for the next call. The
        // store lock keeps WriteTip from adding one between the two statements, which would be
        // deleted unread.
        CStatement erase(call.db.Handle(), "DELETE FROM tips WHERE target_id = ?");
        erase.Bind(1, static_cast<int64_t>(own)).Step();
        *failed = select.Failed() || erase.Failed();
        return FunctionOk(tips);
    });
}

// One running tour per player; a new one replaces the last.
SServiceReply WriteTour(SCall& call) {
    const uint32_t source = ReadUserId(call.payload, "src_id");
    const uint32_t target = ReadUserId(call.payload, "target_id");
    int64_t level = 0, avatar = 0, hours = 0;
    std::string name;
    if (source == 0 || target == 0 || !ReadInt(call.payload, "lv", 0, INT_MAX, &level) ||
        !ReadInt(call.payload, "avatar", 0, INT_MAX, &avatar) ||
        !ReadInt(call.payload, "duration", 1, kLongestTourHours, &hours) || !ReadName(call.payload, "name", &name))
        return Refused(400);
    if (!OwnsUser(call.db, call.identity, source) || IsBanned(call.db, source)) return Refused(403);
    if (target == source || !UserExists(call.db, target)) return Refused(400);
    return InTransaction(call.db, [&](bool* failed) {
        // Replacing the row also sets created to now and seen to 0, so a second tour to the same
        // hotel is reported there again.
        CStatement insert(call.db.Handle(),
                          "INSERT OR REPLACE INTO tours(src_id, target_id, lv, avatar, name, duration, created, seen) "
                          "VALUES(?, ?, ?, ?, ?, ?, ?, 0)");
        insert.Bind(1, static_cast<int64_t>(source)).Bind(2, static_cast<int64_t>(target)).Bind(3, level);
        insert.Bind(4, avatar).Bind(5, name).Bind(6, hours).Bind(7, static_cast<int64_t>(std::time(nullptr)));
        insert.Step();
        *failed = insert.Failed();
        return FunctionOk(1);
    });
}

// 0 once the visited player's hotel has received the tour, 1 while it has not, 2 without a tour.
SServiceReply UpdateTour(SCall& call) {
    const uint32_t id = ReadUserId(call.payload, "user_id");
    if (id == 0) return Refused(400);
    if (!OwnsUser(call.db, call.identity, id)) return Refused(403);
    CStatement select(call.db.Handle(), "SELECT seen FROM tours WHERE src_id = ?");
    if (!select.Bind(1, static_cast<int64_t>(id)).Step()) return FunctionOk(2);
    // FetchTours sets seen. Right after WriteTour it is 0 and the answer is 1; once the visited
    // player has fetched, it is 1 and the answer is 0.
    return FunctionOk(select.Int(0) != 0 ? 0 : 1);
}

// The players whose tours came to the caller's hotel since the last fetch.
SServiceReply FetchTours(SCall& call) {
    const uint32_t id = ReadUserId(call.payload, "user_id");
    if (id == 0) return Refused(400);
    if (!OwnsUser(call.db, call.identity, id)) return Refused(403);
    return InTransaction(call.db, [&](bool* failed) {
        Json::Value visitors(Json::arrayValue);
        CStatement select(call.db.Handle(),
                          "SELECT src_id, name, avatar, lv FROM tours WHERE target_id = ? AND seen = 0 "
                          "ORDER BY created, src_id");
        select.Bind(1, static_cast<int64_t>(id));
        while (select.Step()) {
            Json::Value visitor(Json::objectValue);
            visitor["user_id"] = static_cast<Json::UInt>(select.Int(0));
            visitor["pname"] = select.Text(1);
            visitor["avatar"] = static_cast<Json::Int>(select.Int(2));
            visitor["lv"] = static_cast<Json::Int>(select.Int(3));
            visitors.append(visitor);
        }
        // Marks the rows instead of deleting them, because UpdateTour still reads seen for the
        // travelling player. The condition matches that of the select, and under the lock no new
        // tour can slip in between and be marked unreported.
        CStatement mark(call.db.Handle(), "UPDATE tours SET seen = 1 WHERE target_id = ? AND seen = 0");
        mark.Bind(1, static_cast<int64_t>(id)).Step();
        *failed = select.Failed() || mark.Failed();
        return FunctionOk(visitors);
    });
}

struct SFunctionRow {
    const char* name;
    SServiceReply (*run)(SCall&);
};

// Searched from the top, and the first equal name is run, so the names must differ. A new handler
// can be reached only once it has a row here.
const SFunctionRow kFunctions[] = {
    {kFunctionNewId, NewId},           {kFunctionGetUser, GetUser},       {kFunctionWriteUser, WriteUser},
    {kFunctionFollow, Follow},         {kFunctionGetFollow, GetFollow},   {kFunctionGetRanking, GetRanking},
    {kFunctionWriteTip, WriteTip},     {kFunctionGetTip, GetTips},        {kFunctionWriteTour, WriteTour},
    {kFunctionUpdateTour, UpdateTour}, {kFunctionFetchTours, FetchTours},
};
}  // namespace

// Leaves httpStatus at the value SServiceReply starts with; InTransaction commits only if that is
// 200.
SServiceReply FunctionOk(const Json::Value& body) {
    SServiceReply reply;
    reply.json = Json::Value(Json::objectValue);
    reply.json["statusCode"] = 200;
    reply.json["body"] = body;
    return reply;
}

SServiceReply Refused(int httpStatus) {
    SServiceReply reply;
    reply.httpStatus = httpStatus;
    reply.json = Json::Value(Json::objectValue);
    reply.json["statusCode"] = httpStatus;
    return reply;
}

SServiceReply RunCloudFunction(CServerStore& store, const std::string& identity, const std::string& name,
                               const Json::Value& payload) {
    // The object check comes first because looking up a member by name needs an object. A missing
    // game_id reads as null and is refused.
    if (!payload.isObject() || !payload["game_id"].isString() || payload["game_id"].asString() != kCloudGameId)
        return Refused(400);
    for (const SFunctionRow& row : kFunctions) {
        if (name != row.name) continue;
        // Held until the handler has returned, so calls run one at a time and what a handler
        // checked, such as a follow count, still holds when it writes.
        std::lock_guard<std::mutex> lock(store.Lock());
        SCall call{store.Db(), identity, payload};
        return row.run(call);
    }
    return Refused(404);
}
