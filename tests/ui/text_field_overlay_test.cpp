#include "ui/text_field_overlay.h"

#include "engine/event_manager.h"
#include "engine/text_field.h"
#include "text/text_fixture.h"

namespace {

class TextFieldOverlayTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        InitEventManager();
    }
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
    const size_t emptyBytes = empty.vertices.size();
    TextFieldInsert("Kim\\c2");  // a backslash is shown, not read as markup
    const SRecordedFrame& typed = Frame([] { DrawTextFieldOverlay(); });
    EXPECT_GT(typed.vertices.size(), emptyBytes);
    HideTextField();
    EXPECT_EQ(0u, Frame([] { DrawTextFieldOverlay(); }).draws.size());
}

// The null font draws 24 points 12 units wide. A text that fits is centred; a longer
// one shrinks down to 60 % of its size (16 points: 8 units a character), then scrolls
// to keep the caret in view. Presses find the characters where they were drawn.
TEST_F(TextFieldOverlayTest, LongTextShrinksThenScrollsAndPressesFollowIt) {
    ShowTextField({8, 0xFF000000, 1.0f, 0xFFFFFFFF}, "abcdef", 64, kKeyboardDefault, 100, 100, 100, 40);
    Frame([] { DrawTextFieldOverlay(); });
    TextFieldPointerDown(101, 110);  // left of the centred text (it starts at 114)
    EXPECT_EQ(0u, GetTextFieldView().caret);
    TextFieldPointerDown(150, 110);  // the middle: between "abc" and "def"
    EXPECT_EQ(3u, GetTextFieldView().caret);

    TextFieldKey(kTextKeyEnd, 0);
    EXPECT_TRUE(TextFieldInsert("ghijklmnop"));  // 16 characters: 128 units at 16 points
    Frame([] { DrawTextFieldOverlay(); });
    TextFieldPointerDown(194, 110);  // the right edge shows the end
    EXPECT_EQ(16u, GetTextFieldView().caret);
    TextFieldPointerDown(101, 110);  // scrolled by 40: the left edge shows the fifth character
    EXPECT_EQ(4u, GetTextFieldView().caret);
    EXPECT_TRUE(IsTextFieldEditing());
}

}  // namespace
