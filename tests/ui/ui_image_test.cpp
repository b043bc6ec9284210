/*
 * Checks what the image classes hand to the backend: packed colours, rectangles and texture
 * coordinates. The fixture registers one sprite with a texture and one without in a recording
 * backend, and tests that draw read the records back from ui.draws in call order. The images are
 * never given the backend, yet their draws arrive in it. Texture coordinates are texels over 256
 * by 128.
 */
#include "ui/ui_image.h"

#include <gtest/gtest.h>

#include "tests/ui/fake_ui_backend.h"
#include "ui/ui_color_image.h"
#include "ui/ui_part_images.h"

namespace {

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame's edges are 16, 8, 80 and 40 texels (16 + 64, 8 + 32); the expected texture
        // coordinates below start from these.
        ui.AddSprite(7, 16, 8, 64, 32);
        ui.AddSprite(8, 0, 0, 40, 20, false);  // its atlas did not load
    }
    CFakeUiBackend ui;
};

}  // namespace

TEST_F(ImageTest, ColourPacking) {
    struct Case {
        float r, g, b, a;
        uint32_t packed;
    };
    // Red is the lowest byte and alpha the highest. Channels are clamped to 0..1, and the scaled
    // value is truncated: 0.5 * 255 = 127.5 gives 0x7F.
    const Case cases[] = {{1, 0.5f, 0, 1, 0xFF007FFFu}, {1, 0, 0, 0.5f, 0x7F0000FFu}, {2, -1, 0, 1, 0xFF0000FFu}};
    for (const Case& c : cases) {
        CUIImage image;
        image.SetColor(c.r, c.g, c.b, c.a);
        EXPECT_EQ(c.packed, image.GetColor());
    }
    CUIImage image;
    image.SetAlpha(0.5f);
    EXPECT_EQ(0x7FFFFFFFu, image.GetColor());
}

TEST_F(ImageTest, SetImageTakesFrameSizeOnlyWhenTheSpriteExists) {
    CUIImage image;
    image.SetImage(7);
    EXPECT_EQ(7, image.GetSpriteId());
    EXPECT_EQ(64.0f, image.GetWidth());
    // An unknown id leaves both the sprite and the size of the earlier call in place.
    image.SetImage(999);
    EXPECT_EQ(7, image.GetSpriteId());
    EXPECT_EQ(32.0f, image.GetHeight());

    image.SetPosition(5, 6);
    image.SetSize(10, 12);
    image.Draw(100, 200);
    ASSERT_EQ(1u, ui.draws.size());
    EXPECT_EQ(105.0f, ui.draws[0].x);
    EXPECT_EQ(206.0f, ui.draws[0].y);
    EXPECT_EQ(10.0f, ui.draws[0].w);
}

TEST_F(ImageTest, CropUsesTexelsOverPaddedSizeAndRotationIsCentred) {
    CUICropImage crop;
    // Offsets count from the frame's corner: left 16 + 8 = 24, top 8 + 4 = 12, then right 24 + 32
    // = 56 and bottom 12 + 16 = 28.
    crop.SetCrop(7, 8, 4, 32, 16);
    EXPECT_FLOAT_EQ(24.0f / 256, crop.GetUv()[0]);
    EXPECT_FLOAT_EQ(12.0f / 128, crop.GetUv()[1]);
    EXPECT_FLOAT_EQ(56.0f / 256, crop.GetUv()[2]);
    EXPECT_FLOAT_EQ(28.0f / 128, crop.GetUv()[3]);
    crop.SetCrop(8, 0, 0, 1, 1);  // no texture: nothing changes
    EXPECT_EQ(7, crop.GetSpriteId());

    CUIRotationImage rot;
    rot.SetImage(7);
    rot.SetAngle(90);
    rot.SetPosition(50, 60);
    rot.Draw(10, 10);
    ASSERT_EQ(1u, ui.draws.size());
    EXPECT_EQ("rotated", ui.draws[0].kind);
    EXPECT_EQ(60.0f, ui.draws[0].x);
    EXPECT_EQ(70.0f, ui.draws[0].y);
    EXPECT_EQ(90.0f, ui.draws[0].angle);
}

TEST_F(ImageTest, ColorImageDrawsOnlyWhileVisible) {
    CUIColorImage fill;
    fill.SetSize(30, 40);
    fill.SetColor(0, 0, 1, 1);
    fill.Draw(1, 2);
    fill.SetVisible(false);
    fill.Draw(1, 2);
    ASSERT_EQ(1u, ui.draws.size());
    EXPECT_EQ(0xFFFF0000u, ui.draws[0].colour);
}

