/*
 * Creates shops by type number and checks them against the catalogue rows and the script texts
 * they are built from. A visit goes through MakeVisitScript, which gives a list of steps; its
 * event steps carry the numbers that React turns into parts shown or hidden, and Update then runs
 * down bubbles, flames and fades. The tests call these methods directly, without a guest, so they
 * must keep that order themselves. Products are picked at random, so those tests repeat the event
 * and collect what was seen.
 */
#include "buildings/shop_template.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "buildings/shop_classes.h"
#include "buildings/shop_specials.h"
#include "world/building_test_support.h"

namespace {

class ShopTest : public BuildingTest {
protected:
    // The caller owns the shop. The type has to be one that CreateShopBuilding knows, because the
    // result is used right after the check.
    std::unique_ptr<CShopBuilding> Make(int32_t type, bool flipped = false) {
        auto* shop = static_cast<CShopBuilding*>(CreateShopBuilding(type));
        EXPECT_NE(shop, nullptr);
        shop->SetFlipped(flipped);
        shop->LoadGraphics();
        return std::unique_ptr<CShopBuilding>(shop);
    }
};

// Reduces a script to its step kinds, so that a test can compare the order without the arguments.
std::vector<EScriptStep> Kinds(const CVisitScript& s) {
    std::vector<EScriptStep> out;
    for (const SScriptStep& step : s.GetSteps()) out.push_back(step.kind);
    return out;
}

// Transcription guard: every row names a type once, every written-out script and reaction
// exists and every variant reads in the script notation.
TEST(ShopCatalogue, RowsScriptsAndReactionsAreComplete) {
    uint32_t count = 0;
    const SShopRow* rows = GetShopRows(&count);
    EXPECT_EQ(count, 108u);
    std::set<int32_t> types;
    // The classes whose reactions are written in code.
    const std::set<EShopClass> coded = {kShopFortuneTeller, kShopTeppanyaki, kShopHairSalon, kShopMovieTheatre};
    for (uint32_t i = 0; i < count; ++i) {
        const SShopRow& r = rows[i];
        SCOPED_TRACE(r.name);
        // insert reports false in second when the type is already in the set, so a type listed
        // twice fails here.
        EXPECT_TRUE(types.insert(r.type).second);
        EXPECT_GE(r.partCount, 1);
        if (r.react == kShopReactR1 || r.react == kShopReactR1i) {
            EXPECT_GE(r.productCount, 1);
        }
        // A row with its own reaction needs an entry under its name, unless its class handles the
        // events in code.
        if (r.react == kShopReactOwn && !coded.count(r.shopClass)) {
            EXPECT_NE(FindShopOwnReaction(r.name), nullptr);
        }
        if (r.script != kShopScriptOwn) continue;
        const SShopOwnScript* own = FindShopOwnScript(r.name);
        // ASSERT ends the test here, because the lines below read through the pointer.
        ASSERT_NE(own, nullptr);
        // There is one variant for each pairing of the two picks: 2 choices in the first and 3 in
        // the second need 6 variants.
        EXPECT_EQ(own->variantCount, CountPickChoices(own->first) * CountPickChoices(own->second));
        for (uint8_t v = 0; v < own->variantCount; ++v) {
            // A new script for each variant, so that steps left by an earlier text cannot hide one
            // that adds none.
            CVisitScript s(0, 0, false, true);
            EXPECT_TRUE(AppendScriptText(s, own->variants[v], SVisitor{}, 5)) << own->variants[v];
            EXPECT_FALSE(s.GetSteps().empty());
        }
    }
}

TEST_F(ShopTest, EachTypeGetsItsOwnClass) {
    // The temporary unique_ptr lives until the end of the full statement, so the cast pointer is
    // compared while the shop still exists.
    EXPECT_NE(dynamic_cast<CTieShop*>(Make(350).get()), nullptr);
    EXPECT_NE(dynamic_cast<CCheeseCakeShop*>(Make(417).get()), nullptr);
    EXPECT_NE(dynamic_cast<CHairSalon*>(Make(274).get()), nullptr);
    EXPECT_NE(dynamic_cast<CFlowerShop*>(Make(48).get()), nullptr);
    EXPECT_EQ(CreateShopBuilding(0), nullptr);
}

TEST(VisitScriptText, RejectsUnknownItems) {
    CVisitScript s(0, 0, false, true);
    // One unknown item makes the result false, even after a valid one such as the walk here.
    EXPECT_FALSE(AppendScriptText(s, "walk 1,2; jump 3", SVisitor{}, 0));
    EXPECT_FALSE(AppendScriptText(s, "anim 0 x", SVisitor{}, 0));
    // Spaces around an item, a unit after the number and a final semicolon are all accepted.
    EXPECT_TRUE(AppendScriptText(s, " wait 0.5 s ;", SVisitor{}, 0));
}

TEST_F(ShopTest, TieShopScriptMirrorsOffsetsAndFacingsWhenFlipped) {
    // Flipping must not change the order of the steps, so both passes share this list. The indices
    // used below refer to it.
    const std::vector<EScriptStep> expected = {kStepWalk,  kStepAnim,  kStepFace, kStepWalk,  kStepFace,
                                               kStepAnim,  kStepEvent, kStepAnim, kStepEvent, kStepAnim,
                                               kStepEvent, kStepAnim,  kStepValue};
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        auto shop = Make(350, flipped);
        const CVisitScript s = shop->MakeVisitScript(SVisitor{});
        ASSERT_EQ(Kinds(s), expected);
        const auto& st = s.GetSteps();
        const float sign = flipped ? -1.0f : 1.0f;
        // Mirroring negates dx and leaves dy alone: the first walk is (40, -10) plain and (-40,
        // -10) flipped.
        EXPECT_FLOAT_EQ(st[0].dx, 40 * sign);
        EXPECT_FLOAT_EQ(st[0].dy, -10);
        EXPECT_EQ(st[1].c, flipped ? 0 : 1);  // looks at the goods
        EXPECT_FLOAT_EQ(st[1].seconds, 0.75f);
        // Facings swap in pairs when flipped, 0 with 1 and 2 with 3.
        EXPECT_EQ(st[2].a, flipped ? 3 : 2);
        EXPECT_FLOAT_EQ(st[3].dx, -6 * sign);
        EXPECT_EQ(st[4].a, flipped ? 1 : 0);
        // For an event step a is the event number; the script raises 0, 1 and 2 in this order.
        EXPECT_EQ(st[6].a, 0);
        EXPECT_EQ(st[8].a, 1);
        EXPECT_EQ(st[9].b, 2);
        EXPECT_EQ(st[10].a, 2);
        EXPECT_EQ(st[12].a, shop->GetVisitValue());
    }
}

