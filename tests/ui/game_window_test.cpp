/*
 * Drives a CGameWindow subclass through touches and frames and checks its layout, commands and
 * closing. The fixture registers sprites with the fake backend, builds the shared button images
 * from them and shows the dialog, so the expected positions follow from those sprite sizes. A
 * touch on a button only queues its command, which is why the tests that tap run Frame() before
 * they read what the dialog received. Drawing is judged by the calls the backend recorded.
 */
#include "ui/game_window.h"

#include <gtest/gtest.h>

#include "tests/ui/ui_test_support.h"
#include "ui/shared_button_images.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_part_images.h"

namespace {

// A dialog like the game's: frame, title, close button (command 1), a text button
// (command 2) and an invisible touch area (command 3).
class CDialog : public CGameWindow {
public:
    explicit CDialog(std::vector<std::string>* log) : CGameWindow(0), mLog(log) {}
    ~CDialog() override { mLog->push_back("deleted"); }
    void Initialize() override {
        title = SetupFrameWithText("Rooms", true, 1, 600, 400);
        ok = AddTextButton(2, "OK", kButtonRowLarge, 200, 280);
        area = AddInvisibleButton(3, 20, 100, 50, 40);
    }
    // Records the id and does nothing else: command 1 does not close the dialog here, so a test
    // has to call Close() itself.
    void HandleEvent(SEventMessage* message) override { received.push_back(message->GetId()); }

    CUITextLabel* title = nullptr;
    CUIButton* ok = nullptr;
    CUIButton* area = nullptr;
    std::vector<uint32_t> received;

private:
    // Not owned; it must outlive the dialog, whose destructor still writes to it.
    std::vector<std::string>* mLog;
};

class GameWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ui.AddSprite(108, 1, 535, 90, 142);
        ui.AddSprite(20, 0, 0, 48, 49);
        ui.AddSprite(22, 0, 100, 203, 97);
        ui.AddSprite(26, 0, 200, 203, 97);
        CreateSharedButtonImages();
        dialog = new CDialog(&log);
        dialog->Show();
    }
    void TearDown() override {
        WindowTest::TearDown();
        // Freed last because the dialog's buttons point at these images instead of holding their
        // own.
        FreeSharedButtonImages();
    }
    CDialog* dialog = nullptr;
};

}  // namespace

TEST_F(GameWindowTest, FrameTitleAndCloseButtonAreLaidOutForTheWindowSize) {
    EXPECT_EQ(600.0f, dialog->GetWidth());
    auto* frame = dynamic_cast<CUI9PartImage*>(dialog->GetFirstChild());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(108, frame->GetSpriteId());
    EXPECT_EQ(400.0f, frame->GetHeight());
    EXPECT_EQ(frame, dialog->GetOwnedWidgets().front());

    EXPECT_EQ(300.0f, dialog->title->GetX());
    EXPECT_EQ(36.0f, dialog->title->GetY());
    EXPECT_STREQ("Rooms", dialog->title->GetText());
    EXPECT_EQ(0u, dialog->title->GetFont());  // the title style
    EXPECT_EQ(dialog, dialog->title->GetParent());

    auto* close = dynamic_cast<CUIButton*>(dialog->title->GetNextSibling());
    ASSERT_NE(nullptr, close);
    EXPECT_EQ(532.0f, close->GetX());
    EXPECT_EQ(17.0f, close->GetY());
    EXPECT_EQ(GetSharedButtonImage(kButtonRowClose)->normalImage, close->GetNormalImage());
    EXPECT_EQ(close->GetNormalImage(), close->GetPressedImage());
}

TEST_F(GameWindowTest, TextButtonCentresItsLabelAndShiftsWhenPressed) {
    auto* label = dynamic_cast<CUITextLabel*>(dialog->ok->GetFirstChild());
    ASSERT_NE(nullptr, label);
    // Half of sprite 22: 203 / 2 = 101.5 across and 97 / 2 = 48.5 down, with the label then raised
    // by 10.
    EXPECT_EQ(101.5f, label->GetX());
    EXPECT_EQ(48.5f - 10.0f, label->GetY());
    EXPECT_EQ(3u, label->GetFont());
    EXPECT_EQ(203.0f, GetSharedButtonImage(kButtonRowLarge)->normalImage->GetWidth());

    dialog->Draw(0, 0);
    // Returns the first match, so older draws must be cleared before the pressed state is looked
    // up. Without a match the default record has x = 0 and the check fails.
    auto findButtonDraw = [&] {
        for (const SFakeDraw& d : ui.draws) {
            if (d.sprite == 22) return d;
        }
        return SFakeDraw{};
    };
    EXPECT_EQ(200.0f, findButtonDraw().x);
    ui.draws.clear();
    Touch(kTouchBegan, 250, 300);
    dialog->Draw(0, 0);
    EXPECT_EQ(202.0f, findButtonDraw().x);
    EXPECT_EQ(282.0f, findButtonDraw().y);
    Touch(kTouchEnded, 250, 300);
    Frame();
    EXPECT_EQ((std::vector<uint32_t>{2}), dialog->received);
}

// The area spans x 20 to 70 and y 100 to 140, both ends included.
TEST_F(GameWindowTest, InvisibleButtonTakesTouchesButDrawsNothing) {
    Tap(70, 140);  // its bottom-right corner
    Tap(71, 100);  // just outside
    Frame();
    EXPECT_EQ((std::vector<uint32_t>{3}), dialog->received);
    ui.draws.clear();
    dialog->Draw(0, 0);
    for (const SFakeDraw& d : ui.draws) EXPECT_NE("fill", d.kind);
}

TEST_F(GameWindowTest, ClosingReleasesOwnedWidgetsThenDeletesTheWindow) {
    const int closeCommand = 1;
    Tap(540, 30);
    Frame();
    ASSERT_EQ((std::vector<uint32_t>{static_cast<uint32_t>(closeCommand)}), dialog->received);
    dialog->Close();
    // This frame deletes the dialog, so from here on only the window count and the log may be
    // read.
    Frame();
    EXPECT_EQ(0, GetWindowCount());
    EXPECT_EQ((std::vector<std::string>{"deleted"}), log);  // LeakSanitizer checks the widgets went too
}
