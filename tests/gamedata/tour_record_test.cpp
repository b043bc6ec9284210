/*
 * Drives the tour record through its free functions, with a fake clock in place of real time. Each
 * test starts a tour and most then move the clock, so time left, finish cost and polling follow
 * from known differences. The record and the profile that pays for finishing are global, which is
 * why SetUp resets both. A tour with target id 0 has its outcome rolled locally, while one with a
 * real id asks the player world, whose counters show the requests.
 */
#include "gamedata/tour_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "gamedata/player_profile.h"
#include "test_world.h"

namespace {

// Large enough that the test which sets the clock back 100000 seconds stays above zero in unsigned
// arithmetic.
constexpr uint32_t kStart = 1000000;

class TourRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        CTestWorld::SetNow(kStart);
        ResetProfile();
        ResetTourRecord();
    }

    CTestWorld world;
};

TEST_F(TourRecordTest, StartFillsTheRecord) {
    StartTour(4711, "Alice", 12, 8, 3);
    EXPECT_TRUE(IsTourActive());
    EXPECT_STREQ("4711", GetTourTargetId());
    EXPECT_STREQ("Alice", GetTourTargetName());
    EXPECT_EQ(8, GetTourHours());
    EXPECT_EQ(3, GetTourTargetAvatar());
    EXPECT_EQ(8u * 3600u, GetTourSecondsLeft());
    EXPECT_TRUE(ConsumeTourResult());
    // Reading the result clears it, so a finished start is reported once.
    EXPECT_FALSE(ConsumeTourResult());

    // Target id 0 means nobody and gives an empty id text, not "0".
    StartTour(0, "", 0, 2, 0);
    EXPECT_STREQ("", GetTourTargetId());
}

TEST_F(TourRecordTest, TimeLeftNeverExceedsTwelveHours) {
    StartTour(0, "", 0, 12, 0);
    EXPECT_EQ(43200u, GetTourSecondsLeft());
    CTestWorld::SetNow(kStart + 7200);
    EXPECT_EQ(36000u, GetTourSecondsLeft());
    CTestWorld::SetNow(kStart - 100000);  // clock set back
    // This call does more than check the cap. It also moves the start to the earlier clock, which
    // the next step relies on: 43200 seconds later the time is 943200, still before kStart, yet
    // nothing is left.
    EXPECT_EQ(43200u, GetTourSecondsLeft());
    CTestWorld::SetNow(kStart - 100000 + 43200);
    EXPECT_EQ(0u, GetTourSecondsLeft());
}

TEST_F(TourRecordTest, FinishingCostsOneDiamondPer780SecondsAndOneMore) {
    StartTour(0, "", 0, 2, 0);
    // 780 seconds remain, so the cost is 780 / 780 + 1 = 2. With no time left it is 0 + 1 = 1, as
    // the last check shows.
    CTestWorld::SetNow(kStart + 7200 - 780);
    EXPECT_EQ(2u, GetTourFinishCost());
    // The reset profile holds 30 diamonds, so one is left, which is less than the cost of 2. The
    // refused attempt must not take it.
    ASSERT_TRUE(AddDiamonds(-29));  // 1 diamond
    EXPECT_FALSE(FinishTourWithDiamonds());
    EXPECT_EQ(1u, GetDiamonds());
    ASSERT_TRUE(AddDiamonds(1));
    EXPECT_TRUE(FinishTourWithDiamonds());
    EXPECT_EQ(0u, GetDiamonds());
    EXPECT_EQ(0u, GetTourSecondsLeft());
    EXPECT_TRUE(IsTourSuccess());
    EXPECT_EQ(1u, GetTourFinishCost());
}

TEST_F(TourRecordTest, TourToNobodyRollsOnce) {
    StartTour(0, "", 0, 4, 0);
    for (unsigned seed = 1; seed < 50; ++seed) {
        std::srand(seed);
        RollTourOutcome();
        const bool first = IsTourSuccess();
        // Further rolls must keep the first outcome. Repeating this over 49 seeds makes it
        // unlikely that a fresh roll would match by chance each time.
        for (int i = 0; i < 5; ++i) RollTourOutcome();
        EXPECT_EQ(first, IsTourSuccess());
        StartTour(0, "", 0, 4, 0);
    }
    StartTour(99, "Bob", 0, 4, 0);
    RollTourOutcome();
    // With a real target the roll does nothing, and the record stays open for an outcome from the
    // server.
    EXPECT_FALSE(GetTourRecord().rolled);
}

TEST_F(TourRecordTest, ServerPollsEvery900Seconds) {
    StartTour(12, "Carol", 0, 12, 0);
    CTestWorld::SetNow(kStart + 5000);
    PollTourServer();
    EXPECT_EQ(0, world.visitorRequests);  // offline
    // The offline poll must not use up the interval: the next one, at the same second, goes out at
    // once.
    world.online = true;
    PollTourServer();
    EXPECT_EQ(1, world.visitorRequests);
    EXPECT_EQ(1, world.outcomeRequests);
    // 899 seconds after the last request is too early; 901 seconds, below, is enough.
    CTestWorld::SetNow(kStart + 5899);
    PollTourServer();
    EXPECT_EQ(1, world.visitorRequests);
    EXPECT_EQ(1, world.outcomeRequests);
    CTestWorld::SetNow(kStart + 5901);
    PollTourServer();
    EXPECT_EQ(2, world.visitorRequests);
    EXPECT_EQ(2, world.outcomeRequests);
    SetTourSuccess(true);
    // The interval has long passed, but a tour already marked a success has no outcome left to ask
    // for.
    CTestWorld::SetNow(kStart + 9000);
    PollTourServer();
    EXPECT_EQ(2, world.outcomeRequests);
}

TEST_F(TourRecordTest, SaveLoadRoundTripTerminatesTexts) {
    StartTour(12, "Dave", 7, 4, 2);
    std::vector<uint8_t> bytes(GetTourRecordSize());
    ASSERT_EQ(192u, bytes.size());
    ASSERT_TRUE(SaveTourRecord(bytes.data(), bytes.size()));
    EXPECT_EQ(1, bytes[0]);
    ResetTourRecord();
    ASSERT_TRUE(LoadTourRecord(bytes.data(), bytes.size()));
    EXPECT_STREQ("Dave", GetTourTargetName());
    EXPECT_EQ(7, GetTourTargetLevel());

    // Fills the 32-byte id and the 64-byte name, offsets 44 to 139, without a NUL. The loader has
    // to end both itself, which leaves 31 and 63 characters.
    std::memset(bytes.data() + 44, '7', 32 + 64);
    // The success flag is stored as a byte, and a value other than 0 or 1 must still read as true.
    bytes[142] = 5;
    ASSERT_TRUE(LoadTourRecord(bytes.data(), bytes.size()));
    EXPECT_EQ(31u, std::strlen(GetTourTargetId()));
    EXPECT_EQ(63u, std::strlen(GetTourTargetName()));
    EXPECT_TRUE(IsTourSuccess());

    bytes[0] = 2;
    EXPECT_FALSE(LoadTourRecord(bytes.data(), bytes.size()));
    // The first byte is put back so that the next refusal can only come from the length, one byte
    // short of 192.
    bytes[0] = 1;
    EXPECT_FALSE(LoadTourRecord(bytes.data(), 191));
}

}  // namespace
