/*
 * Checks two buildings whose state runs on Update time: a cash machine that holds a seat for a
 * while per visitor, and a balloon that moves up and down in a fixed period.
 */
#include <gtest/gtest.h>

#include <memory>

#include "buildings/air_balloon.h"
#include "buildings/cash_machine.h"
#include "world/building_test_support.h"

namespace {

class SpecialBuildingTest : public BuildingTest {};

TEST_F(SpecialBuildingTest, CashMachineHasTwoSeatsAndPaysOutByLevel) {
    CATM01 atm;
    atm.LoadGraphics();
    EXPECT_TRUE(atm.IsFreeToVisit());
    SVisitor fast;
    fast.speedFactor = 1.5f;
    const CVisitScript first = atm.MakeVisitScript(fast);
    // A seat is held for 4.5 s divided by the guest's speed, so 4.5 / 1.5 = 3.0.
    EXPECT_FLOAT_EQ(atm.GetSeatA(), 3.0f);
    EXPECT_FALSE(atm.IsFull());
    const CVisitScript second = atm.MakeVisitScript(SVisitor{});
    EXPECT_TRUE(atm.IsFull());
    EXPECT_FLOAT_EQ(second.GetSteps().front().dx, -24);
    bool paid = false;
    for (const SScriptStep& s : first.GetSteps()) {
        if (s.kind == kStepBudget) paid = s.a == 200;
    }
    EXPECT_TRUE(paid);
    // 3.1 s free the first seat and leave 4.5 - 3.1 = 1.4 s on the second, which the save must
    // keep.
    atm.Update(3.1f);
    EXPECT_FALSE(atm.IsFull());

    std::vector<uint8_t> record(atm.GetSaveSize());
    ASSERT_TRUE(atm.Save(record.data(), uint32_t(record.size())));
    CATM01 loaded;
    ASSERT_TRUE(loaded.Load(record.data(), uint32_t(record.size())));
    EXPECT_NEAR(loaded.GetSeatB(), 1.4f, 1e-5);
}

TEST_F(SpecialBuildingTest, BalloonBobRepeatsEveryFourSeconds) {
    CAirBalloon01 balloon(131);
    balloon.LoadGraphics();
    ASSERT_TRUE(balloon.HasBalloon());
    balloon.Update(0.7f);
    const float at = balloon.GetBalloonDy();
    // The height swings by at most 5 around -250.
    EXPECT_GE(at, -255.0f);
    EXPECT_LE(at, -245.0f);
    balloon.Update(4.0f);
    EXPECT_NEAR(balloon.GetBalloonDy(), at, 1e-3);
    // 4000 s are 1000 whole periods, so the balloon must be back at the same height; the tolerance
    // is wider for float error.
    balloon.Update(4000.0f);  // one long frame
    EXPECT_NEAR(balloon.GetBalloonDy(), at, 1e-2);
    CAirBalloon01 other(125);
    other.LoadGraphics();
    EXPECT_FALSE(other.HasBalloon());
}

}  // namespace
