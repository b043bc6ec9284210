/*
 * Draws the text field overlay while it is hidden, shown empty, shown with text and hidden again,
 * and compares the draws and vertices recorded for each frame.
 */
#include "text/text_field_overlay.h"

#include "engine/event_manager.h"
#include "engine/text_field.h"
#include "text_fixture.h"

namespace {

class TextFieldOverlayTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        InitEventManager();
    }
    // The field is hidden and the overlay released before the base class takes down the renderer.
    void TearDown() override {
        HideTextField();
        ReleaseTextFieldOverlay();
        ShutdownEventManager();
        TextTest::TearDown();
    }
};

TEST_F(TextFieldOverlayTest, DrawnOnlyWhileShownWithTheTypedText) {
    const size_t hidden = Frame([] { DrawTextFieldOverlay(); }).draws.size();
    EXPECT_EQ(0u, hidden);
    ShowTextField({8, 0xFF000000, 0, 0}, nullptr, 64, kKeyboardDefault, 100, 100, 300, 40);
    const SRecordedFrame& empty = Frame([] { DrawTextFieldOverlay(); });
    ASSERT_FALSE(empty.draws.empty());  // the box
    // Kept as a number because empty refers to LastFrame(), which the next Frame call may replace.
    const size_t emptyBytes = empty.vertices.size();
    TextFieldInsert("Kim\\c2");  // a backslash is shown, not read as markup
    const SRecordedFrame& typed = Frame([] { DrawTextFieldOverlay(); });
    EXPECT_GT(typed.vertices.size(), emptyBytes);
    HideTextField();
    EXPECT_EQ(0u, Frame([] { DrawTextFieldOverlay(); }).draws.size());
}

}  // namespace
