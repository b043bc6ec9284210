/*
 * Steps through the mascot's texts with touches and the back action, which behave alike: the first
 * completes a text still being typed, the next moves on or, after the last text, closes the
 * window. Closing posts one message to the target if there is one.
 */
#include "windows/progress/mascot_window.h"

#include <vector>

#include "tests/windows/social_test_support.h"

namespace {

// Keeps the ids in order of arrival, so a message posted twice would show up as a second entry.
class CSink : public CEventHandler {
public:
    void OnEvent(SEventMessage* message) override { ids.push_back(message->GetId()); }
    std::vector<uint32_t> ids;
};

using MascotWindowTest = SocialWindowTest;

TEST_F(MascotWindowTest, TextsAdvanceOnTouchesAndTheLastPostsToTheTarget) {
    CSink sink;
    auto* window = new CMascotWindow(&sink, 4242);
    // Six texts are offered and the first five, 10 to 14, are kept; 15 is dropped.
    for (uint32_t text : {10, 11, 12, 13, 14, 15}) window->AddText(text);
    EXPECT_EQ(kMascotMaxTexts, window->GetTextCount()) << "a sixth text is ignored";
    window->Show();
    Frames(1);
    EXPECT_FALSE(window->IsHandShown());

    // The end of a touch on an unfinished text completes it and stays on it.
    ASSERT_FALSE(window->GetLabel().IsTypewriterDone());
    window->OnTouchEnded(10, 10);
    EXPECT_EQ(0u, window->GetCurrentIndex());
    EXPECT_TRUE(window->GetLabel().IsTypewriterDone());
    Frames(1);
    EXPECT_TRUE(window->IsHandShown());

    for (uint32_t i = 1; i < kMascotMaxTexts; ++i) {
        window->OnTouchEnded(10, 10);
        EXPECT_EQ(i, window->GetCurrentIndex());
        EXPECT_FALSE(window->IsHandShown()) << "hidden again for the next text";
        EXPECT_STREQ(GetText(10 + i), window->GetLabel().GetText());
        // Without this the next touch would merely complete the text, and the index would stay
        // behind i.
        window->OnBack();  // completes
    }
    EXPECT_TRUE(sink.ids.empty());
    window->OnTouchEnded(10, 10);
    EXPECT_TRUE(window->IsClosed());
    Frames(2);
    EXPECT_EQ(std::vector<uint32_t>{4242}, sink.ids);
}

TEST_F(MascotWindowTest, WithoutTargetItClosesWithoutPosting) {
    auto* window = new CMascotWindow(nullptr, 7);
    window->AddText(10);
    window->Show();
    Frames(1);
    window->OnBack();
    window->OnBack();
    EXPECT_TRUE(window->IsClosed());
    // Checked before another frame runs, since a frame would deliver a queued message and hide it
    // from this count.
    EXPECT_EQ(0u, GetQueuedMessageCount());
}

}  // namespace
