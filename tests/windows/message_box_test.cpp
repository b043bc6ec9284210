/*
 * Opens message boxes through their helper functions, presses their buttons and checks which ids
 * reach the handler. Pressing a button closes the box in any case; an id is posted only if that
 * button has one. The tests let the slide-in settle before a press, because presses during it are
 * dropped, and settle again so the message arrives and the box leaves the stack.
 */
#include "windows/shared/message_box.h"

#include "tests/windows/windows_test_support.h"

namespace {

using MessageBox = ScreenTest;

// Looks at direct children only, and subclasses of CUIButton count too. The comparison adds 1 or
// 0.
int CountButtons(CUIWidget* window) {
    int n = 0;
    for (CUIWidget* w = window->GetFirstChild(); w; w = w->GetNextSibling())
        n += dynamic_cast<CUIButton*>(w) != nullptr;
    return n;
}

TEST_F(MessageBox, ShowMessageHasOneButtonThatOnlyCloses) {
    ShowMessage("hello");
    Settle();
    CUIWindow* box = GetTopWindow();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1, CountButtons(box));
    PressButton(FindButton(box, 0));
    Settle();
    EXPECT_EQ(0, GetWindowCount());
}

TEST_F(MessageBox, ButtonsPostTheirIdsToTheHandler) {
    // Command 0 is the right, confirming button and 1 the left one. A cancel id of -1 means that
    // the left button posts nothing, so the expected list is empty.
    struct Case {
        int32_t cancelId;
        int32_t pressed;  // command of the button pressed
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        {-1, 0, {7}},  // right button (x 420)
        {-1, 1, {}},   // left button without a cancel id
        {9, 1, {9}},   //
        {9, 0, {7}},
    };
    for (const Case& c : cases) {
        // A new sink for every case keeps ids of earlier cases out of the comparison.
        CMessageSink sink;
        ShowChoiceDialog(&sink, "t", "m", "yes", 7, "no", c.cancelId);
        Settle();
        CUIWindow* box = GetTopWindow();
        ASSERT_EQ(2, CountButtons(box));
        EXPECT_FLOAT_EQ(420.0f, FindButton(box, 0)->GetX());
        EXPECT_FLOAT_EQ(193.0f, FindButton(box, 1)->GetX());
        PressButton(FindButton(box, c.pressed));
        Settle();
        EXPECT_EQ(c.expected, sink.ids) << c.cancelId << " " << c.pressed;
        EXPECT_EQ(0, GetWindowCount());
    }
}

// Here command 1 belongs to the close button, not to a cancel choice, so it has no id to post. The
// confirm button stands alone at x 298.5 instead of the 420 it has beside a second choice.
TEST_F(MessageBox, CloseButtonOfAConfirmBoxPostsNothing) {
    CMessageSink sink;
    ShowConfirmDialog(&sink, "t", "m", "go", 4);
    Settle();
    CUIWindow* box = GetTopWindow();
    EXPECT_FLOAT_EQ(298.5f, FindButton(box, 0)->GetX());
    PressButton(FindButton(box, 1));
    Settle();
    EXPECT_TRUE(sink.ids.empty());
}

TEST_F(MessageBox, ConfirmBoxWithoutACaptionShowsTheBoxesOkText) {
    LoadTextTable(1);  // a language whose box caption differs from its other "OK" texts
    ShowConfirmDialog(nullptr, "t", "m", nullptr, -1);
    Settle();
    CUIButton* ok = FindButton(GetTopWindow(), 0);
    ASSERT_NE(nullptr, ok);
    auto* caption = dynamic_cast<CUITextLabel*>(ok->GetFirstChild());
    ASSERT_NE(nullptr, caption);
    EXPECT_STREQ(GetText(11), caption->GetText());
    EXPECT_STRNE(GetText(0), caption->GetText());
    LoadTextTable(0);
}

TEST_F(MessageBox, ErrorCodeFillsItsText) {
    ShowErrorCode(1234);
    auto* box = dynamic_cast<CConfirmationDialog*>(GetTopWindow());
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("Error code: 1234", box->GetMessageLabel().GetText());
    EXPECT_STREQ(GetText(696), box->GetTitleLabel().GetText());
}

TEST_F(MessageBox, TouchesDuringTheSlideAreDropped) {
    CMessageSink sink;
    ShowConfirmDialog(&sink, "t", "m", "go", 4);
    // A single frame of 0.1 s leaves the box in the middle of its slide. The press is lost for
    // good: even after settling, no id arrives and the box is still open.
    Frame(0.1f);
    PressButton(FindButton(GetTopWindow(), 0));
    Settle();
    EXPECT_TRUE(sink.ids.empty());
    EXPECT_EQ(1, GetWindowCount());
}

}  // namespace
