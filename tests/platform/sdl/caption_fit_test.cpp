// Every caption of a button, tab and box title, in each of the nine languages, at the font
// its place uses, measured through the text label with the fonts the game matches on this
// machine (scripts the game font lacks through the font fallback): a caption wider than its
// place runs over the button's edge or under its neighbour.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "gamedata/progress.h"
#include "platform/ft/freetype_font.h"
#include "render/draw2d.h"
#include "render/render_fixture.h"
#include "render/renderer.h"
#include "text/fonts.h"
#include "text/glyph_cache.h"
#include "text/localization.h"
#include "ui/text_label.h"
#include "windows/building/shop_item_widget.h"
#include "windows/progress/chain_quest_window.h"
#include "windows/progress/investment_window.h"
#include "windows/shared/text_format.h"
#include "windows/social/tour_result_window.h"

namespace {

// One place: the text ids it shows, the font size id it draws them in and the width
// they must stay inside (the face's width less its rounded caps or the gap to the
// next widget).
struct SPlace {
    const char* where;
    std::vector<uint32_t> texts;
    uint32_t font;
    float width;
};

std::vector<uint32_t> TextRange(uint32_t first, uint32_t last) {
    std::vector<uint32_t> ids;
    for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Text buttons of boxes are 203 units wide and keep 20 units clear at each end; round
// and square faces keep 4. The language buttons show each language's own name in every
// language.
const std::vector<SPlace>& Places() {
    static const std::vector<SPlace> places = {
        {"info bar action button (105 x 105)", {14, 7, 565, 13, 20, 6, 2}, 8, 105 - 8},
        {"info bar shop, home and photo buttons (125 x 125)", {16, 560, 1, 559}, 8, 125 - 8},
        {"message box button (203 x 97)", {11, 2, 8, 14, 20, 623, 627, 651, 698, 880, 893, 894}, 3, 203 - 40},
        {"message box title (800 wide)",
         {502, 505, 508, 510, 511, 523, 553, 555, 574, 586, 592, 598, 624, 628, 630, 632,
          696, 700, 799, 808, 810, 814, 816, 833, 835, 874, 877, 879, 882, 887, 904},
         0,
         800 - 2 * 24},
        {"window title with close button, 600 wide", {606, 641, 564}, 0, 600 - 2 * 68},
        {"window title with close button, 740 wide", {634, 649}, 0, 740 - 2 * 68},
        {"window title with close button, 900 and 940 wide", {637, 511}, 0, 900 - 2 * 68},
        {"options window title (470 wide)", {15}, 0, 470 - 2 * 68},
        {"item-use result title (440 wide)", {649}, 0, 440 - 2 * 24},
        {"friend window tab (180 wide)", {558, 557, 551, 795}, 3, 180 - 2 * 10},
        {"options switch row caption (240 wide, left of its switch)", {585, 622, 794, 802, 837}, 17, 240},
        {"options switch caption (101 x 49)", {597, 599}, 18, 101 - 8},
        {"options language button (150 x 50, caption centred at 88)",
         {569, 570, 571, 572, 861, 865, 866, 867, 868},
         8,
         2 * (150 - 88) - 8},
        {"options language caption (360 wide)", {573}, 17, 360},
        {"building window row caption (ends before its value, 140 units on)",
         {534, 582, 525, 504, 855, 568, 647},
         6,
         140},
        {"item-use column caption (centred, 300 units from the next)", {565}, 17, 300},
        {"item-use column caption (centred, 200 units from the next)", {648}, 18, 2 * 200 - 100},
        {"options cloud-save button (260 x 50)", {903}, 18, 260 - 8},
        {"options credit line (400 wide)", {526, 533, 532, 528, 527, 531, 530, 529, 862}, 9, 400},
        {"options link caption (400 wide)", {561}, 17, 400},
        {"quest row button (150 x 50)", {524, 519, 620}, 18, 150 - 2 * 16},
        {"follow button (150 x 50)", {555, 644}, 8, 150 - 2 * 16},
        {"tour length button (120 x 49)", {495, 496, 497, 498}, 8, 120 - 8},
        {"tour send button (203 x 97)", {506}, 8, 203 - 40},
        {"inventory more-slots button (250 x 90)", {820}, 18, 250 - 60},
        {"item-use button (203 x 97)", {856}, 3, 203 - 40},
        {"camera shutter button (125 x 125)", {19}, 8, 125 - 8},
        {"building window buttons (store, combine)", {803, 832}, 3, 203 - 40},
        // Its caps are rounded: a caption this short stays inside them 8 units from the ends.
        {"tour visitor collect button (102 x 50)", {562, 640}, kTextLabelDefaultFont, 102 - 2 * 8},
    };
    return places;
}

// The language options in their order (0 English .. 8 Korean), named for the test's name.
constexpr const char* kLanguageNames[kLanguageCount] = {
    "English", "Simplified", "Traditional", "Japanese", "Portuguese", "German", "Spanish", "Russian", "Korean"};

// The game's fonts on this machine, through the text label's own measure.
class CaptionMeasureTest : public RecordingGpuTest {
protected:
    void SetUp() override {
        RecordingGpuTest::SetUp();
        ASSERT_TRUE(IsRendererAvailable());
        InitProjection();
        SetFontBackend(CreateFreeTypeFontBackend());
        ASSERT_TRUE(InitFonts());
        InitGlyphCache();
    }
    void TearDown() override {
        FreeTextTable();
        ShutdownGlyphCache();
        FreeFonts();
        SetFontBackend(nullptr);
        ReleaseRenderer();
        RecordingGpuTest::TearDown();
    }

    static float WidthOf(const char* text, uint32_t font) {
        CUITextLabel label;
        label.SetFont(font);
        label.SetText(text);
        float w = 0, h = 0;
        label.MeasureText(&w, &h);
        return w;
    }
};

class CaptionFitTest : public CaptionMeasureTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        CaptionMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        LoadTextTable(GetParam());
        ASSERT_NE(std::string(GetText(1)), "") << "no language file for " << kLanguageNames[GetParam()];
    }
};

