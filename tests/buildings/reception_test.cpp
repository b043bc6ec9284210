/*
 * Runs a reception desk through simulated time and checks its two sides, bubble texts, sprite and
 * save record. Marking a side busy starts a 30 s timer that Update counts down; the side frees
 * itself once the time is used up. The fastService flag in the shared world state halves the
 * times, so the fixture clears it after a test.
 */
#include "buildings/reception.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/building_test_support.h"
#include "world/world_manager.h"

namespace {

class ReceptionTest : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        desk.LoadGraphics();
    }
    void TearDown() override {
        GetWorldState().fastService = 0;
        BuildingTest::TearDown();
    }
    CReception desk;
};

TEST_F(ReceptionTest, TakenSideFreesItselfAndTextsFade) {
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        GetWorldState().fastService = fast ? 1 : 0;
        // With fastService set a text lasts 0.5 s and a side 15 s, so the same steps are halved.
        const float scale = fast ? 0.5f : 1.0f;
        desk.SetDesk1Busy(true);
        desk.ShowDeskText(769, 1);
        EXPECT_TRUE(desk.IsDesk1Busy());
        EXPECT_FALSE(desk.IsDesk0Busy());
        desk.Update(0.9f * scale);
        EXPECT_GT(desk.GetBubbleTime(1), 0);
        desk.Update(0.2f * scale);
        EXPECT_LE(desk.GetBubbleTime(1), 0);
        // The steps now add up to 29.9 s; the next one makes 30.1 s and passes the 30 s limit.
        desk.Update(28.8f * scale);
        EXPECT_TRUE(desk.IsDesk1Busy());
        desk.Update(0.2f * scale);
        EXPECT_FALSE(desk.IsDesk1Busy());
        EXPECT_EQ(desk.GetBusyTimer(1), 0);
    }
}

TEST_F(ReceptionTest, DeskPictureShowsWhoServes) {
    struct SCase {
        bool checkOut, checkIn;
        int32_t sprite;
    } cases[] = {{false, false, 16699}, {false, true, 16700}, {true, false, 16701}, {true, true, 16702}};
    for (const SCase& c : cases) {
        desk.SetClerk0Present(c.checkOut);
        desk.SetClerk1Present(c.checkIn);
        EXPECT_EQ(desk.GetDeskSprite(), c.sprite);
    }
    // The queue cell is one row above the desk: (4, 9) gives (4, 8).
    desk.SetGridPosition(4, 9);
    int32_t x = 0, y = 0;
    desk.GetQueueCell(&x, &y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 8);
}

TEST_F(ReceptionTest, SaveRestoresServingAndGivesBusySidesAFreshTimer) {
    desk.SetClerk0Present(true);
    desk.SetClerk1Present(true);
    desk.SetDesk0Busy(true);
    desk.Update(20);
    std::vector<uint8_t> record(desk.GetSaveSize());
    ASSERT_TRUE(desk.Save(record.data(), uint32_t(record.size())));
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[1], 0);

    CReception loaded;
    loaded.LoadGraphics();
    ASSERT_TRUE(loaded.Load(record.data(), uint32_t(record.size())));
    EXPECT_EQ(loaded.GetDeskSprite(), 16702);
    EXPECT_TRUE(loaded.IsDesk0Busy());
    // 10 s were left when saving, yet the loaded side starts again at the full 30 s.
    EXPECT_FLOAT_EQ(loaded.GetBusyTimer(0), 30);
    EXPECT_FALSE(loaded.IsDesk1Busy());
    EXPECT_FALSE(loaded.Load(record.data(), 3));
}

}  // namespace
