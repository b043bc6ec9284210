#include "ui/ui_scroller.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/ui_test_support.h"
#include "ui/ui_button.h"
#include "ui/ui_color_image.h"

namespace {

// A button row that counts how often it entered and left the visible area.
class CRow : public CUIButton {
public:
    explicit CRow(int32_t command) : CUIButton(command) {}
    void OnEnterView() override { ++entered; }
    void OnLeaveView() override { ++left; }
    int entered = 0, left = 0;
};

constexpr float kRowHeight = 60;

// A window with a vertical scroller at (100, 50), 300 x 200, over ten 60-unit rows
// (content 600 high); row i posts command 100 + i.
class ScrollerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = new CRecordingWindow(&log, "w");
        area.SetSize(300, kRowHeight);
        area.SetVisible(false);
        scroller.SetPosition(100, 50);
        scroller.SetSize(300, 200);
        for (int i = 0; i < 10; ++i) {
            rows.push_back(std::make_unique<CRow>(100 + i));
            rows.back()->SetImages(&area, &area);
            rows.back()->SetPosition(0, i * kRowHeight);
            rows.back()->SetSize(300, kRowHeight);
            scroller.AddChild(rows.back().get());
        }
        window->AddChild(&scroller);
        window->Show();
    }
    void TearDown() override {
        window->RemoveChild(&scroller);
        WindowTest::TearDown();
    }
    // Frames until the scroller is at rest (bounded).
    int Settle() {
        const float end = std::max(0.0f, scroller.GetContentHeight() - scroller.GetHeight());
        int frames = 0;
        while (
            (scroller.GetVelocity() != 0.0f || scroller.GetScrollOffset() < 0.0f || scroller.GetScrollOffset() > end) &&
            frames < 1000) {
            scroller.Update(1.0f / 60);
            ++frames;
        }
        return frames;
    }

    CRecordingWindow* window = nullptr;
    CUIColorImage area;
    CUIScroller scroller{true};
    std::vector<std::unique_ptr<CRow>> rows;
};

}  // namespace

TEST_F(ScrollerTest, ContentSizeFollowsChildren) {
    EXPECT_EQ(300.0f, scroller.GetContentWidth());
    EXPECT_EQ(600.0f, scroller.GetContentHeight());
    scroller.RemoveChild(rows[9].get());
    EXPECT_EQ(540.0f, scroller.GetContentHeight());
    rows[8].reset();  // deleting a row detaches it too
    EXPECT_EQ(480.0f, scroller.GetContentHeight());

    struct Case {
        float asked, kept;
    };
    for (const Case c : {Case{-5, 0}, Case{100, 100}, Case{1000, 280}}) {
        scroller.SetScrollOffset(c.asked);
        EXPECT_EQ(c.kept, scroller.GetScrollOffset()) << c.asked;
    }
}

TEST_F(ScrollerTest, TenUnitsIsATapElevenUnitsScrolls) {
    Drag(150, 80, 0, -10);  // row 0, moved by exactly the threshold
    Frame();
    EXPECT_EQ((std::vector<uint32_t>{100}), window->received);
    EXPECT_EQ(0.0f, scroller.GetScrollOffset());

    Drag(150, 200, 0, -11);
    Frame();
    EXPECT_EQ(1u, window->received.size());  // the row's press was cancelled
    EXPECT_FALSE(rows[2]->IsPressed());
    EXPECT_FALSE(scroller.IsDragging());
    // The content followed the finger from the 11th unit on.
    EXPECT_GT(scroller.GetScrollOffset(), 0.0f);
}

