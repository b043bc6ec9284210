/*
 * Installs the real links between screens and checks that a request made through them opens the
 * right window: a message box that posts its ids back, and the placement window for a valid
 * building type.
 */
#include "windows/shared/screen_links.h"

#include "gamedata/building_levels.h"
#include "tests/windows/windows_test_support.h"
#include "windows/building/placement_window.h"
#include "windows/shared/message_box.h"
#include "windows/shared/window_links.h"
#include "world/building_world.h"
#include "world/hotel_building_world.h"

namespace {

class ScreenLinksTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The link table is shared by the whole program, so the previous one is kept and put back
        // in TearDown, before the base fixture cleans up.
        saved = GetWindowLinks();
        InstallScreenLinks();
    }
    void TearDown() override {
        SetWindowLinks(saved);
        ScreenTest::TearDown();
    }
    SWindowLinks saved;
};

TEST_F(ScreenLinksTest, RequestedBoxPostsItsIdsToTheHandler) {
    CMessageSink sink;
    SMessageBox request;
    request.confirmId = 7;
    request.cancelId = 9;
    request.twoButtons = true;
    request.handler = &sink;
    request.title = "t";
    request.message = "m";
    ShowMessageBox(request);
    Settle();
    auto* box = dynamic_cast<CConfirmationDialog*>(GetTopWindow());
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("m", box->GetMessageLabel().GetText());
    PressButton(FindButton(box, 1));
    Settle();
    // Button 1 posts the cancel id 9. Comparing the whole list shows that it came once and that
    // the confirm id 7 was not sent.
    EXPECT_EQ(std::vector<uint32_t>{9}, sink.ids);
}

TEST_F(ScreenLinksTest, PlacementOpensOnlyForABuildingType) {
    BuildBuildingLevelIndex();
    SetBuildingWorld(GetHotelBuildingWorld());
    OpenPlacementWindow(-1);
    EXPECT_EQ(0, GetWindowCount());
    OpenPlacementWindow(5);
    EXPECT_NE(nullptr, dynamic_cast<CEditMapWindow*>(GetTopWindow()));
    // The window is closed while the building world and level index it was opened with are still
    // in place.
    CloseAllWindows();
    SetBuildingWorld(nullptr);
    ClearBuildingLevelIndex();
}

}  // namespace
