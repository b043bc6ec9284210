/*
 * Checks the attraction table row by row and then the behaviour of single types. The tests create
 * a building by its type number, drive it with events and time steps, and read back its parts,
 * timers and fullness. Asking for a script can change the building as well, as when it fills a
 * place, so the order of calls matters. The expected values are literals, so a change to a type's
 * data or timing has to be made here too.
 */
#include "buildings/attraction.h"
#include "buildings/attraction_specials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "gamedata/building_defs.h"
#include "world/building_test_support.h"

namespace {

class AttractionTest : public BuildingTest {
protected:
    // The caller owns the result. A type with no attraction is reported as a failure and gives
    // null, before anything is called on it.
    std::unique_ptr<CAttraction> Make(int32_t type, bool flipped = false) {
        auto* a = static_cast<CAttraction*>(CreateAttraction(type));
        EXPECT_NE(a, nullptr) << type;
        if (!a) return nullptr;
        a->SetFlipped(flipped);
        a->LoadGraphics();
        return std::unique_ptr<CAttraction>(a);
    }
};

// Transcription guard: every row names a type once, makes its class, and its script,
// reactions and animation frames all read.
TEST_F(AttractionTest, EveryRowReads) {
    uint32_t count = 0;
    const SAttractionRow* rows = GetAttractionRows(&count);
    std::set<int32_t> types;
    for (uint32_t i = 0; i < count; ++i) {
        const SAttractionRow& row = rows[i];
        SCOPED_TRACE(row.type);
        EXPECT_TRUE(types.insert(row.type).second);
        std::unique_ptr<CBaseBuildingObject> made(CreateAttraction(row.type));
        auto* a = dynamic_cast<CAttraction*>(made.get());
        ASSERT_NE(a, nullptr);
        // Compares addresses, so the building must refer to the table's own entry and not to a
        // copy of it.
        EXPECT_EQ(&a->GetRow(), &row);
        const std::unique_ptr<CAttraction> special(CreateSpecialAttraction(row));
        // A special class must exist exactly for the rows whose kind isn't kAttrPlain; a missing
        // or surplus one fails.
        EXPECT_EQ(row.kind == kAttrPlain, special == nullptr);
        const SAttractionProgram& program = GetAttractionProgram(row);
        EXPECT_TRUE(program.ok);
        EXPECT_EQ(program.frames.CountFrames() > 0, row.frameSeconds > 0);
        CVisitScript s(0, 0, false, true);
        EXPECT_TRUE(AppendScriptText(s, row.script, SVisitor{}, 1)) << row.script;
    }
}

TEST_F(AttractionTest, EveryTypeGrantsItsValueOnceAndListsItsParts) {
    int types = 0;
    for (uint32_t type = 0; type < kBuildingTypeCount; ++type) {
        std::unique_ptr<CBaseBuildingObject> raw(CreateAttraction(int32_t(type)));
        if (!raw) continue;
        ++types;
        SCOPED_TRACE(type);
        auto a = Make(int32_t(type));
        EXPECT_TRUE(a->IsVisitable());
        EXPECT_TRUE(a->IsPartShown(1));
        // Repeated on the same object, so that scripts which differ from one call to the next are
        // checked too.
        for (int i = 0; i < 8; ++i) {
            const CVisitScript s = a->MakeVisitScript(SVisitor{});
            const auto& st = s.GetSteps();
            EXPECT_EQ(std::count_if(st.begin(), st.end(), [](const SScriptStep& x) { return x.kind == kStepValue; }),
                      1);
        }
    }
    EXPECT_EQ(types, 34);
}

TEST_F(AttractionTest, EachTypeGetsItsOwnClass) {
    EXPECT_NE(dynamic_cast<CDentist*>(Make(379).get()), nullptr);
    EXPECT_NE(dynamic_cast<CKaroakeRoom01*>(Make(17).get()), nullptr);
    EXPECT_EQ(CreateAttraction(350), nullptr);
}

TEST_F(AttractionTest, GalleryLetsTheNextGuestStartAfterEventZero) {
    for (int32_t type : {100, 106, 352, 107, 191}) {
        SCOPED_TRACE(type);
        auto a = Make(type);
        EXPECT_TRUE(a->AdmitVisitor(nullptr, 1));
        // Fullness is checked after the script is made, and event 0 alone, with no Update(), has
        // to end it.
        a->MakeVisitScript(SVisitor{});
        EXPECT_TRUE(a->IsFull());
        a->React(0);
        EXPECT_FALSE(a->IsFull());
    }
}

TEST_F(AttractionTest, Refusals) {
    struct SCase {
        int32_t type, npcType;
        bool companion, accepted;
    } cases[] = {
        {379, 0, true, false}, {379, 0, false, true},  {10, 12, false, false}, {10, 17, false, false},
        {10, 18, false, true}, {10, 20, false, false}, {10, 22, false, true},  {10, 23, false, false},
        {10, 24, false, true}, {369, 12, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.npcType);
        auto a = Make(c.type);
        SVisitor v;
        v.npcType = c.npcType;
        v.hasCompanion = c.companion;
        EXPECT_EQ(a->Accepts(v), c.accepted);
    }
}

TEST_F(AttractionTest, DiscoIsFullOnlyWhileBothPlacesHaveTime) {
    auto made = Make(203);
    auto* disco = dynamic_cast<CDisco01*>(made.get());
    ASSERT_NE(disco, nullptr);
    EXPECT_TRUE(disco->AdmitVisitor(nullptr, 1));
    SVisitor fast;
    fast.speedFactor = 2;
    const CVisitScript a = disco->MakeVisitScript(fast);
    // At speedFactor 2 the first place is held for 1.75 s. One place in use doesn't make the disco
    // full; the second script takes the other place.
    EXPECT_FLOAT_EQ(disco->GetPlaceTimer(0), 1.75f);
    EXPECT_FALSE(disco->IsFull());
    const CVisitScript b = disco->MakeVisitScript(SVisitor{});
    EXPECT_FLOAT_EQ(b.GetSteps().front().dy, 16);  // place B
    EXPECT_TRUE(disco->IsFull());
    // 1.8 s outlasts the 1.75 s of the first place, and one free place is enough.
    disco->Update(1.8f);
    EXPECT_FALSE(disco->IsFull());
}

TEST_F(AttractionTest, SlotMachineLightsBlinkUntilEventTwo) {
    auto slots = Make(39);
    EXPECT_FALSE(slots->IsPartShown(2));
    slots->React(1);
    EXPECT_TRUE(slots->IsPartShown(2));
    // The first short step already turns the lights off; 0.3 s later they are on again.
    slots->Update(0.01f);
    EXPECT_FALSE(slots->IsPartShown(2));
    slots->Update(0.3f);
    EXPECT_TRUE(slots->IsPartShown(2));
    slots->React(2);
    EXPECT_FALSE(slots->IsPartShown(2));
    slots->Update(1.0f);
    EXPECT_FALSE(slots->IsPartShown(2));
}

TEST_F(AttractionTest, DentistDrillFlickersAndRestores) {
    auto dentist = Make(379);
    dentist->React(0);
    dentist->Update(0.01f);
    const int32_t a = dentist->GetPart(2).frameId;
    dentist->Update(0.06f);
    EXPECT_NE(dentist->GetPart(2).frameId, a);
    dentist->React(1);
    EXPECT_EQ(dentist->GetPart(2).frameId, 17257);
}

TEST_F(AttractionTest, AquariumFishStayInTheTank) {
    auto tank = Make(107);
    bool moved = false;
    for (int i = 0; i < 2000; ++i) {
        tank->Update(0.05f);
        for (int32_t n : {2, 3}) {
            const SSpritePart& fish = tank->GetPart(n);
            // Asserts end the test at the first position outside the tank, where expectations
            // could repeat the failure over 2000 steps, or 100 s of swimming.
            ASSERT_GE(fish.dx, -100);
            ASSERT_LE(fish.dx, 60);
            ASSERT_GE(fish.dy, -165);
            ASSERT_LE(fish.dy, -95);
            // Part 2 is compared with the left limit and part 3 with the right one; a single
            // position elsewhere is enough to show movement.
            moved = moved || fish.dx != (n == 2 ? -100 : 60);
        }
    }
    EXPECT_TRUE(moved);
}

TEST_F(AttractionTest, YogaFloatRisesAndSettlesAtTheGuestsPace) {
    auto made = Make(12);
    auto* yoga = dynamic_cast<CYogaRoom01*>(made.get());
    ASSERT_NE(yoga, nullptr);
    SVisitor fast;
    fast.speedFactor = 2;
    yoga->MakeVisitScript(fast);
    yoga->React(0);
    EXPECT_TRUE(yoga->IsPartShown(6));
    yoga->Update(1.0f);  // two seconds of float
    EXPECT_LT(yoga->GetPart(3).dy, -110);
    EXPECT_LT(yoga->GetPart(5).dy, -88);
    // A smaller dy is higher up: with part 3 at -120 the lift would be -110 + 120 = 10.
    EXPECT_FLOAT_EQ(yoga->GetGuestLift(), -110 - yoga->GetPart(3).dy) << "the guests on it rise with it";
    // Together 2.1 s at double pace, so 4.2 s of float, past its end: the time goes back to 0 and
    // part 3 to its resting place.
    yoga->Update(1.1f);
    EXPECT_EQ(yoga->GetFloatTime(), 0);
    EXPECT_FLOAT_EQ(yoga->GetPart(3).dy, -110);
    EXPECT_EQ(yoga->GetGuestLift(), 0);
    yoga->React(1);
    EXPECT_FALSE(yoga->IsPartShown(6));
}

}  // namespace