TEST_F(ShopTest, EventZeroReplacesTheProductAndShowsTheBubbleForOneSecond) {
    auto shop = Make(350);
    const size_t partCount = shop->GetParts().size();
    std::set<int32_t> seen;
    // If both products are equally likely, 40 picks miss one of them about twice in 10^12 runs.
    for (int i = 0; i < 40; ++i) {
        shop->React(SVisitor{}, 0);
        // The new product takes the place of part 3, so repeated events must not make the part
        // list grow.
        EXPECT_EQ(shop->GetParts().size(), partCount);
        EXPECT_TRUE(shop->IsPartShown(2));
        EXPECT_TRUE(shop->IsPartShown(3));
        seen.insert(shop->GetPart(3).frameId);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{17073, 17074}));
    // After 40 events the bubble still has 1 s: an event restarts the time and does not add to it.
    EXPECT_FLOAT_EQ(shop->GetBubbleTime(), 1.0f);
    shop->Update(0.4f);
    shop->Update(0.4f);
    // 1.0 - 0.4 - 0.4 leaves 0.2, compared with a tolerance because of float rounding.
    EXPECT_NEAR(shop->GetBubbleTime(), 0.2f, 1e-5);
    shop->Update(5.0f);
    // The long update must stop at exactly 0 and not run on to -4.8.
    EXPECT_EQ(shop->GetBubbleTime(), 0.0f);

    shop->React(SVisitor{}, 1);
    EXPECT_FALSE(shop->IsPartShown(2));
    shop->React(SVisitor{}, 2);
    EXPECT_FALSE(shop->IsPartShown(3));
    shop->React(SVisitor{}, 9);  // not one of its events
    EXPECT_EQ(shop->GetParts().size(), partCount);
}

TEST_F(ShopTest, GuitarShopPicksAmongThreeProducts) {
    auto shop = Make(291);
    std::set<int32_t> seen;
    // Three products need more picks than two; with equal chances, 60 picks miss one less than
    // once in a billion runs.
    for (int i = 0; i < 60; ++i) {
        shop->React(SVisitor{}, 0);
        seen.insert(shop->GetPart(3).frameId);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{16966, 16967, 16968}));
}

