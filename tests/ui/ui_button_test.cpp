/*
 * Checks how a button turns touches into one command message and one click sound, and how it draws
 * while pressed. Most tests call the touch methods directly, with a sink as parent that catches
 * the message at once. The last one goes through a real window, where the message is queued and
 * arrives with the next dispatch. The fake backend records sounds and draws, so tests clear those
 * lists before counting again.
 */
#include "ui/ui_button.h"

#include <gtest/gtest.h>

#include "engine/event_message.h"
#include "tests/ui/fake_ui_backend.h"
#include "tests/ui/ui_test_support.h"
#include "ui/ui_color_image.h"
#include "ui/ui_image.h"

namespace {

// Collects what its children send instead of posting it.
class CEventSink : public CUIWidget {
public:
    void Draw(float, float) override {}
    // Keeps only the id and passes nothing on, so a click can be counted without running the
    // message queue.
    void SendEvent(SEventMessage* message) override { ids.push_back(message->GetId()); }
    std::vector<uint32_t> ids;
};

// The button covers x 10 to 110 and y 10 to 60, from its position and the 100 x 50 sprites.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AddSprite(22, 0, 0, 100, 50);
        ui.AddSprite(23, 0, 50, 100, 50);
        normal.SetImage(22);
        pressed.SetImage(23);
        button.SetImages(&normal, &pressed);
        button.SetPosition(10, 10);
        sink.AddChild(&button);
    }
    // Declared first, so the backend is installed before the widgets are built and removed after
    // they are destroyed.
    CFakeUiBackend ui;
    CUIImage normal, pressed;
    CUIButton button{321};
    CEventSink sink;
};

}  // namespace

TEST_F(ButtonTest, ReleaseSendsOnlyWhenPressedAndInside) {
    struct Step {
        char phase;  // b began, m moved, e ended
        float x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        size_t messages;
        // What the last touch call of the case returned. It is separate from sending: a release
        // inside returns true even if the press began outside and no message goes out.
        bool lastResult;
    };
    const Case cases[] = {
        {"tap", {{'b', 20, 20}, {'e', 20, 20}}, 1, true},
        {"edges count as inside", {{'b', 10, 10}, {'e', 110, 60}}, 1, true},
        {"drag out and release outside", {{'b', 20, 20}, {'m', 200, 20}, {'e', 200, 20}}, 0, false},
        {"drag out and back in", {{'b', 20, 20}, {'m', 200, 20}, {'m', 30, 30}, {'e', 30, 30}}, 1, true},
        {"cancelled", {{'b', 20, 20}, {'e', -1, -1}}, 0, false},
        {"began outside, released inside", {{'b', 0, 0}, {'e', 20, 20}}, 0, true},
    };
    for (const Case& c : cases) {
        // The sink, backend and button are shared by all cases, so the records start empty each
        // time; the button itself must end each case unpressed.
        sink.ids.clear();
        ui.sounds.clear();
        bool result = false;
        for (const Step& s : c.steps) {
            if (s.phase == 'b') result = button.OnTouchBegan(s.x, s.y);
            if (s.phase == 'm') result = button.OnTouchMoved(s.x, s.y);
            if (s.phase == 'e') result = button.OnTouchEnded(s.x, s.y);
        }
        EXPECT_EQ(c.messages, sink.ids.size()) << c.name;
        EXPECT_EQ(c.messages, ui.sounds.size()) << c.name;
        EXPECT_EQ(c.lastResult, result) << c.name;
        EXPECT_FALSE(button.IsPressed()) << c.name;
        for (uint32_t id : sink.ids) EXPECT_EQ(321u, id) << c.name;
    }
}

TEST_F(ButtonTest, EventTargetAndNoReceiver) {
    CEventSink target;
    button.SetEventTarget(&target);
    button.OnTouchBegan(20, 20);
    button.OnTouchEnded(20, 20);
    // The explicit target takes the message in place of the parent.
    EXPECT_EQ(1u, target.ids.size());
    EXPECT_TRUE(sink.ids.empty());

    // Nowhere to send: no click sound, not taken.
    CUIButton orphan(5);
    orphan.SetImages(&normal, &pressed);
    orphan.OnTouchBegan(5, 5);
    ui.sounds.clear();
    EXPECT_FALSE(orphan.OnTouchEnded(5, 5));
    EXPECT_TRUE(ui.sounds.empty());

    // Without a normal image nothing is inside.
    CUIButton bare(6);
    EXPECT_FALSE(bare.OnTouchBegan(0, 0));
}

TEST_F(ButtonTest, PressedPictureAndChildrenShiftByTheOffset) {
    CUIColorImage label;
    label.SetPosition(3, 4);
    label.SetSize(1, 1);
    button.AddChild(&label);

    button.Draw(100, 100);
    ASSERT_EQ(2u, ui.draws.size());
    EXPECT_EQ(22, ui.draws[0].sprite);
    // 100 from the draw origin + 10 from the button; the child adds its own 3 and lands at 113.
    // Pressing moves both by 2, to 112 and 115.
    EXPECT_EQ(110.0f, ui.draws[0].x);
    EXPECT_EQ(113.0f, ui.draws[1].x);

    ui.draws.clear();
    button.OnTouchBegan(20, 20);
    button.Draw(100, 100);
    ASSERT_EQ(2u, ui.draws.size());
    EXPECT_EQ(23, ui.draws[0].sprite);
    EXPECT_EQ(112.0f, ui.draws[0].x);
    EXPECT_EQ(112.0f, ui.draws[0].y);
    EXPECT_EQ(115.0f, ui.draws[1].x);

    // No pressed picture: only the children while pressed.
    ui.draws.clear();
    // The button is still pressed from the touch above, and changing its images does not release
    // it.
    button.SetImages(&normal, nullptr);
    button.Draw(100, 100);
    ASSERT_EQ(1u, ui.draws.size());
    EXPECT_EQ("fill", ui.draws[0].kind);
    // The label is local but the button belongs to the fixture, so it must be detached before it
    // goes out of scope.
    button.RemoveChild(&label);
}

TEST_F(WindowTest, TapPostsCommandIdToTheWindowOneDispatchLater) {
    ui.AddSprite(22, 0, 0, 100, 50);
    CUIImage normal(22);
    auto* window = new CRecordingWindow(&log, "w");
    CUIButton button(77);
    button.SetImages(&normal, &normal);
    button.SetPosition(40, 30);
    window->SetPosition(100, 100);
    window->AddChild(&button);
    window->Show();

    // The button starts at (100 + 40, 100 + 30) = (140, 130), so this tap lands 10 units inside
    // its corner.
    Tap(150, 140);
    EXPECT_TRUE(window->received.empty());  // not during the touch
    ASSERT_EQ(1u, ui.sounds.size());
    EXPECT_EQ((std::pair<uint32_t, float>{4, 1.0f}), ui.sounds[0]);
    DispatchMessages(0.016f);
    EXPECT_EQ((std::vector<uint32_t>{77}), window->received);

    Tap(100, 100);  // the window's corner, outside the button
    DispatchMessages(0.016f);
    EXPECT_EQ(1u, window->received.size());
    // The window outlives this local button and must not keep a pointer to it.
    window->RemoveChild(&button);
}