TEST_F(ScrollerTest, MomentumDecaysToExactlyZero) {
    scroller.SetScrollOffset(100);
    Touch(kTouchBegan, 150, 150);
    for (int y = 140; y >= 100; y -= 10) Touch(kTouchMoved, 150, y);  // 10 units per move
    EXPECT_EQ(10.0f, scroller.GetVelocity());
    Touch(kTouchEnded, 150, 100);
    // The first 10 units were still a tap; the content followed the next 30.
    EXPECT_EQ(140.0f, scroller.GetScrollOffset());

    float previous = scroller.GetVelocity();
    scroller.Update(0.1f);
    EXPECT_FLOAT_EQ(previous - 2.0f, scroller.GetVelocity());  // 20 units per frame per second
    EXPECT_GT(scroller.GetScrollOffset(), 140.0f);
    const int frames = Settle();
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(0.0f, scroller.GetVelocity());
    EXPECT_GE(scroller.GetScrollOffset(), 140.0f);
    EXPECT_LE(scroller.GetScrollOffset(), 400.0f);
}

TEST_F(ScrollerTest, RubberBandPullsBackAndSnaps) {
    struct Case {
        const char* name;
        float startOffset;
        int dragBy;  // finger movement down (positive) or up
        float home;
    };
    const Case cases[] = {{"past the top", 0, 80, 0}, {"past the end", 400, -80, 400}};
    for (const Case& c : cases) {
        scroller.SetScrollOffset(c.startOffset);
        Drag(150, 150, 0, c.dragBy);
        const float over = scroller.GetScrollOffset() - c.home;
        ASSERT_GT(std::abs(over), 2.0f) << c.name;
        scroller.Update(1.0f / 60);
        // First frame: the velocity is 0 after a slow drag, so only the band acts.
        EXPECT_NEAR(c.home + over * 0.75f, scroller.GetScrollOffset(), 1e-3) << c.name;
        Settle();
        EXPECT_EQ(c.home, scroller.GetScrollOffset()) << c.name;
        EXPECT_EQ(0.0f, scroller.GetVelocity()) << c.name;
    }
}

TEST_F(ScrollerTest, ContentSmallerThanTheViewSpringsBack) {
    for (size_t i = 2; i < rows.size(); ++i) scroller.RemoveChild(rows[i].get());
    Drag(150, 150, 0, -60);
    EXPECT_GT(scroller.GetScrollOffset(), 0.0f);
    Settle();
    EXPECT_EQ(0.0f, scroller.GetScrollOffset());
}

TEST_F(ScrollerTest, OnlyRowsInViewAreDrawnAndLeavingRowsAreTold) {
    scroller.SetScrollOffset(90);  // rows 1..4 (60..300) overlap 90..290
    window->Draw(0, 0);
    EXPECT_EQ(0, ui.clips);  // clip set and cleared
    for (int i = 0; i < 10; ++i) {
        const bool inView = i >= 1 && i <= 4;
        EXPECT_EQ(inView ? 1 : 0, rows[i]->entered) << i;
        EXPECT_EQ(inView ? 0 : 1, rows[i]->left) << i;
    }
    scroller.SetScrollOffset(300);  // rows 5..8
    window->Draw(0, 0);
    EXPECT_EQ(1, rows[1]->left);
    EXPECT_EQ(1, rows[5]->entered);

    // A hidden row gets neither call.
    rows[6]->SetVisible(false);
    window->Draw(0, 0);
    EXPECT_EQ(1, rows[6]->entered);
    EXPECT_EQ(1, rows[6]->left);
}

TEST_F(ScrollerTest, ScrolledRowsAreHitInContentCoordinatesAndCancelsNeverClick) {
    scroller.SetScrollOffset(300);
    Tap(150, 60);  // 10 below the scroller's top: content 310, row 5
    Frame();
    EXPECT_EQ((std::vector<uint32_t>{105}), window->received);

    // A cancel at (-1, -1) must not turn into a content point inside a row.
    scroller.SetPosition(0, 0);
    rows[5]->OnTouchBegan(10, 310);
    scroller.OnTouchEnded(-1, -1);
    Frame();
    EXPECT_EQ(1u, window->received.size());
    EXPECT_FALSE(rows[5]->IsPressed());
}
