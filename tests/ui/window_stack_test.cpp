/*
 * Checks the window stack: opening, closing, slides, touch routing, the back action and the limit
 * on open windows. Recording windows write their callbacks to a shared log and touch pads note the
 * touches offered to them, so order is compared as strings. Close only files a request;
 * ProcessWindowCloseRequests removes the window or starts its slide, which UpdateWindows then
 * finishes. Pads are locals of the tests and are detached from their windows before they go.
 */
#include "ui/window_stack.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui/ui_test_support.h"
#include "ui/ui_button.h"
#include "ui/ui_color_image.h"

namespace {

// A touch area that records the touches it is offered, at window coordinates.
class CTouchPad : public CUIColorImage {
public:
    explicit CTouchPad(bool takes = true) : mTakes(takes) { SetSize(100, 100); }
    bool IsTouchable() const override { return true; }
    // Note comes first so that a pad which declines still records the offer; the other way round,
    // a false mTakes would skip it.
    bool OnTouchBegan(float x, float y) override { return Note("began", x, y) && mTakes; }
    bool OnTouchMoved(float x, float y) override { return Note("moved", x, y); }
    bool OnTouchEnded(float x, float y) override { return Note("ended", x, y); }
    std::vector<std::string> touches;

private:
    bool Note(const char* what, float x, float y) {
        touches.push_back(std::string(what) + " " + std::to_string(static_cast<int>(x)) + "," +
                          std::to_string(static_cast<int>(y)));
        return HitTest(x, y);
    }
    bool mTakes;
};

}  // namespace

TEST_F(WindowTest, EleventhWindowIsRefusedNeitherBuiltNorLeftAlive) {
    for (int i = 0; i < kMaxWindows; ++i) (new CRecordingWindow(nullptr, "w"))->Show();
    ASSERT_EQ(kMaxWindows, GetWindowCount());

    auto* extra = new CRecordingWindow(&log, "extra", 0, 555);
    // Show itself deletes the window when the stack is full, so extra must not be used after this
    // line.
    extra->Show();
    EXPECT_EQ(kMaxWindows, GetWindowCount());
    EXPECT_EQ((std::vector<std::string>{"extra:deleted"}), log);  // never initialised
    EXPECT_EQ(kMaxWindows, CRecordingWindow::sLive);
    // Nothing reaches the refused window (ASan would catch a delivery to freed memory).
    const SEventMessage message(9, 0, 0, 0, 0, 0);
    PostMessageToId(555, &message, 0);
    DispatchMessages(0.016f);

    // One the caller keeps is not deleted, and can be shown once there is room.
    log.clear();
    CRecordingWindow kept(&log, "kept");
    // kept is a local, so the stack must not delete it, neither on refusal nor on closing.
    kept.SetDeleteOnClose(false);
    kept.Show();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(kept.IsClosed());
    GetTopWindow()->Close();
    Frame();
    kept.Show();
    EXPECT_TRUE(IsWindowOpen(&kept));
    EXPECT_EQ("kept:init", log.back());

    // This takes kept off the stack while it is alive; TearDown runs only after the local is
    // destroyed.
    CloseAllWindows();
    EXPECT_EQ(0, GetWindowCount());
    EXPECT_EQ(0, CRecordingWindow::sLive - 1);  // only the kept one is alive
}

TEST_F(WindowTest, KindZeroOpensAtOnceAndClosesInTheSameFrame) {
    auto* a = new CRecordingWindow(&log, "a");
    a->Show();
    // Without a slide OnOpened comes before Initialize; with one, Initialize comes first and
    // OnOpened waits for the end of the slide.
    EXPECT_EQ((std::vector<std::string>{"a:opened", "a:init"}), log);
    a->Show();  // already open
    EXPECT_EQ(1, GetWindowCount());

    auto* b = new CRecordingWindow(&log, "b");
    auto* c = new CRecordingWindow(&log, "c");
    b->Show();
    c->Show();
    log.clear();
    b->Close();  // the middle one
    ProcessWindowCloseRequests();
    // c was on top already and is still told about focus, because a window was removed in this
    // pass.
    EXPECT_EQ((std::vector<std::string>{"b:release", "b:deleted", "c:focus+"}), log);
    EXPECT_EQ(c, GetTopWindow());
    EXPECT_EQ(2, GetWindowCount());

    log.clear();
    ProcessWindowCloseRequests();  // no removal, no focus call
    EXPECT_TRUE(log.empty());
    c->Close();
    ProcessWindowCloseRequests();
    EXPECT_EQ((std::vector<std::string>{"c:release", "c:deleted", "a:focus+"}), log);
}

