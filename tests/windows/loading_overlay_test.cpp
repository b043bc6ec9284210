/*
 * Exercises the loading overlay through its free show and hide functions and through the window
 * they put on the stack. Showing it pauses the world, hiding it resumes the world, and a second
 * request while one is open is dropped. The window closes at once but leaves the stack in the next
 * frame, so the tests run a frame before they count windows.
 */
#include "windows/shared/loading_overlay.h"

#include "tests/windows/windows_test_support.h"

namespace {

using LoadingOverlay = ScreenTest;

TEST_F(LoadingOverlay, OneOverlayPausesTheWorldUntilHidden) {
    ShowNowLoading(true, 896);
    ShowNowLoading(false, -1);  // ignored: one is open
    EXPECT_EQ(1, GetWindowCount());
    EXPECT_TRUE(IsNowLoadingShown());
    EXPECT_TRUE(IsWorldPaused());
    EXPECT_TRUE(HideNowLoading());
    EXPECT_FALSE(IsNowLoadingShown());
    EXPECT_FALSE(IsWorldPaused());
    Frame();
    EXPECT_EQ(0, GetWindowCount());  // kind 0: removed in the frame it closed
}

TEST_F(LoadingOverlay, HidingWithoutOverlayLeavesAPauseAlone) {
    SetWorldPaused(true);
    EXPECT_FALSE(HideNowLoading());
    EXPECT_TRUE(IsWorldPaused());
}

TEST_F(LoadingOverlay, BoxAndTextOnlyWhenAsked) {
    struct Case {
        bool box;
        int32_t text;
        int children;
    };
    // A text id without the box adds no child, so the first case stays at 1; the box makes 2, and
    // the text inside it 3.
    const Case cases[] = {{false, 896, 1}, {true, -1, 2}, {true, 896, 3}};
    for (const Case& c : cases) {
        ShowNowLoading(c.box, c.text);
        CUIWindow* top = GetTopWindow();
        int n = 0;
        for (CUIWidget* w = top->GetFirstChild(); w; w = w->GetNextSibling()) ++n;
        EXPECT_EQ(c.children, n) << c.box << " " << c.text;
        HideNowLoading();
        Frame();
    }
}

TEST_F(LoadingOverlay, SpinnerTurnsOnceASecondAndTouchesStopAtIt) {
    ShowNowLoading(false, -1);
    auto* overlay = dynamic_cast<CNowLoadingWindow*>(GetTopWindow());
    ASSERT_NE(nullptr, overlay);
    // Five frames of 0.25 s make 1.25 turns, or 450 degrees, which wraps to 90.
    for (int i = 0; i < 5; ++i) Frame(0.25f);
    EXPECT_NEAR(90.0f, overlay->GetSpinnerAngle(), 1e-3);
    // Shutdown deletes it through the stack: the module must forget it.
    CloseAllWindows();
    EXPECT_FALSE(IsNowLoadingShown());
    EXPECT_FALSE(IsWorldPaused());
}

}  // namespace