// Box messages are not wrapped: each line must fit the 770-unit panel and the lines
// must stay above the buttons (at most three lines of font 6).
constexpr uint32_t kFirstBuildingName = 21, kLastBuildingName = 453;
constexpr uint32_t kLongBuildingName = 385, kLongInvestmentName = 750;

const std::vector<uint32_t>& BoxMessages() {
    static const std::vector<uint32_t> ids = {500, 503, 507, 509, 512, 513, 552, 554, 556, 602, 604, 608, 609, 614,
                                              625, 629, 631, 652, 653, 658, 660, 699, 800, 809, 811, 815, 820, 831,
                                              834, 836, 875, 876, 878, 885, 891, 892, 895, 899, 906, 907, 908, 909};
    return ids;
}

// Wrapped labels with a fixed box: the text must end inside it.
struct SWrappedPlace {
    const char* where;
    std::vector<uint32_t> texts;
    uint32_t font;
    float width, height;
};

const std::vector<SWrappedPlace>& WrappedPlaces() {
    static const std::vector<SWrappedPlace> places = {
        // The building list starts 30 units below the description: one line only.
        {"item shop description above the building list", {804}, 18, 260, 40},
        {"item shop description of the items for every building", {463, 464, 465}, 18, 260, 190},
        {"tour window hint (right panel)", {638}, 8, 250, 80},
        {"guide speech box", TextRange(773, 784), 6, 590, 140},
        {"guide speech box", {786}, 6, 590, 140},
        {"investment description", TextRange(728, 746), 6, kInvestmentTextWidth, kInvestmentTextHeight},
        {"chain quest stage text", TextRange(846, 852), 17, 430, 110},
        {"notification prompt message (800 wide)", {905}, 6, 740, 110},
    };
    return places;
}

// A label wrapping the text in a box of that size, in that font (or the label's own): the
// text must end inside the box.
void ExpectWrapsInside(const std::string& text, std::optional<uint32_t> font, float width, float height,
                       const std::string& what) {
    CUITextLabel label;
    if (font) label.SetFont(*font);
    label.SetSize(width, height);
    label.SetTextWrapped(text.c_str());
    float w = 0, h = 0;
    label.MeasureText(&w, &h);
    EXPECT_LE(w, width) << what;
    EXPECT_LE(h, height) << what << " is " << h << " units high";
}

}  // namespace

TEST_P(CaptionFitTest, EveryBoxMessageFitsItsBox) {
    for (uint32_t id : BoxMessages()) {
        // The longest arguments the callers pass: a long building name (its own
        // language's) and a large number.
        const std::string text = FormatLocalText(GetText(id), {GetText(kLongBuildingName), 12345678, 1234, 5678});
        int lines = 0;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            EXPECT_LE(WidthOf(line.c_str(), 6), 770 - 2 * 15) << "text " << id << " line \"" << line << "\"";
            ++lines;
            start = end + 1;
        }
        EXPECT_LE(lines, 3) << "text " << id;
    }
}

TEST_P(CaptionFitTest, EveryNoticeFitsItsStrip) {
    // The notices that slide in at the top right: one line of font 8 centred in a
    // 640-unit strip; the item notice keeps room for the item's icon right of it.
    const struct {
        uint32_t id;
        float width;
    } notices[] = {{567, 600}, {587, 600}, {726, 600}, {727, 600},
                   {830, 600}, {853, 600}, {607, 600}, {494, 640 - 2 * 70}};
    for (const auto& notice : notices) {
        const std::string text = FormatLocalText(GetText(notice.id), {GetText(kLongInvestmentName), 12});
        EXPECT_LE(WidthOf(text.c_str(), 8), notice.width) << "text " << notice.id << " \"" << text << "\"";
    }
}

TEST_P(CaptionFitTest, EveryWrappedTextEndsInsideItsBox) {
    for (const SWrappedPlace& place : WrappedPlaces()) {
        for (uint32_t id : place.texts) {
            ExpectWrapsInside(GetText(id), place.font, place.width, place.height,
                              "text " + std::to_string(id) + " \"" + GetText(id) + "\" in " + place.where);
        }
    }
}

