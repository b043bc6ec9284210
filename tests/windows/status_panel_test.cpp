/*
 * Checks the numbers and fonts of the main screen's status panel and the timing and layout of the
 * notices that slide in. Panel tests change the game state, run one update and then read the
 * labels, since the panel copies the state during update. Notice tests pass elapsed time straight
 * to the widget and read its offset, or retire it and fill it again to see that nothing of the old
 * text remains.
 */
#include "windows/main_screen/status_panel.h"
#include "windows/main_screen/slide_in_notice.h"

#include "gamedata/building_levels.h"
#include "tests/windows/windows_test_support.h"
#include "text/text_fixture.h"
#include "world/base_building.h"

namespace {

// A building reduced to what the builder count needs. It loads no graphics, and its empty Update
// replaces the base one, so no update can finish its construction during the test.
class CBusyBuilding : public CBaseBuildingObject {
public:
    CBusyBuilding() : CBaseBuildingObject(5) {
        SetFootprint(1, 1);
        SetSavable(true);
    }
    bool LoadGraphics() override { return true; }
    void UnloadGraphics() override {}
    void Update(float) override {}
};

using StatusPanel = ScreenTest;

TEST_F(StatusPanel, MoneyOfNineDigitsTakesTheSmallerFont) {
    CStatusWidget panel;
    panel.Layout();
    struct Case {
        uint32_t money;
        const char* text;
        uint32_t font;
    };
    // Eight digits keep font 10 and nine switch to 11. The last case goes back to one digit, to
    // show that the larger font returns.
    const Case cases[] = {{12345678, "12345678", 10}, {123456789, "123456789", 11}, {7, "7", 10}};
    for (const Case& c : cases) {
        // Money is changed by a difference, which has to be signed: going from 123456789 to 7 adds
        // -123456782.
        AddMoney(int32_t(c.money) - int32_t(GetMoney()));
        panel.Update(0.0f);
        EXPECT_STREQ(c.text, panel.GetMoneyLabel().GetText());
        EXPECT_EQ(c.font, panel.GetMoneyLabel().GetFont()) << c.money;
    }
    EXPECT_STREQ("Lv. 1", panel.GetLevelLabel().GetText());
    EXPECT_STREQ("Fl. 1", panel.GetFloorLabel().GetText());
    panel.ReleaseLayout();
}

TEST_F(StatusPanel, FreeBuildersNeverShowBelowZero) {
    BuildBuildingLevelIndex();
    const uint32_t builders = GetBuilderCount();
    // More buildings at work than builders (a save from before a builder was lost).
    for (uint32_t i = 0; i < builders + 2; ++i) {
        auto* b = new CBusyBuilding();
        // Three buildings to a row on neighbouring cells, so the 1 by 1 footprints never overlap:
        // i = 4 gives cell 2, 2.
        b->SetGridPosition(1 + static_cast<int32_t>(i % 3), 1 + static_cast<int32_t>(i / 3));
        ASSERT_TRUE(AddObjectToFloor(0, b));
        ASSERT_TRUE(b->StartConstruction());
    }
    CountPendingBuildings(true);  // the world's count, otherwise refreshed twice a second
    CStatusWidget panel;
    panel.Layout();
    panel.Update(0.0f);
    // Builders minus buildings at work would be -2 here; the label has to stop at 0.
    EXPECT_EQ("0/" + std::to_string(builders), panel.GetBuilderLabel().GetText());
    panel.ReleaseLayout();
    ClearBuildingLevelIndex();
}

TEST(StatusNotice, SlidesInStaysAndSlidesOut) {
    struct Case {
        float elapsed, offset;
    };
    // A notice lives 3 s: half a second in, two seconds at rest, half a second out. At 2.75 s it
    // is half way out, so the offset is half of -75. A fresh notice per case makes the single
    // update equal the total elapsed time.
    const Case cases[] = {{0.0f, -75.0f}, {0.25f, -37.5f}, {0.5f, 0.0f}, {2.0f, 0.0f}, {2.75f, -37.5f}, {3.0f, -75.0f}};
    for (const Case& c : cases) {
        CStatusBarWidget notice;
        notice.SetText("x");
        notice.Update(c.elapsed);
        EXPECT_NEAR(c.offset, notice.GetYOffset(), 1e-4) << c.elapsed;
    }
}

TEST_F(StatusPanel, GuestNoticeOfAGuestThatLeftDrawsWithoutAPortrait) {
    CStatusBarWidget notice;
    notice.SetGuest(nullptr);
    EXPECT_EQ(CStatusBarWidget::kGuest, notice.GetMode());
    notice.Draw(0.0f, 0.0f);  // no guest to look up: texts only
    EXPECT_NE(nullptr, notice.GetLabel(0).GetText());
}

using StatusNoticeText = TextTest;

TEST_F(StatusNoticeText, ARetiredNoticeHoldsNoGlyphsAndLaysOutTheNextTextAfresh) {
    CStatusBarWidget notice;
    notice.SetText("n");
    EXPECT_NE(nullptr, FindGlyph('n', 8));
    EXPECT_NE(0.0f, notice.GetLabel(0).GetTextOffsetX());  // centred
    notice.Retire();
    // Retiring must give back the glyphs the label held, not just hide the text.
    EXPECT_EQ(nullptr, FindGlyph('n', 8));
    EXPECT_EQ(nullptr, notice.GetLabel(0).GetText());
    // The same object is used again in another mode. The centring of the first text must not carry
    // over, and the time left starts from the full 3 s.
    notice.SetGuest(nullptr);
    EXPECT_EQ(0.0f, notice.GetLabel(0).GetTextOffsetX());  // from the left, as a new notice
    EXPECT_NE(0.0f, notice.GetLabel(2).GetTextOffsetX());  // right-aligned
    EXPECT_EQ(3.0f, notice.GetTimeLeft());
}

}  // namespace
