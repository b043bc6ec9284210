// Headless pictures of a dialog, compared with committed references: every draw the
// toolkit makes is painted as a flat rectangle (fills in their colour, sprite pieces in
// a colour of their own), inside the clip rectangle when one is set. The pictures show
// layout, slides, clipping and culling; set LUMBREVALE_UPDATE_UI_REFERENCES=1 to
// rewrite them after an intended change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/png_writer.h"
#include "render/png_decode.h"
#include "tests/ui/ui_test_support.h"
#include "ui/game_window.h"
#include "ui/shared_button_images.h"
#include "ui/ui_button.h"
#include "ui/ui_color_image.h"
#include "ui/ui_scroller.h"

namespace {

constexpr uint32_t kShotWidth = 480, kShotHeight = 320;  // half the logical screen

uint32_t PieceColour(const SFakeDraw& d) {
    if (d.kind == "fill") return d.colour | 0xFF000000u;
    // Sprite pieces: a stable colour from the sprite and the texture rectangle.
    uint32_t h = static_cast<uint32_t>(d.sprite) * 2654435761u;
    for (float v : d.uv) h = (h ^ static_cast<uint32_t>(v * 4096)) * 16777619u;
    return h | 0xFF000000u;
}

SRgbaImage Paint(const std::vector<SFakeDraw>& draws) {
    SRgbaImage image{kShotWidth, kShotHeight, std::vector<uint8_t>(kShotWidth * kShotHeight * 4, 0)};
    for (size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i + 3] = 255;
    for (const SFakeDraw& d : draws) {
        float x0 = d.x, y0 = d.y, x1 = d.x + d.w, y1 = d.y + d.h;
        if (d.clipped) {
            x0 = std::max(x0, d.clip[0]);
            y0 = std::max(y0, d.clip[1]);
            x1 = std::min(x1, d.clip[0] + d.clip[2]);
            y1 = std::min(y1, d.clip[1] + d.clip[3]);
        }
        const uint32_t c = PieceColour(d);
        const int px0 = std::max(0, static_cast<int>(std::floor(x0 / 2))),
                  py0 = std::max(0, static_cast<int>(std::floor(y0 / 2)));
        const int px1 = std::min<int>(kShotWidth, static_cast<int>(std::ceil(x1 / 2)));
        const int py1 = std::min<int>(kShotHeight, static_cast<int>(std::ceil(y1 / 2)));
        for (int y = py0; y < py1; ++y) {
            for (int x = px0; x < px1; ++x) {
                uint8_t* p = &image.pixels[(static_cast<size_t>(y) * kShotWidth + x) * 4];
                p[0] = c & 0xFF;
                p[1] = (c >> 8) & 0xFF;
                p[2] = (c >> 16) & 0xFF;
            }
        }
    }
    return image;
}

void ExpectMatchesReference(const SRgbaImage& shot, const std::string& name) {
    const std::string path = std::string(LUMBREVALE_TEST_DATA_DIR) + "/ui/" + name + ".png";
    const char* update = std::getenv("LUMBREVALE_UPDATE_UI_REFERENCES");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(WritePngFile(path, shot));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing reference " << path;
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint8_t* pixels = nullptr;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(DecodePng(png.data(), png.size(), &pixels, &w, &h));
    const std::vector<uint8_t> reference(pixels, pixels + static_cast<size_t>(w) * h * 4);
    delete[] pixels;
    ASSERT_EQ(shot.width, w);
    ASSERT_EQ(shot.height, h);
    size_t differing = 0;
    for (size_t i = 0; i < reference.size(); i += 4) {
        if (!std::equal(&reference[i], &reference[i] + 3, &shot.pixels[i])) ++differing;
    }
    EXPECT_EQ(0u, differing) << name << ": pixels differ from " << path;
}

// A 600 x 400 dialog sliding in from the right: frame, title, close button, two text
// buttons and a scroller of eight striped rows, scrolled so that rows are cut at both
// edges.
class CListDialog : public CGameWindow {
public:
    CListDialog() : CGameWindow(0) { SetTransitionKind(kWindowTransitionHorizontal); }
    void Initialize() override {
        SetPosition(180, 120);
        SetupFrameWithText("List", true, 1, 600, 400);
        AddTextButton(2, "OK", kButtonRowLarge, 80, 290);
        AddTextButton(3, "Back", kButtonRowLargeSecond, 320, 290);
        scroller = new CUIScroller(true);
        scroller->SetPosition(40, 90);
        scroller->SetSize(520, 180);
        for (int i = 0; i < 8; ++i) {
            auto* stripe = new CUIColorImage();
            stripe->SetSize(520, 54);
            stripe->SetColor(i % 2 ? 0.2f : 0.6f, 0.3f + 0.08f * i, 0.5f, 1);
            Own(stripe);
            auto* area = new CUIColorImage();
            area->SetSize(520, 54);
            area->SetVisible(false);
            Own(area);
            auto* row = new CUIButton(100 + i);
            row->SetImages(area, area);
            row->SetPosition(0, i * 60.0f);
            row->SetSize(520, 54);
            row->AddChild(stripe);
            Own(row);
            scroller->AddChild(row);
        }
        Own(scroller);
        AddChild(scroller);
        scroller->SetScrollOffset(75);
    }
    void HandleEvent(SEventMessage*) override {}
    CUIScroller* scroller = nullptr;
};

class ScreenshotTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ui.AddSprite(108, 1, 535, 90, 142);
        ui.AddSprite(20, 0, 0, 48, 49);
        ui.AddSprite(22, 0, 100, 203, 97);
        ui.AddSprite(26, 0, 200, 203, 97);
        ui.paddedWidth = ui.paddedHeight = 1024;
        CreateSharedButtonImages();
    }
    void TearDown() override {
        WindowTest::TearDown();
        FreeSharedButtonImages();
    }
    SRgbaImage Shoot() {
        ui.draws.clear();
        DrawWindows();
        return Paint(ui.draws);
    }
};

}  // namespace

TEST_F(ScreenshotTest, DialogMidSlideAndSettled) {
    auto* dialog = new CListDialog();
    dialog->Show();
    UpdateWindows(0.25f);
    ExpectMatchesReference(Shoot(), "dialog_mid_slide");
    UpdateWindows(0.3f);
    ExpectMatchesReference(Shoot(), "dialog_settled");

    // Pressing the second button shifts its picture; the first row is cut at the top.
    Touch(kTouchBegan, 180 + 320 + 50, 120 + 290 + 50);
    ExpectMatchesReference(Shoot(), "dialog_button_pressed");
    Touch(kTouchEnded, -1, -1);
}
