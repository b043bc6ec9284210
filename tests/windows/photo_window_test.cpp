/*
 * Runs the photo window from shutter to share sheet. A shot stays in progress until the platform's
 * answer arrives as a broadcast, and for a shared picture the share's answer follows as a second
 * message. The tests send the screenshot answer themselves and let sharing succeed by installing a
 * clipboard writer. A finished share closes the window and pays its bonus once.
 */
#include "windows/social/photo_window.h"

#include "engine/screenshot.h"
#include "platform/share.h"
#include "tests/windows/progress_window_support.h"
#include "text/localization.h"

namespace {

class PhotoWindowTest : public ProgressWindowTest {
protected:
    void SetUp() override {
        ProgressWindowTest::SetUp();
        InitScreenshot();
        LoadTextTable(0);  // the share text comes from the bundle's English table
        window = new CCameraWindow(nullptr);
        window->Show();
        for (int i = 0; i < 40; ++i) Frame();  // past the slide-in, so touches arrive
    }
    // The clipboard writer captures the fixture, so it must be removed before the fixture is gone.
    void TearDown() override {
        ProgressWindowTest::TearDown();
        ReleaseScreenshot();
        SetClipboardWriter(nullptr);
        FreeTextTable();
    }
    // The share sheet completes when the text reaches the clipboard.
    void AllowSharing() {
        SetClipboardWriter([this](const std::string& text) { shared.push_back(text); });
    }
    std::vector<std::string> shared;
    // Plays the platform's part: ok is 1 for success and 0 for failure. The frame delivers the
    // broadcast to the window.
    void Reply(uint32_t id, uint32_t ok) {
        SEventMessage message(id, ok, 0, 0, 0, 0);
        BroadcastMessage(kChannelPlatform, &message, 0.0f);
        Frame();
    }
    // The shutter's centre on the 960 x 640 test screen.
    static constexpr int kShutterX = 480, kShutterY = 560;
    CCameraWindow* window = nullptr;
};

}  // namespace

TEST_F(PhotoWindowTest, TapOnTheShutterTakesAPictureAndCloseWaitsForIt) {
    Tap(kShutterX, kShutterY);
    Frame();
    EXPECT_TRUE(window->IsScreenshotInProgress());
    EXPECT_TRUE(IsScreenshotRequested());
    // Command 0 is close. It has no effect here because no answer has come for the picture yet.
    Command(window, 0);
    EXPECT_FALSE(window->IsClosed());
}

// The touch starts on the shutter, but movement makes it a drag, and the shutter reacts to a tap
// alone.
TEST_F(PhotoWindowTest, DragOverTheShutterNeverFiresIt) {
    Drag(kShutterX, kShutterY, 3, 0);
    Frame();
    EXPECT_FALSE(window->IsScreenshotInProgress());
    EXPECT_FALSE(IsScreenshotRequested());
}

TEST_F(PhotoWindowTest, SharingPaysTheBonusOnceThenOnlyThanks) {
    world.hotelLevel = 4;
    SetBalance(0, 0);
    ASSERT_TRUE(IsPhotoBonusReady());
    AllowSharing();
    Command(window, 1);
    Reply(32771, 1);
    // Reply has already run a frame for the screenshot's answer; this one gives the share's answer
    // time to arrive.
    Frame();
    ASSERT_EQ(1u, shared.size());
    EXPECT_NE(std::string::npos, shared[0].find("Offline"));  // no user id yet
    EXPECT_EQ(3000u, GetMoney());
    ASSERT_EQ(1u, boxes.size());
    EXPECT_FALSE(boxes[0].withClose);
    EXPECT_TRUE(window->IsClosed());

    // The first window has closed, so a second is needed. It shares successfully as well, which
    // adds a second box but leaves the money at 3000.
    auto* again = new CCameraWindow(nullptr);
    again->Show();
    for (int i = 0; i < 40; ++i) Frame();
    Command(again, 1);
    Reply(32771, 1);
    Frame();
    EXPECT_EQ(3000u, GetMoney());
    EXPECT_EQ(2u, boxes.size());
}

TEST_F(PhotoWindowTest, FailedShareClosesWithoutAMessage) {
    Command(window, 1);
    Reply(32771, 1);  // nowhere to share to: the sheet answers not ok
    Frame();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(window->IsClosed());
}

// After a failed picture the window is ready for another try and stays open. The success sent
// afterwards as a share answer must not count, because the window never reached the sharing step.
TEST_F(PhotoWindowTest, FailedScreenshotEndsTheShotAndSharesNothing) {
    Command(window, 1);
    Reply(32771, 0);
    EXPECT_FALSE(window->IsScreenshotInProgress());
    Reply(32772, 1);  // not subscribed: no share was offered
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(window->IsClosed());
}