TEST_F(WindowTest, SlidesTakeHalfASecondAndDropTouchesMeanwhile) {
    struct Case {
        int32_t kind;
        float fullX, fullY;  // offset at the start of an opening
    };
    for (const Case c : {Case{kWindowTransitionHorizontal, 960, 0}, Case{kWindowTransitionVertical, 0, 640}}) {
        log.clear();
        auto* w = new CRecordingWindow(&log, "w", c.kind);
        CTouchPad pad;
        w->AddChild(&pad);
        w->Show();
        EXPECT_EQ((std::vector<std::string>{"w:init"}), log);

        // Window and pad both sit at (0, 0), so the position of the first draw is the slide offset
        // itself; at() throws if nothing was drawn.
        auto offsetNow = [&] {
            ui.draws.clear();
            DrawWindows();
            return std::pair<float, float>{ui.draws.at(0).x, ui.draws.at(0).y};
        };
        auto [x0, y0] = offsetNow();
        EXPECT_NEAR(c.fullX, x0, 0.01f);
        EXPECT_NEAR(c.fullY, y0, 0.01f);
        UpdateWindows(0.25f);  // half way: e = 0.5 + 0.5 cos(pi / 2) with pi = 22/7
        // e is about 0.4997, so the offsets are near 480.3 and 320.2. An exact pi would give 480
        // and 320, outside the 0.01 tolerance.
        const float e = 0.5f + 0.5f * std::cos(2.0f * (22.0f / 7.0f) * 0.25f);
        auto [x1, y1] = offsetNow();
        EXPECT_NEAR((1 - e) * c.fullX, x1, 0.01f);
        EXPECT_NEAR((1 - e) * c.fullY, y1, 0.01f);

        // Touches during a slide are dropped, not queued: the count of 2 further down comes from
        // the second tap alone.
        Tap(10, 10);
        EXPECT_TRUE(pad.touches.empty());
        UpdateWindows(0.25f);
        EXPECT_EQ("w:opened", log.back());
        Tap(10, 10);
        EXPECT_EQ(2u, pad.touches.size());

        // Closing: the same half second the other way, then released and deleted.
        w->Close();
        ProcessWindowCloseRequests();
        EXPECT_EQ(1, GetWindowCount());
        auto [x2, y2] = offsetNow();
        EXPECT_NEAR(0.0f, x2, 0.01f);  // still in place at the start of a closing
        EXPECT_NEAR(0.0f, y2, 0.01f);
        Tap(10, 10);
        EXPECT_EQ(2u, pad.touches.size());
        UpdateWindows(0.49f);
        EXPECT_EQ(1, GetWindowCount());
        auto [x3, y3] = offsetNow();
        // One per cent of the travel, 9.6 of 960 units, allows for the distance still to go; the
        // axis without movement keeps a tolerance of 0.01.
        EXPECT_NEAR(c.fullX, x3, 0.01f * c.fullX + 0.01f);  // almost gone
        EXPECT_NEAR(c.fullY, y3, 0.01f * c.fullY + 0.01f);
        w->RemoveChild(&pad);
        // Reaching half a second deletes the window inside UpdateWindows, so w is invalid from
        // here on.
        UpdateWindows(0.01f);
        EXPECT_EQ(0, GetWindowCount());
        EXPECT_EQ("w:deleted", log.back());
    }
}

