/*
 * Checks the notice bubble's layout and timing, the speech bubble's clearing and the drawing of
 * building labels. Tests that measure or draw text use the text fixture, while the timing tests
 * just step Update and read the state back.
 */
#include "world/building_bubbles.h"

#include <gtest/gtest.h>

#include "text/text_fixture.h"

namespace {
// The labels measure and draw through the null font.
class NoticeBubbleText : public TextTest {};
}  // namespace

TEST_F(NoticeBubbleText, SizesFrameAroundTheText) {
    CNoticeBubble bubble;
    bubble.SetText("Full", false);
    const float w = bubble.GetLabel().GetTextWidth(), h = bubble.GetLabel().GetTextHeight();
    // Without this check the size formulas below would also hold for text that was never measured.
    ASSERT_GT(w, 0);
    EXPECT_FLOAT_EQ(bubble.GetFrame().width, w + 32);
    EXPECT_FLOAT_EQ(bubble.GetFrame().height, h + 16);
    EXPECT_FLOAT_EQ(bubble.GetFrame().x, -(w + 32) / 2);
    EXPECT_FLOAT_EQ(bubble.GetFrame().y, -16 - h + 2);
    // The frame's top is at -(h + 16) + 2, so adding half its height gives the label's y: the text
    // sits in the middle of the frame.
    EXPECT_FLOAT_EQ(bubble.GetLabel().GetY(), -(h + 16) / 2 + 2);
}

TEST(NoticeBubble, RisesFadesInHoldsAndFadesOut) {
    struct Step {
        float dt, timeLeft, rise, alpha;
    };
    // The 2 s split into 0.5 s of fading in while rising from -55 to -110, a hold, and 0.5 s of
    // fading out. The last step is longer than the 0.25 s left and must stop at 0.
    const Step steps[] = {
        {0.25f, 1.75f, -82.5f, 0.5f}, {0.25f, 1.5f, -110, 1}, {0.5f, 1.0f, -110, 1},
        {0.75f, 0.25f, -110, 0.5f},   {1.0f, 0.0f, -110, 0},
    };
    CNoticeBubble bubble;
    EXPECT_EQ(bubble.GetTimeLeft(), 0);
    EXPECT_EQ(bubble.GetRise(), -55);
    bubble.SetText("Hi", false);
    for (const Step& s : steps) {
        bubble.Update(s.dt);
        EXPECT_FLOAT_EQ(bubble.GetTimeLeft(), s.timeLeft);
        EXPECT_FLOAT_EQ(bubble.GetRise(), s.rise);
        EXPECT_FLOAT_EQ(bubble.GetAlpha(), s.alpha);
        EXPECT_FLOAT_EQ(bubble.GetFrame().alpha, 0.8f * s.alpha);
    }
}

TEST(NoticeBubble, SetTwiceRestartsAndTakesColour) {
    CNoticeBubble bubble;
    bubble.SetText("a", true);
    EXPECT_EQ(bubble.GetLabel().GetColour(), 0xFF0000FFu);
    // 1.2 of the 2 s are used up, so a full 2.0 afterwards shows a restart.
    bubble.Update(1.2f);
    bubble.SetText("b", false);
    EXPECT_FLOAT_EQ(bubble.GetTimeLeft(), 2.0f);
    EXPECT_EQ(bubble.GetLabel().GetColour(), 0xFFFF9000u);
}

TEST(SpeechBubble, ClearsWhenTheBuildingIsNotShown) {
    CSpeechBubble bubble;
    bubble.Setup();
    bubble.SetText(nullptr, "Thanks");
    EXPECT_EQ(bubble.GetLabel().GetText(), "");
}

// Countdowns, levels, prices and the guests' speech are building labels: they reach the GPU.
TEST_F(NoticeBubbleText, ABuildingLabelDrawsItsTextAndNothingWhenEmpty) {
    CBuildingLabel label(3, kAlignCentreMiddle);
    label.SetText("4m 32s");
    label.SetPosition(10, 20);
    EXPECT_FALSE(VerticesOf(Frame([&] { label.Draw(0, 0); })).empty());
    label.SetText("");
    EXPECT_TRUE(VerticesOf(Frame([&] { label.Draw(0, 0); })).empty());
}
