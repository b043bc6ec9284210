/*
 * Tests how calls to named cloud functions are sent, reused, dropped and read. Each kind of call
 * has a slot holding its busy state and last reply; a call fills it, and a message numbered
 * kMsgCloudFunctionDone plus the kind announces the result after Pump. cloud_ plays the server and
 * counts the calls, which tells a reused reply from a new one. The last two tests need no server:
 * one puts replies straight into a slot and parses them, the other checks which parameters make it
 * into the payload.
 */
#include "online/cloud_function.h"

#include "online_fixture.h"

namespace {

class CloudFunctionTest : public OnlineTest {};

TEST_F(CloudFunctionTest, RankingOfOneOrderWithin300SecondsCostsOneInvocation) {
    Answer("qzv2_get_ranking", "[]");
    CallCloudFunction(kCloudRankingByCoins, Json::Value(Json::objectValue), false);
    Pump();
    // One second before the cached ranking expires. The caller still gets a second message with
    // 200, so it need not know that nothing was sent.
    SetTimeCache(1700000000u + 299u);
    CallCloudFunction(kCloudRankingByCoins, Json::Value(Json::objectValue), false);
    Pump();
    EXPECT_EQ(1u, cloud_->CountCalls("qzv2_get_ranking"));
    const auto done = log_->Of(kMsgCloudFunctionDone + kCloudRankingByCoins);
    ASSERT_EQ(2u, done.size());
    EXPECT_EQ(200u, done[1].a1);

    // The other order has its own slot, and the cache runs out at 300 s.
    CallCloudFunction(kCloudRankingByAppeal, Json::Value(Json::objectValue), false);
    // Exactly 300 seconds after the first call the cache no longer counts. With one call before,
    // the other order and this one make three.
    SetTimeCache(1700000000u + 300u);
    CallCloudFunction(kCloudRankingByCoins, Json::Value(Json::objectValue), false);
    Pump();
    EXPECT_EQ(3u, cloud_->CountCalls("qzv2_get_ranking"));
}

TEST_F(CloudFunctionTest, FailedOrClearedCachedCallIsNotReused) {
    cloud_->functions["qzv2_get_ranking"] = [](const std::string&, std::string* reply) {
        *reply = "[1, 2]";  // not an object: a failed call
        return true;
    };
    CallCloudFunction(kCloudRankingByCoins, Json::Value(Json::objectValue), false);
    Pump();
    // The function itself ran, but its reply is not usable, so the call ends with 300 and must not
    // be kept as a cached ranking.
    EXPECT_EQ(300u, log_->Of(kMsgCloudFunctionDone + kCloudRankingByCoins).back().a1);
    Answer("qzv2_get_ranking", "[]");
    // The time has not moved since the failed call. If the cache went by time alone, this call
    // would be answered with the failure.
    CallCloudFunction(kCloudRankingByCoins, Json::Value(Json::objectValue), false);
    Pump();
    EXPECT_EQ(2u, cloud_->CountCalls("qzv2_get_ranking"));

    // A slot reset frees the reply but keeps its time; with nothing to reuse the call goes out.
    ResetCloudFunctionSlots();
    CallCloudFunction(kCloudRankingByCoins, Json::Value(Json::objectValue), false);
    Pump();
    EXPECT_EQ(3u, cloud_->CountCalls("qzv2_get_ranking"));
}

TEST_F(CloudFunctionTest, WithoutIdentityEveryCallIsAnnouncedWith301AndNothingIsSent) {
    cloud_->identityOk = false;
    // The identity is settled here, so identityOk has to be changed before this call.
    InitCloudCredentials();
    Pump();
    EXPECT_FALSE(HasCloudIdentity());
    // The loop covers the full range of kinds, so a newly added one is checked for the 301 answer
    // too.
    for (int kind = 0; kind < kCloudFunctionCount; ++kind) CallCloudFunction(kind, Json::Value(), false);
    Pump();
    EXPECT_TRUE(cloud_->calls.empty());
    for (int kind = 0; kind < kCloudFunctionCount; ++kind) {
        const auto done = log_->Of(kMsgCloudFunctionDone + static_cast<uint32_t>(kind));
        ASSERT_EQ(1u, done.size()) << kind;
        EXPECT_EQ(301u, done[0].a1);
        // The refused call must free its slot, or the kind would stay blocked after an identity is
        // obtained.
        EXPECT_FALSE(IsCloudFunctionBusy(kind));
    }
}

TEST_F(CloudFunctionTest, BusyKindIgnoresASecondCallUntilItsReplyArrives) {
    Answer("qzv2_get_tip", "[]");
    // Holds back the replies until RunHeld, which keeps the slot busy long enough to try a second
    // call.
    cloud_->holdAnswers = true;
    CallCloudFunction(kCloudGetTips, Json::Value(), false);
    CallCloudFunction(kCloudGetTips, Json::Value(), false);
    EXPECT_EQ(1u, cloud_->CountCalls("qzv2_get_tip"));
    EXPECT_TRUE(IsCloudFunctionBusy(kCloudGetTips));
    cloud_->RunHeld();
    Pump();
    EXPECT_FALSE(IsCloudFunctionBusy(kCloudGetTips));
    EXPECT_NE(nullptr, GetCloudFunctionReply(kCloudGetTips));
}

// Each call is answered once, by its own reply: the reply of a call the slot no longer
// waits for (replaced by a forced call, or by a new call after the slots were reset) is
// dropped.
TEST_F(CloudFunctionTest, RepliesOfReplacedOrResetCallsAreDropped) {
    // Numbers the replies in the order they are served, so the body tells which call's reply ended
    // up in the slot.
    int served = 0;
    cloud_->functions["qzv2_get_tip"] = [&served](const std::string&, std::string* reply) {
        *reply = "{\"statusCode\":200,\"body\":" + std::to_string(++served) + "}";
        return true;
    };
    cloud_->holdAnswers = true;
    CallCloudFunction(kCloudGetTips, Json::Value(), false);
    // The last argument forces the call through a busy slot. The first reply, body 1, is then
    // unwanted, and one message with body 2 remains.
    CallCloudFunction(kCloudGetTips, Json::Value(), true);
    cloud_->RunHeld();
    Pump();
    ASSERT_EQ(1u, log_->Of(kMsgCloudFunctionDone + kCloudGetTips).size());
    Json::Value reply;
    int32_t status = 0;
    ParseCloudFunctionReply(kCloudGetTips, &reply, &status, nullptr);
    EXPECT_EQ(2, reply["body"].asInt());

    CallCloudFunction(kCloudGetTips, Json::Value(), false);
    ResetCloudFunctionSlots();
    // The reset made the slot free, so this call goes out without being forced. Calls 3 and 4 are
    // both answered, but only 4 belongs to the slot, which adds one message to the one above.
    CallCloudFunction(kCloudGetTips, Json::Value(), false);
    cloud_->RunHeld();
    Pump();
    EXPECT_EQ(2u, log_->Of(kMsgCloudFunctionDone + kCloudGetTips).size());
    ParseCloudFunctionReply(kCloudGetTips, &reply, &status, nullptr);
    EXPECT_EQ(4, reply["body"].asInt());
}

TEST_F(CloudFunctionTest, ReplyEnvelopeGivesStatusAndServerTime) {
    struct Case {
        const char* stored;
        int32_t status;
        uint32_t time;
    };
    // Status and time come from the envelope only when they have the right type. Text that cannot
    // be parsed, or no reply at all, gives status 319; a comment inside the JSON is accepted.
    const Case cases[] = {
        {"{\"statusCode\":500,\"body\":[]}", 500, 0},
        {"{\"statusCode\":200,\"time\":1234,\"body\":1}", 200, 1234},
        {"{\"statusCode\":\"500\"}", 200, 0},  // only an integer replaces the status
        {"{\"time\":-5}", 200, 0},             // a time that is not a u32 is ignored
        {"{ // comment\n\"body\":1}", 200, 0},
        {"not json", 319, 0},
        {nullptr, 319, 0},
    };
    for (const Case& c : cases) {
        // Stores the reply as if the call had just ended with 200, so the parser can be tested
        // without a server.
        FinishCloudFunction(kCloudGetUser, 200, c.stored);
        Json::Value value;
        int32_t status = 200;
        uint32_t time = 0;
        // The result is true even for unreadable replies; callers have to look at the status to
        // notice a failure.
        EXPECT_TRUE(ParseCloudFunctionReply(kCloudGetUser, &value, &status, &time));
        // A null text must not be streamed as a C string, so the case without a reply is named
        // "none".
        EXPECT_EQ(c.status, status) << (c.stored ? c.stored : "none");
        EXPECT_EQ(c.time, time) << (c.stored ? c.stored : "none");
    }
}

// Uses plain TEST because the payload is built from its argument, with no server or record
// involved.
TEST(CloudFunctionPayload, SendsIntegersStringsAndLeadingStringsOfArrays) {
    Json::Value parameters(Json::objectValue);
    parameters["id"] = "42";
    parameters["coin"] = 7;
    // This value does not fit in 32 bits. JsonCpp's isInt holds only for values within the range
    // of int, so the check below requires the payload to carry a plain int; its value is left
    // open.
    parameters["big"] = Json::UInt64(5000000000ull);
    parameters["names"].append("a");
    parameters["names"].append("b");
    // The first element that is not a string ends the copy. "c" behind it is dropped as well,
    // which leaves two names.
    parameters["names"].append(3);
    parameters["names"].append("c");
    parameters["ratio"] = 0.5;
    parameters["flag"] = true;
    parameters["nested"]["x"] = 1;
    const Json::Value payload = BuildCloudFunctionPayload(parameters);
    EXPECT_EQ("qz", payload["game_id"].asString());
    EXPECT_EQ("42", payload["id"].asString());
    EXPECT_EQ(7, payload["coin"].asInt());
    EXPECT_TRUE(payload["big"].isInt());
    ASSERT_EQ(2u, payload["names"].size());
    EXPECT_EQ("b", payload["names"][1].asString());
    // Fractions, booleans and objects are left out altogether, not sent as null, so the function
    // sees no such key.
    EXPECT_FALSE(payload.isMember("ratio"));
    EXPECT_FALSE(payload.isMember("flag"));
    EXPECT_FALSE(payload.isMember("nested"));
}

}  // namespace