TEST_F(WindowTest, OnlyTheTopWindowGetsTouches) {
    auto* bottom = new CRecordingWindow(&log, "bottom", 0, 300);
    auto* top = new CRecordingWindow(&log, "top", 0, 301);
    CTouchPad low, high;
    bottom->AddChild(&low);
    top->AddChild(&high);
    top->SetPosition(50, 50);
    bottom->Show();
    top->Show();
    EXPECT_TRUE(IsTopWindow(301));
    EXPECT_FALSE(IsTopWindow(300));

    // (60, 70) also lies within the bottom window's pad, so only the stacking keeps that one
    // silent. The top pad gets window coordinates: 60 - 50 = 10 and 70 - 50 = 20.
    Tap(60, 70);
    EXPECT_TRUE(low.touches.empty());
    EXPECT_EQ((std::vector<std::string>{"began 10,20", "ended 10,20"}), high.touches);

    log.clear();
    BroadcastLanguageChanged();
    EXPECT_EQ((std::vector<std::string>{"bottom:language", "top:language"}), log);
    bottom->RemoveChild(&low);
    top->RemoveChild(&high);
}

TEST_F(WindowTest, BackClosesTheTopWindowButNeverTheLastOne) {
    auto* bottom = new CRecordingWindow(&log, "bottom", 0, 300);
    auto* top = new CRecordingWindow(&log, "top", kWindowTransitionHorizontal, 301);
    bottom->Show();
    top->Show();
    OnTopWindowBack();  // still sliding in: nothing
    // 40 frames of 1/60 are about 0.67 seconds, longer than the slide. The ignored Back must not
    // take effect later either.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(IsTopWindow(301));
    OnTopWindowBack();
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(IsTopWindow(300));
    EXPECT_EQ(1, GetWindowCount());
    OnTopWindowBack();  // the bottom window stays
    // Two frames are enough, since a kind 0 window would be gone after one.
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(1, GetWindowCount());
}

TEST_F(WindowTest, LastChildTakingTheTouchKeepsIt) {
    auto* w = new CRecordingWindow(&log, "w");
    CTouchPad first, ignores(false), last;
    w->AddChild(&first);
    w->AddChild(&ignores);
    w->AddChild(&last);
    w->Show();

    // The pads overlap and are offered the touch in the order they were added. last takes it over
    // from first, which gets a cancel at (-1, -1); ignores declined and is sent nothing more.
    Touch(kTouchBegan, 5, 5);
    EXPECT_EQ(&last, w->GetCapturedChild());
    EXPECT_EQ((std::vector<std::string>{"began 5,5", "ended -1,-1"}), first.touches);
    Touch(kTouchMoved, 6, 6);
    Touch(kTouchEnded, 6, 6);
    EXPECT_EQ((std::vector<std::string>{"began 5,5", "moved 6,6", "ended 6,6"}), last.touches);
    EXPECT_EQ(1u, ignores.touches.size());
    EXPECT_EQ(nullptr, w->GetCapturedChild());

    // A child removed while it holds the touch is not called again.
    Touch(kTouchBegan, 5, 5);
    w->RemoveChild(&last);
    Touch(kTouchEnded, 5, 5);
    // Three from the first touch plus the new began; the ended does not arrive.
    EXPECT_EQ(4u, last.touches.size());
    w->RemoveChild(&first);
    w->RemoveChild(&ignores);
}

TEST_F(WindowTest, CloseAllReleasesTopDownWithoutFocusCalls) {
    (new CRecordingWindow(&log, "a"))->Show();
    (new CRecordingWindow(&log, "b", kWindowTransitionHorizontal))->Show();
    log.clear();
    // b is still sliding in, yet it goes at once without a closing slide, and a is not given focus
    // in between.
    CloseAllWindows();
    EXPECT_EQ((std::vector<std::string>{"b:release", "b:deleted", "a:release", "a:deleted"}), log);
    EXPECT_EQ(0, GetWindowCount());
    EXPECT_EQ(nullptr, GetTopWindow());
}
