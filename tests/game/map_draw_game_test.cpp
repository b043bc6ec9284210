// What the map draws over its buildings in the running game, through the game's own start-up
// on the recording GPU device: the buildings' labels, the tour agency's bubble, the guests a
// building carries and the game studio's invitation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "buildings/attraction_specials.h"
#include "buildings/game_studio.h"
#include "buildings/street_pieces.h"
#include "engine/clock.h"
#include "game_test_support.h"
#include "gamedata/building_defs.h"
#include "gamedata/player_profile.h"
#include "gamedata/tour_record.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "render/renderer.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/mascot_window.h"
#include "windows/shared/map_object_helpers.h"
#include "windows/social/tour_result_window.h"
#include "world/base_building.h"
#include "world/building_draw.h"
#include "world/floor_grid.h"
#include "world/map_object_factory.h"
#include "world/npc_object.h"
#include "world/world_manager.h"

namespace {

class MapDrawGameTest : public RecordingGameTest {
protected:
    template <typename T>
    T* FirstOf(int32_t type) {
        for (CMapObject* o : GetFloorObjects(0))
            if (!o->IsRemoved() && BuildingTypeOf(o) == type) return dynamic_cast<T*>(o);
        return nullptr;
    }
    // Screen units per world unit at the map's zoom.
    static float Zoom() { return WorldToScreen({1.0f, 0.0f}).x - WorldToScreen({0.0f, 0.0f}).x; }
    // Vertices of the last frame inside a world rectangle centred on (x, y).
    int VerticesAround(float x, float y, float halfW, float halfH) const {
        const SWorldPoint c = WorldToScreen({x, y});
        const float zoom = Zoom();
        int count = 0;
        for (const SDrawVertex& v : LastVertices())
            count += std::fabs(v.x - c.x) <= halfW * zoom && std::fabs(v.y - c.y) <= halfH * zoom ? 1 : 0;
        return count;
    }
    // A w x h sprite quad whose top left corner is at (left, top) in world units, the top
    // free to bob by `bob` as the pulse moves it.
    bool QuadDrawn(float left, float top, float w, float h, float bob) const {
        const SWorldPoint a = WorldToScreen({left, top});
        const float zoom = Zoom();
        const std::vector<SDrawVertex> vertices = LastVertices();
        for (const SDrawVertex& tl : vertices) {
            if (std::fabs(tl.x - a.x) > 0.5f || std::fabs(tl.y - a.y) > bob * zoom + 0.5f) continue;
            bool right = false, bottom = false;
            for (const SDrawVertex& v : vertices) {
                right = right || (std::fabs(v.x - (tl.x + w * zoom)) < 0.5f && std::fabs(v.y - tl.y) < 0.5f);
                bottom = bottom || (std::fabs(v.x - tl.x) < 0.5f && std::fabs(v.y - (tl.y + h * zoom)) < 0.5f);
            }
            if (right && bottom) return true;
        }
        return false;
    }
};

// The label button of the info bar shows each building's level over it: the label's glyphs
// are drawn where the label stands, and go when the labels are switched off.
TEST_F(MapDrawGameTest, TheLevelLabelsTextIsDrawnOverItsBuilding) {
    StartNewGame();
    auto* stand = FirstOf<CBaseBuildingObject>(5);
    ASSERT_NE(stand, nullptr);
    const float x = stand->GetWorldX(), y = stand->GetWorldY() - 130;
    while (!IsTutorialDone()) AdvanceTutorialStep();
    // The label button shows on the info bar of a selected building.
    auto cycleLabelsTo = [&](uint8_t mode) {
        // A tap on coins ready collects them; the next one selects.
        for (int i = 0; i < 3 && GetMainWindow()->GetInfoBar().GetSelected() != stand; ++i) TapObject(stand);
        ASSERT_EQ(GetMainWindow()->GetInfoBar().GetSelected(), stand);
        for (int i = 0; i < 5 && GetLabelMode() != mode; ++i) ASSERT_TRUE(TapButton(29));
        ASSERT_EQ(GetLabelMode(), mode);
        GetMainWindow()->Deselect();  // as a tap beside the building does
        Frames(1);
    };
    cycleLabelsTo(0);
    const int bare = VerticesAround(x, y, 20, 12);
    cycleLabelsTo(1);
    const CBuildingLabel* label = stand->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Lv.1");
    const float halfW = label->GetTextWidth() / 2 + 4, halfH = label->GetTextHeight() / 2 + 4;
    // Four corners a glyph; "Lv.1" has four of them.
    EXPECT_GE(VerticesAround(x, y, halfW, halfH), bare + 16);
    cycleLabelsTo(0);
    EXPECT_EQ(stand->GetLabel(), nullptr);
    EXPECT_LT(VerticesAround(x, y, halfW, halfH), bare + 16);
}

// While the tour's result window is open the agency keeps its bubble back; once the player
// closed it, the bubble shows again (now offering a new tour).
TEST_F(MapDrawGameTest, TheTourAgencyHidesItsBubbleWhileTheTourResultIsOpen) {
    StartNewGame();
    while (!IsTutorialDone()) AdvanceTutorialStep();
    auto* agency = FirstOf<CTourAgency>(37);
    ASSERT_NE(agency, nullptr);
    auto bubbleDrawn = [&] {
        float w = 0, h = 0;
        const int32_t sprite = CTourAgency::ChooseBubble();
        EXPECT_TRUE(GetSpriteFrameSize(sprite, &w, &h)) << sprite;
        return QuadDrawn(agency->GetWorldX() - 55 - w / 2, agency->GetWorldY() - 150 - h, w, h, 3);
    };
    StartTour(0, "", 0, 2, 0);
    AdvanceFakeClock(3 * 3600 * 1000);
    Seconds(kSettleSeconds);
    ASSERT_EQ(GetTourSecondsLeft(), 0u);
    ASSERT_EQ(CTourAgency::ChooseBubble(), 82);
    EXPECT_TRUE(bubbleDrawn()) << "the returned tour's bubble";
    TapCell(-2, 4);
    ASSERT_TRUE(TopIs<CTourResultWindow>());
    Frames(1);
    EXPECT_FALSE(bubbleDrawn()) << "under the result window";
    GetTopWindow()->Close();
    Seconds(kSettleSeconds);
    ASSERT_FALSE(TopIs<CTourResultWindow>());
    ASSERT_FALSE(IsTourResultWindowOpen());
    ASSERT_EQ(CTourAgency::ChooseBubble(), 79);
    EXPECT_TRUE(bubbleDrawn()) << "after the result window closed";
}

// The guest doing yoga stands on the room and rises with its float: while it floats the
// guest's figure is drawn lifted by the float's height above where they stand.
TEST_F(MapDrawGameTest, TheYogaFloatLiftsTheGuestsOnIt) {
    StartNewGame();
    while (!IsTutorialDone()) AdvanceTutorialStep();
    SFloor* floor = GetCurrentFloor();
    ASSERT_NE(floor, nullptr);
    // Free cells for the room's footprint.
    const SBuildingDef* def = GetBuildingDef(12);
    ASSERT_NE(def, nullptr);
    int32_t x = -1, y = -1;
    for (int32_t cy = 1; cy + def->footprintDepth < GetCurrentFloorHeight() && x < 0; ++cy)
        for (int32_t cx = 1; cx + def->footprintWidth < GetCurrentFloorWidth() && x < 0; ++cx) {
            bool free = true;
            for (int32_t dy = 0; dy < def->footprintDepth; ++dy)
                for (int32_t dx = 0; dx < def->footprintWidth; ++dx)
                    free = free && floor->grid.IsCellWalkable(cx + dx, cy + dy) && !FindBuildingAt(0, cx + dx, cy + dy);
            if (free) x = cx, y = cy;
        }
    ASSERT_GE(x, 0) << "no free patch";
    auto* yoga = dynamic_cast<CYogaRoom01*>(CreateMapObject(12, x, y, 0, true, 0));
    ASSERT_NE(yoga, nullptr);
    CNPCObject* guest = nullptr;
    constexpr int kTwentyMinutes = 20 * 60 * 1000 / static_cast<int>(kFrameMs);
    for (int frame = 0; frame < kTwentyMinutes && !guest; ++frame) {
        Frames(1);
        if (yoga->GetGuestLift() < 4) continue;
        for (uint32_t id : yoga->GetStandingGuests()) {
            auto* g = dynamic_cast<CNPCObject*>(CMapObject::FindById(id));
            if (g && !g->IsRemoved() && !g->IsHidden() && !g->GetCompanionId() && !g->GetLeaderId()) guest = g;
        }
    }
    ASSERT_NE(guest, nullptr) << "nobody floated in twenty minutes";
    const float lift = yoga->GetGuestLift();
    SNPCSpriteDraw sprites[kNPCFigureSprites];
    ASSERT_GT(
        guest->LayoutFigure(guest->GetWorldX(), guest->GetWorldY() - lift, 1.0f, false, sprites, kNPCFigureSprites),
        0u);
    const SNPCSpriteDraw& body = sprites[0];
    EXPECT_TRUE(QuadDrawn(body.x, body.y, body.w, body.h, 0)) << "lifted by " << lift;
}

// A hotel grown to level 29 has the game studio by the street; while the show of a chain
// stage just reached runs (300 s) the studio keeps its invitation back, and shows it after.
TEST_F(MapDrawGameTest, TheGameStudioHoldsItsInvitationDuringTheStageShow) {
    StartNewGame();
    while (!IsTutorialDone()) AdvanceTutorialStep();
    GetFloor(0)->level = 27;
    for (int i = 0; i < 2; ++i) {
        const int32_t price = GetExpansionPrice(0, GetHotelLevel());
        AddMoney(price - static_cast<int32_t>(GetMoney()));
        ASSERT_EQ(GetMoney(), static_cast<uint32_t>(price));
        ASSERT_TRUE(BuyFloorExpansion(0));
    }
    ASSERT_EQ(GetHotelLevel(), 29);
    CGameStudio* studio = nullptr;
    for (CMapObject* o : GetFloorObjects(0))
        if (auto* s = dynamic_cast<CGameStudio*>(o); s && !s->IsRemoved()) studio = s;
    ASSERT_NE(studio, nullptr) << "no studio at level 29";
    // The player drags the map right until the studio by the street is in view.
    for (int i = 0; i < 4 && WorldToScreen({studio->GetWorldX(), studio->GetWorldY()}).x < 200; ++i) {
        for (int step = 0; step <= 10; ++step) {
            const STouchParam t{1, 300 + 40 * step, 360, 1};
            DispatchTouches(step == 0 ? kTouchBegan : step == 10 ? kTouchEnded : kTouchMoved, &t, 1);
            Frames(1);
        }
        Seconds(1);
    }
    ASSERT_GE(WorldToScreen({studio->GetWorldX(), studio->GetWorldY()}).x, 200) << "the studio is not in view";
    float w = 0, h = 0;
    ASSERT_TRUE(GetSpriteFrameSize(63, &w, &h));
    auto inviteDrawn = [&] {
        return QuadDrawn(studio->GetWorldX() - 55 - w / 2, studio->GetWorldY() - 160 - h, w, h, 3);
    };
    SetChainQuestStage(1);  // as the chain quest does when a stage is reached
    Seconds(2);
    ASSERT_GT(GetStageShowTimeLeft(), 0.0f);
    EXPECT_FALSE(inviteDrawn()) << "during the show";
    Seconds(300);
    ASSERT_EQ(GetStageShowTimeLeft(), 0.0f);
    EXPECT_TRUE(inviteDrawn()) << "after the show";
}

}  // namespace