TEST_P(CaptionFitTest, EveryCaptionFitsItsPlace) {
    for (const SPlace& place : Places()) {
        for (uint32_t id : place.texts) {
            const char* text = GetText(id);
            ASSERT_NE(std::string(text), "") << "text " << id << " (" << place.where << ")";
            const float width = WidthOf(text, place.font);
            EXPECT_LE(width, place.width) << "text " << id << " \"" << text << "\" is " << width << " units wide in "
                                          << place.where << ", which holds " << place.width;
        }
    }
}

TEST_P(CaptionFitTest, FoundItemMessageEndsInsideItsWindow) {
    // One line of font 17 from 150 units into the 700-unit window, inside its 24-unit frame,
    // with the place where the item was found.
    const std::string text = FormatLocalText(GetText(466), {GetText(kLongBuildingName)});
    EXPECT_LE(WidthOf(text.c_str(), 17), 700 - 150 - 24) << "\"" << text << "\"";
}

TEST_P(CaptionFitTest, ChainQuestRewardLineFitsItsPanel) {
    // Centred in the 570-unit reward panel: the reward text, item and count and the level
    // it needs, for every stage that has a reward.
    for (uint32_t stage = 0; stage <= 6; ++stage) {
        const SChainQuestStage& reward = GetChainQuestStageRow(stage);
        const std::string level = FormatLocalText(GetText(854), {stage + 5});
        const std::string text =
            FormatLocalText("%s %sx%d, %s", {GetText(12), GetItemName(reward.rewardItem), reward.rewardCount, level});
        EXPECT_LE(WidthOf(text.c_str(), 18), 570 - 2 * 15) << "stage " << stage << " \"" << text << "\"";
    }
}

TEST_P(CaptionFitTest, InvestmentRewardViewFitsItsPanels) {
    // The new guest types, wrapped in the description's box, and the item on one line of
    // the item panel, from 150 units into the window to the panel's end.
    for (int index = 0; index < kInvestmentCount; ++index) {
        const SInvestmentRow& row = GetInvestmentRow(index);
        const char* guest = GetGuestTypeName(row.figureType);
        const std::string text = row.companionType < 0
                                     ? FormatLocalText(GetText(725), {guest})
                                     : FormatLocalText(GetText(724), {guest, GetGuestTypeName(row.companionType)});
        ExpectWrapsInside(text, 6, kInvestmentTextWidth, kInvestmentTextHeight, "\"" + text + "\"");
        if (row.rewardItem == kNoItem) continue;
        const std::string item = FormatLocalText(GetText(723), {GetItemName(row.rewardItem)});
        EXPECT_LE(WidthOf(item.c_str(), 6), 615 - 150 - 15) << "\"" << item << "\"";
    }
}

TEST_P(CaptionFitTest, TourOutcomeLineFitsItsBox) {
    // Wrapped beside the target's picture, with the sample hotel's name or a long player name.
    for (uint32_t id : {563u, 537u}) {
        for (const char* name : {GetText(580), "Wwwwwwwwwwwwwwwwwwww"}) {
            const std::string text = FormatLocalText(GetText(id), {name});
            ExpectWrapsInside(text, std::nullopt, kTourOutcomeLineWidth, kTourOutcomeLineHeight, "\"" + text + "\"");
        }
    }
}

TEST_P(CaptionFitTest, StatusPanelLevelAndFloorFitTheirColumn) {
    // Under the player's picture, centred in the panel's 88-unit left column.
    for (uint32_t id : {869u, 870u}) {
        const std::string text = FormatLocalText(GetText(id), {999});
        EXPECT_LE(WidthOf(text.c_str(), 9), 88 - 8) << "text " << id << " \"" << text << "\"";
    }
}

TEST_P(CaptionFitTest, EveryShopCardNameFitsItsCard) {
    // In the font the card picks for it.
    for (uint32_t id = kFirstBuildingName; id <= kLastBuildingName; ++id) {
        CUITextLabel label;
        ShowShopCardName(&label, GetText(id));
        float w = 0, h = 0;
        label.MeasureText(&w, &h);
        EXPECT_LE(w, kShopCardWidth - 20) << "text " << id << " \"" << GetText(id) << "\" in font " << label.GetFont();
    }
}

TEST_F(CaptionMeasureTest, MeasuresWhatItDraws) {
    // The checks above are only as good as the measure: a longer text is wider, a caption
    // known to be too long for a 105-unit button is caught, and the scripts the game font
    // lacks are measured through the fallback instead of as nothing.
    EXPECT_GT(WidthOf("Upgrade", 8), WidthOf("Sell", 8));
    EXPECT_GT(WidthOf("Finish Now and Pay", 8), 105.0f);
    EXPECT_GT(WidthOf("日本語のホテル", 8), 6 * 20.0f);
    EXPECT_GT(WidthOf("Улучшить отель", 8), WidthOf("Upgrade", 8));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionFitTest, testing::Range(0, kLanguageCount),
                         [](const testing::TestParamInfo<int>& info) { return kLanguageNames[info.param]; });
