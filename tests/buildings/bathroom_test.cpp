/*
 * Checks which guests the bathrooms accept and how stalls and doors follow the visit. A two-stall
 * bathroom hands out its stalls as scripts are made, and a stall is freed by a visit event or when
 * its timer runs out. Saved timers are read back with limits.
 */
#include "buildings/bathroom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "world/building_test_support.h"

namespace {

class BathroomTest : public BuildingTest {
protected:
    template <typename T>
    std::unique_ptr<T> Make(int32_t type) {
        auto* b = static_cast<T*>(CreateBathroom(type));
        EXPECT_NE(b, nullptr);
        b->LoadGraphics();
        return std::unique_ptr<T>(b);
    }
};

TEST_F(BathroomTest, EachOneStallBathroomServesOneBodyKind) {
    SVisitor kind0, kind1;
    kind1.bodyKind = 1;
    auto first = Make<CBathroom01>(1);
    auto second = Make<CBathroom01>(2);
    EXPECT_FALSE(first->Accepts(kind0));
    EXPECT_TRUE(first->Accepts(kind1));
    EXPECT_TRUE(second->Accepts(kind0));
    EXPECT_FALSE(second->Accepts(kind1));
}

TEST_F(BathroomTest, SecondGuestTakesStallBUntilStallAIsFreed) {
    auto b = Make<CCombineBathroom>(130);
    EXPECT_TRUE(b->AdmitVisitor(nullptr, 1));
    // Making the script is what takes stall A and sets its timer to 30 s. The script's last step
    // is event 1, which frees that stall; the script for stall B ends with event 0.
    const CVisitScript first = b->MakeVisitScript(SVisitor{});
    EXPECT_FLOAT_EQ(b->GetStallA(), 30);
    EXPECT_FALSE(b->IsFull());
    EXPECT_EQ(first.GetSteps().back().kind, kStepEvent);
    EXPECT_EQ(first.GetSteps().back().a, 1);

    const CVisitScript second = b->MakeVisitScript(SVisitor{});
    EXPECT_FLOAT_EQ(b->GetStallB(), 30);
    EXPECT_TRUE(b->IsFull());
    EXPECT_TRUE(b->IsBusy());
    EXPECT_EQ(second.GetSteps().back().a, 0);
    EXPECT_FLOAT_EQ(second.GetSteps()[1].dx, -40);

    b->OnVisitEvent(nullptr, 1);
    EXPECT_FALSE(b->IsFull());
    EXPECT_FALSE(b->IsBusy());
    // 31 s is more than the 30 s left on stall B, and the timer stops at 0 instead of going to -1.
    b->Update(31);
    EXPECT_EQ(b->GetStallB(), 0);
}

TEST_F(BathroomTest, LoadedStallTimersAreCapped) {
    auto b = Make<CCombineBathroom>(130);
    std::vector<uint8_t> record(b->GetSaveSize());
    ASSERT_TRUE(b->Save(record.data(), uint32_t(record.size())));
    // The record begins with two 4-byte floats, stall A and then stall B. Loading caps 45 to 30
    // and raises -3 to 0; 7 bytes can't hold both floats and are refused.
    const float a = 45, bad = -3;
    std::memcpy(record.data(), &a, 4);
    std::memcpy(record.data() + 4, &bad, 4);
    auto loaded = Make<CCombineBathroom>(130);
    ASSERT_TRUE(loaded->Load(record.data(), uint32_t(record.size())));
    EXPECT_FLOAT_EQ(loaded->GetStallA(), 30);
    EXPECT_FLOAT_EQ(loaded->GetStallB(), 0);
    EXPECT_FALSE(loaded->Load(record.data(), 7));
}

TEST_F(BathroomTest, ToiletDoorClosesOnEventZeroOnly) {
    auto t = Make<CToilet>(89);
    EXPECT_TRUE(t->IsDoorShown());
    t->OnVisitEvent(nullptr, 0);
    EXPECT_FALSE(t->IsDoorShown());
    t->OnVisitEvent(nullptr, 1);
    EXPECT_TRUE(t->IsDoorShown());
    t->SetFlipped(true);
    const CVisitScript script = t->MakeVisitScript(SVisitor{});
    EXPECT_FLOAT_EQ(script.GetSteps().front().dx, -30);  // − when flipped
}

}  // namespace