TEST_F(ShopTest, AdmissionRules) {
    // One visitor and the expected answer. Types 144 and 90 refuse bodyKind 1 when alone; 144
    // takes the same visitor with a companion, while 350 takes one alone.
    struct SCase {
        int32_t type;
        bool companion;
        int32_t bodyKind;
        bool accepted;
    } cases[] = {
        {372, false, 0, false}, {372, true, 1, true},   // romantic shop: couples only
        {144, false, 1, false}, {144, false, 0, true},  // candy shop
        {144, true, 1, true},   {90, false, 1, false},  // summer shop 02
        {350, false, 1, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        auto shop = Make(c.type);
        SVisitor v;
        v.hasCompanion = c.companion;
        v.bodyKind = c.bodyKind;
        EXPECT_EQ(shop->Accepts(v), c.accepted);
    }
}

TEST_F(ShopTest, TaiyakiCounterFreesItselfWhenServiceStarts) {
    auto shop = Make(184);
    // This counter admits a visitor without becoming busy. It is busy only from the making of the
    // script until event 0, so the next guest can be served while the first is still there.
    EXPECT_TRUE(shop->AdmitVisitor(nullptr, 1.0f));
    EXPECT_FALSE(shop->IsBusy());
    shop->MakeVisitScript(SVisitor{});
    EXPECT_TRUE(shop->IsBusy());
    shop->React(SVisitor{}, 0);
    EXPECT_FALSE(shop->IsBusy());
    auto tie = Make(350);
    // The tie shop, for contrast, is busy as soon as AdmitVisitor has run, which here returns
    // false.
    EXPECT_FALSE(tie->AdmitVisitor(nullptr, 1.0f));
    EXPECT_TRUE(tie->IsBusy());
}

TEST_F(ShopTest, VisitValueComesBeforeTheFirstEventAtSomeCounters) {
    // In these scripts the value step precedes the first event, unlike the tie shop, where it is
    // the last step.
    for (int32_t type : {90, 86, 183, 16}) {
        SCOPED_TRACE(type);
        auto shop = Make(type);
        const auto kinds = Kinds(shop->MakeVisitScript(SVisitor{}));
        const auto value = std::find(kinds.begin(), kinds.end(), kStepValue);
        const auto event = std::find(kinds.begin(), kinds.end(), kStepEvent);
        ASSERT_NE(value, kinds.end());
        EXPECT_LT(value, event);
    }
}

TEST_F(ShopTest, CompanionTakesAnotherSpot) {
    // Holds the dx and dy of the first step for a guest alone and for one with a companion, both
    // for the plain building.
    struct SCase {
        int32_t type;
        float alone[2], together[2];
    } cases[] = {{404, {20, -16}, {15, -14}}, {380, {28, -20}, {20, -16}}};
    for (const SCase& c : cases) {
        for (bool flipped : {false, true}) {
            auto shop = Make(c.type, flipped);
            const float sign = flipped ? -1.0f : 1.0f;
            SVisitor v;
            // The step is copied, because the script it comes from is a temporary that is gone
            // after this statement.
            const SScriptStep alone = shop->MakeVisitScript(v).GetSteps().front();
            v.hasCompanion = true;
            const SScriptStep together = shop->MakeVisitScript(v).GetSteps().front();
            EXPECT_FLOAT_EQ(alone.dx, c.alone[0] * sign);
            EXPECT_FLOAT_EQ(alone.dy, c.alone[1]);
            EXPECT_FLOAT_EQ(together.dx, c.together[0] * sign);
            EXPECT_FLOAT_EQ(together.dy, c.together[1]);
        }
    }
}

TEST_F(ShopTest, WrittenOutReactions) {
    auto tiki = Make(102);
    tiki->React(SVisitor{}, 1);
    EXPECT_TRUE(tiki->IsPartShown(2));
    EXPECT_TRUE(tiki->IsPartShown(4));
    // Only the state after the whole run counts: parts 2 and 4 shown, part 3 hidden.
    for (int32_t e : {10, 20, 30, 31, 32, 40}) tiki->React(SVisitor{}, e);
    EXPECT_TRUE(tiki->IsPartShown(2));
    EXPECT_TRUE(tiki->IsPartShown(4));
    EXPECT_FALSE(tiki->IsPartShown(3));

    auto car = Make(377);
    for (int32_t e = 0; e < 8; ++e) {
        // 5 s empty the 1 s bubble, so every event from 0 to 7 has to start it again by itself.
        car->Update(5);
        car->React(SVisitor{}, e);
        EXPECT_FLOAT_EQ(car->GetBubbleTime(), 1.0f);
    }

    auto soup = Make(380);
    SVisitor pair;
    pair.hasCompanion = true;
    // The product and its offset depend on the event and the company: event 0 for a pair puts
    // 17262 at -14, event 1 for a single guest puts 17263 at 4.
    soup->React(pair, 0);
    EXPECT_EQ(soup->GetPart(3).frameId, 17262);
    EXPECT_FLOAT_EQ(soup->GetPart(3).dx, -14);
    soup->React(SVisitor{}, 1);
    EXPECT_EQ(soup->GetPart(3).frameId, 17263);
    EXPECT_FLOAT_EQ(soup->GetPart(3).dx, 4);

    auto summer = Make(90);  // any event but 0 sends the staff away
    summer->React(SVisitor{}, 0);
    EXPECT_TRUE(summer->IsPartShown(2));
    summer->React(SVisitor{}, 7);
    EXPECT_FALSE(summer->IsPartShown(2));
}

TEST_F(ShopTest, TeppanyakiFlamesFlickerUntilServed) {
    auto shop = Make(140);
    auto* tep = static_cast<CTeppanyakiShop*>(shop.get());
    // Below zero before any event, when no flame is flickering.
    EXPECT_LT(tep->GetFlameTimer(), 0);
    tep->React(SVisitor{}, 0);
    EXPECT_TRUE(tep->IsPartShown(2));
    EXPECT_FALSE(tep->IsPartShown(3));
    // 0.21 s is enough for one swap from part 2 to part 3.
    tep->Update(0.21f);
    EXPECT_FALSE(tep->IsPartShown(2));
    EXPECT_TRUE(tep->IsPartShown(3));
    tep->React(SVisitor{}, 1);
    // After event 1 the flames must stay off however much time passes, and part 4 is shown
    // instead.
    tep->Update(0.5f);
    EXPECT_FALSE(tep->IsPartShown(2));
    EXPECT_FALSE(tep->IsPartShown(3));
    EXPECT_TRUE(tep->IsPartShown(4));
}

TEST_F(ShopTest, MovieScreenFadesAtTheGuestsPace) {
    auto shop = Make(42);
    SVisitor fast;
    // At factor 2 one second of Update counts as two seconds of show time. The fade lasts 2 s of
    // show time, so it is over after 1 s here.
    fast.speedFactor = 2.0f;
    shop->MakeVisitScript(fast);
    shop->React(fast, 1);
    EXPECT_FLOAT_EQ(shop->GetPart(3).alpha, 0);
    shop->Update(0.5f);  // 1 s of show time: half faded in
    EXPECT_NEAR(shop->GetPart(3).alpha, 0.5f, 1e-5);
    // This brings the show time to 3 s, past the end of the fade, so alpha has to stop at 1.
    shop->Update(1.0f);
    EXPECT_FLOAT_EQ(shop->GetPart(3).alpha, 1.0f);
    shop->React(fast, 3);
    shop->Update(1.5f);
    EXPECT_FLOAT_EQ(shop->GetPart(4).alpha, 0.0f);
    shop->React(fast, 4);
    EXPECT_FALSE(shop->IsPartShown(3));
    EXPECT_FALSE(shop->IsPartShown(4));
}

TEST_F(ShopTest, FortuneTellerCrystalAlternates) {
    auto shop = Make(202);
    shop->React(SVisitor{}, 0);
    const int32_t first = shop->GetPart(2).frameId;
    // A quarter of a second is long enough for the frame to change once.
    shop->Update(0.25f);
    EXPECT_NE(shop->GetPart(2).frameId, first);
    EXPECT_TRUE(shop->IsPartShown(2));
    shop->React(SVisitor{}, 2);
    const int32_t stopped = shop->GetPart(2).frameId;
    // Event 2 hides the crystal and also stops the swapping, so the frame stays as it was.
    shop->Update(1.0f);
    EXPECT_EQ(shop->GetPart(2).frameId, stopped);
    EXPECT_FALSE(shop->IsPartShown(2));
}

}  // namespace
