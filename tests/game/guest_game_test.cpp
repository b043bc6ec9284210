// The guests of the running game, through the game's own start-up on the recording GPU
// device: the satisfaction bar drawn after a stay, the notice when a guest type rises a
// level, and the visits their types count at check-out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game_test_support.h"
#include "gamedata/guest_types.h"
#include "platform/gpu.h"
#include "platform/null/null_gpu.h"
#include "render/renderer.h"
#include "windows/main_screen/main_window.h"
#include "windows/main_screen/slide_in_notice.h"
#include "windows/progress/mascot_window.h"
#include "world/npc_object.h"
#include "world/world_manager.h"

namespace {

class GuestGameTest : public RecordingGameTest {
protected:
    // The bar's top left and bottom right corners among the frame's vertices, where the
    // map view puts them for this guest.
    bool BarDrawnOver(const CNPCObject& guest) const {
        const SWorldPoint a = WorldToScreen({guest.GetWorldX() - 60.0f, guest.GetWorldY() - 119.0f});
        const SWorldPoint b = WorldToScreen({guest.GetWorldX() + 60.0f, guest.GetWorldY() - 100.0f});
        bool topLeft = false, bottomRight = false;
        for (const SDrawVertex& v : LastVertices()) {
            topLeft = topLeft || (std::fabs(v.x - a.x) < 0.5f && std::fabs(v.y - a.y) < 0.5f);
            bottomRight = bottomRight || (std::fabs(v.x - b.x) < 0.5f && std::fabs(v.y - b.y) < 0.5f);
        }
        return topLeft && bottomRight;
    }

    static constexpr int kTenMinutes = 10 * 60 * 1000 / static_cast<int>(kFrameMs);
};

// After a stay the guest's satisfaction bar shows above them for two seconds: its frame
// (120 x 19 at zoom 1, centred 100 above the guest's feet) is in the drawn frame, and gone
// once the time ran out.
TEST_F(GuestGameTest, AStayShowsTheSatisfactionBarAboveTheGuestForTwoSeconds) {
    StartNewGame();
    uint32_t id = 0;
    for (int frame = 0; frame < kTenMinutes && id == 0; ++frame) {
        Frames(1);
        for (CMapObject* o : GetFloorObjects(0)) {
            auto* g = dynamic_cast<CNPCObject*>(o);
            if (g && !g->IsRemoved() && g->IsSatisfactionShown() && !g->GetCompanionId() && !g->GetLeaderId())
                id = g->GetId();
        }
    }
    ASSERT_NE(id, 0u) << "no stay in ten minutes";
    Frames(1);
    auto* guest = dynamic_cast<CNPCObject*>(CMapObject::FindById(id));
    ASSERT_NE(guest, nullptr);
    EXPECT_TRUE(BarDrawnOver(*guest));
    Seconds(2.5f);
    guest = dynamic_cast<CNPCObject*>(CMapObject::FindById(id));
    if (!guest) return;  // checked out meanwhile
    ASSERT_FALSE(guest->IsSatisfactionShown());
    EXPECT_FALSE(BarDrawnOver(*guest));
}

// A guest type that reaches its next level says so in a slide-in notice on the main window,
// with the type's name.
TEST_F(GuestGameTest, AGuestTypeRisingALevelShowsItsNotice) {
    StartNewGame();
    int types[32];
    const int count = ListGuestTypes(types, 32);
    ASSERT_GT(count, 0);
    std::vector<int> levels;
    for (int i = 0; i < count; ++i) levels.push_back(GetGuestTypeLevel(types[i]));
    int risen = -1;
    for (int frame = 0; frame < kTenMinutes && risen < 0; ++frame) {
        Frames(1);
        for (int i = 0; i < count && risen < 0; ++i)
            if (GetGuestTypeLevel(types[i]) > levels[i]) risen = types[i];
    }
    ASSERT_GE(risen, 0) << "no guest type rose in ten minutes";
    bool told = false;
    for (const auto& notice : GetMainWindow()->GetNotices()) {
        const std::string text = notice->GetLabel(0).GetText();
        told = told || (notice->GetMode() == CStatusBarWidget::kGuest &&
                        text.find(GetGuestTypeName(risen)) != std::string::npos);
    }
    EXPECT_TRUE(told);
}

// Each guest who checks out counts a visit for their type, as the guest info window shows.
TEST_F(GuestGameTest, ACheckOutCountsAVisitForTheGuestsType) {
    StartNewGame();
    auto visits = [] {
        int types[32], total = 0;
        const int count = ListGuestTypes(types, 32);
        for (int i = 0; i < count; ++i) total += GetGuestTypeVisits(types[i]);
        return total;
    };
    ASSERT_EQ(visits(), 0);
    for (int frame = 0; frame < kTenMinutes && visits() == 0; ++frame) Frames(1);
    EXPECT_GT(visits(), 0) << "no check-out in ten minutes";
}

}  // namespace