TEST_F(ImageTest, ThreePartDrawsMiddleThenCapsAndNeverNarrowerThanCaps) {
    CUI3PartImage bar;
    bar.SetImage(7, 10, 12);
    EXPECT_EQ(22.0f, bar.GetWidth());
    EXPECT_EQ(32.0f, bar.GetHeight());

    struct Case {
        float width, drawnWidth;
    };
    // At width 5 the caps still need 10 + 12 = 22, so the middle is recorded with width 0 and the
    // count stays three.
    for (const Case c : {Case{100, 100}, Case{5, 22}}) {
        ui.draws.clear();
        bar.SetSize(c.width, 32);
        bar.Draw(0, 0);
        ASSERT_EQ(3u, ui.draws.size());
        const SFakeDraw &mid = ui.draws[0], &left = ui.draws[1], &right = ui.draws[2];
        EXPECT_EQ(10.0f, mid.x);
        EXPECT_EQ(c.drawnWidth - 22, mid.w);
        EXPECT_EQ(0.0f, left.x);
        EXPECT_EQ(10.0f, left.w);
        EXPECT_EQ(c.drawnWidth - 12, right.x);
        EXPECT_FLOAT_EQ(26.0f / 256, mid.uv[0]);  // frame left 16 + cap 10
        EXPECT_FLOAT_EQ(68.0f / 256, mid.uv[2]);  // frame right 80 - cap 12
        EXPECT_FLOAT_EQ(80.0f / 256, right.uv[2]);
        EXPECT_FLOAT_EQ(40.0f / 128, right.uv[3]);
    }
}

TEST_F(ImageTest, NinePartCornersKeepInsetsEdgesStretch) {
    CUI9PartImage frame;
    // Insets are left 4, right 6, top 8, bottom 2. The centre is thus 100 - 4 - 6 = 90 by 50 - 8 -
    // 2 = 40, and the right column starts at 10 + 100 - 6 = 104.
    frame.SetImage(7, 4, 6, 8, 2);
    frame.SetSize(100, 50);
    frame.SetPosition(10, 20);
    frame.Draw(0, 0);
    ASSERT_EQ(9u, ui.draws.size());
    struct Rect {
        float x, y, w, h;
    };
    // centre, top, bottom, left, right, top-left, top-right, bottom-left, bottom-right
    const Rect expected[9] = {{14, 28, 90, 40}, {14, 20, 90, 8}, {14, 68, 90, 2}, {10, 28, 4, 40}, {104, 28, 6, 40},
                              {10, 20, 4, 8},   {104, 20, 6, 8}, {10, 68, 4, 2},  {104, 68, 6, 2}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(expected[i].x, ui.draws[i].x) << i;
        EXPECT_EQ(expected[i].y, ui.draws[i].y) << i;
        EXPECT_EQ(expected[i].w, ui.draws[i].w) << i;
        EXPECT_EQ(expected[i].h, ui.draws[i].h) << i;
    }
    EXPECT_FLOAT_EQ(20.0f / 256, ui.draws[0].uv[0]);  // u1: frame left + left inset
    EXPECT_FLOAT_EQ(38.0f / 128, ui.draws[0].uv[3]);  // v2: frame bottom - bottom inset
}

TEST_F(ImageTest, PartImagesWithoutTextureOrFrameDrawNothing) {
    CUI3PartImage bar;
    // Sprite 8 is registered without a texture, while 12345 below is not registered at all.
    bar.SetImage(8, 4, 4);
    bar.Draw(0, 0);
    CUI9PartImage frame;
    frame.SetImage(8, 4, 4, 4, 4);
    frame.SetSize(50, 50);
    frame.Draw(0, 0);
    CUI9PartImage unknown;
    unknown.SetImage(12345, 4, 4, 4, 4);
    unknown.Draw(0, 0);
    EXPECT_TRUE(ui.draws.empty());

    // The atlas arrives later: the next draw uses it.
    ui.AddSprite(8, 0, 0, 40, 20, true);
    // The frame kept sprite 8 and its insets, so no second SetImage is needed; u1 is (0 + 4) /
    // 256.
    frame.Draw(0, 0);
    EXPECT_EQ(9u, ui.draws.size());
    EXPECT_FLOAT_EQ(4.0f / 256, ui.draws[0].uv[0]);
}
