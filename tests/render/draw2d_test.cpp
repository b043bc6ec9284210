/*
 * Checks the 2D drawing calls by what they leave on a recording device: vertices, draw calls,
 * scissor, blend and depth state, and uniforms. Frame wraps a test's draws in the calls that open,
 * set up and end a frame, then returns the recorded frame. A quad is four vertices in a row, so
 * quad n starts at vertex 4n. The sprites come from small test tables and PNG data made in memory.
 */
#include "render/draw2d.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>

#include "render/render_fixture.h"
#include "render/sprite_pages.h"
#include "render/texture.h"
#include "support/png_writer.h"

namespace {

// A recording device with the renderer made and one 64 x 32 atlas whose sprite 0 is
// the 30 x 30 frame at (8, 4).
class Draw2dTest : public RecordingGpuTest {
protected:
    void SetUp() override {
        RecordingGpuTest::SetUp();
        ASSERT_TRUE(IsRendererAvailable());
        mAtlas[0] = {0, 0, 8, 4, 30, 30, 0, nullptr};
        mAtlas[1] = {0, 1, 0, 0, 10, 10, 0, nullptr};  // atlas 1 fails to load
        SetSpriteTablesForTest(mAtlas, 2, nullptr, 0, nullptr, 0);
        SetSpriteResourceReaderForTest([](int index, uint32_t, uint32_t) {
            // Empty data makes any other atlas fail to load, which the test for missing textures
            // relies on through sprite 1.
            if (index != 0) return std::vector<uint8_t>{};
            return EncodeTestPng(64, 32, PNG_COLOR_TYPE_RGBA, std::vector<uint8_t>(64 * 32 * 4, 255));
        });
        InitProjection();
    }
    void TearDown() override {
        ReleaseRenderer();
        RecordingGpuTest::TearDown();
    }
    // The game's frame bracket around the draws.
    template <typename Draw>
    const SRecordedFrame& Frame(Draw draw) {
        // Matrices, blending and depth are set again in every frame, before the draws, so a test
        // sees the same starting state however many frames it records.
        BeginDrawFrame();
        ApplyMatrices();
        SetBlendMode(1);
        SetBlendEnabled(1);
        SetDepthMode(2);
        draw();
        EndDrawFrame();
        return LastFrame();
    }
    // Expected values are x, y pairs in strip order: top-left, top-right, bottom-left,
    // bottom-right. The argument first is a vertex index, so the second quad is checked with 4.
    static void ExpectCorners(const std::vector<SDrawVertex>& v, size_t first, const float expected[8]) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(v[first + i].x, expected[i * 2], 1e-4) << "corner " << i;
            EXPECT_NEAR(v[first + i].y, expected[i * 2 + 1], 1e-4) << "corner " << i;
        }
    }
    SSpriteFrame mAtlas[2] = {};
};

TEST(DrawColor, FloatColoursPack) {
    struct Case {
        std::vector<float> rgba;
        uint32_t packed;
    };
    // Red is the low byte and alpha the high one. Channels are cut, not rounded: 0.5 * 255 = 127.5
    // packs as 0x7F and 0.25 * 255 = 63.75 as 0x3F. NaN becomes 0.
    const Case cases[] = {
        {{1, 0, 0, 0.5f}, 0x7F0000FFu},     {{1, 1, 1, 1}, 0xFFFFFFFFu},
        {{0.5f, 0.25f, 0, 1}, 0xFF003F7Fu}, {{2, -1, 0, 1}, 0xFF0000FFu},  // out of range stays inside its channel
        {{NAN, 1, 0, 1}, 0xFF00FF00u},
    };
    for (const Case& c : cases) EXPECT_EQ(PackColor(c.rgba.data()), c.packed);
    // A null colour means opaque white, which lets callers leave the tint out.
    EXPECT_EQ(PackColor(nullptr), kColorWhite);
}

TEST_F(Draw2dTest, SpritesAtTheirSizeScaledAndStretched) {
    const SRecordedFrame& f = Frame([] {
        DrawFrame(0, 0xFF00FF00u, 10, 20);
        DrawFrameScaled(0, kColorWhite, 100, 50, 2);
        DrawFrameRect(0, kColorWhite, 5, 6, 7, 8);
        const float half[4] = {1, 1, 1, 0.5f};
        DrawSprite(0, half, 0, 0);
    });
    const std::vector<SDrawVertex> v = VerticesOf(f);
    ASSERT_EQ(v.size(), 16u);
    // The 30 x 30 sprite placed at (10, 20) ends at (40, 50). Scaling by 2 below grows it right
    // and down from its top-left corner, from (100, 50) to (160, 110).
    const float atSize[8] = {10, 20, 40, 20, 10, 50, 40, 50};
    ExpectCorners(v, 0, atSize);
    const float scaled[8] = {100, 50, 160, 50, 100, 110, 160, 110};
    ExpectCorners(v, 4, scaled);
    const float stretched[8] = {5, 6, 12, 6, 5, 14, 12, 14};
    ExpectCorners(v, 8, stretched);
    EXPECT_EQ(v[0].color, 0xFF00FF00u);
    // Vertex 12 opens the fourth quad, the one drawn with float colours; its alpha of 0.5 packs as
    // 0x7F.
    EXPECT_EQ(v[12].color, 0x7FFFFFFFu);
    // UVs from the texel rectangle where the atlas lies on its page.
    const SSpriteFrame* frame = GetSpriteFrame(0);
    const float page = static_cast<float>(kSpritePageSize);
    EXPECT_FLOAT_EQ(v[0].u, frame->x / page);
    EXPECT_FLOAT_EQ(v[0].v, frame->y / page);
    EXPECT_FLOAT_EQ(v[3].u, (frame->x + 30) / page);
    EXPECT_FLOAT_EQ(v[3].v, (frame->y + 30) / page);
    ASSERT_EQ(f.draws.size(), 1u);  // one texture, one state: one draw call
    EXPECT_EQ(f.draws[0].depthStencil.compare, EGpuCompare::kLessEqual);
    EXPECT_EQ(f.draws[0].pipeline.destinationFactor, EGpuBlendFactor::kOneMinusSourceAlpha);
    // These four floats are 0 for a textured draw and 1 for an untextured one, as the fill test
    // below shows.
    EXPECT_EQ(UniformFloats(f.draws[0], 144, 4), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(Draw2dTest, RotationUsesTwentyTwoSevenths) {
    const SRecordedFrame& f = Frame([] {
        DrawFrameRotated(0, kColorWhite, 100, 100, 90, 20, 10);
        const float uv[4] = {0, 0, 1, 1};
        DrawUvRectRotated(uv, GetSpriteFrame(0)->texture, kColorWhite, 50, 50, 0, 4, 2);
    });
    const std::vector<SDrawVertex> v = VerticesOf(f);
    ASSERT_EQ(v.size(), 8u);
    // 90 * (22 / 7) / 180 is about 1.57143, some 0.00063 more than a true right angle. Ten units
    // from the centre that moves a corner by about 0.006, well over the 1e-4 tolerance, so a
    // switch to exact pi would fail here.
    const float radians = 90 * (22.0f / 7) / 180;  // a little more than a right angle
    const float s = std::sin(radians), c = std::cos(radians);
    // Half of the 20 x 10 size on each side of the centre, since (100, 100) is the middle of the
    // sprite and not its corner.
    const float offsets[4][2] = {{-10, -5}, {10, -5}, {-10, 5}, {10, 5}};
    float expected[8];
    // A plain rotation about the centre. As y grows downwards, a positive angle turns clockwise on
    // screen.
    for (int i = 0; i < 4; ++i) {
        expected[i * 2] = 100 + offsets[i][0] * c - offsets[i][1] * s;
        expected[i * 2 + 1] = 100 + offsets[i][0] * s + offsets[i][1] * c;
    }
    ExpectCorners(v, 0, expected);
    EXPECT_LT(c, 0.0f);              // not exactly 90 degrees
    EXPECT_NEAR(v[1].y, 110, 0.02);  // the top-right corner turned clockwise, to below the centre
    // At angle 0 the 4 x 2 rectangle around (50, 50) spans 48 to 52 and 49 to 51.
    const float unrotated[8] = {48, 49, 52, 49, 48, 51, 52, 51};
    ExpectCorners(v, 4, unrotated);
}

TEST_F(Draw2dTest, FillsAndCornerQuadsAreUntextured) {
    const SRecordedFrame& f = Frame([] {
        FillRectAnchored(0xFF0000FFu, 100, 100, 40, 20, 0.5f, 0.5f);
        FillRect(0xFF0000FFu, 1, 2, 3, 4);
        const float points[8] = {0, 0, 10, 1, 2, 12, 11, 13};
        FillQuad(points, nullptr);
    });
    const std::vector<SDrawVertex> v = VerticesOf(f);
    ASSERT_EQ(v.size(), 12u);
    // The anchor is a fraction of the size: 100 - 0.5 * 40 = 80 and 100 - 0.5 * 20 = 90.
    const float centred[8] = {80, 90, 120, 90, 80, 110, 120, 110};
    ExpectCorners(v, 0, centred);
    const float plain[8] = {1, 2, 4, 2, 1, 6, 4, 6};
    ExpectCorners(v, 4, plain);
    const float corners[8] = {0, 0, 10, 1, 2, 12, 11, 13};
    ExpectCorners(v, 8, corners);
    // All three shapes use the renderer's default texture and the same state, so they share one
    // draw call.
    ASSERT_EQ(f.draws.size(), 1u);
    EXPECT_EQ(f.draws[0].texture, GetRenderer()->GetDefaultTexture());
    EXPECT_EQ(UniformFloats(f.draws[0], 144, 4), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(Draw2dTest, NothingDrawnWithoutFrameTextureOrRenderer) {
    // Covers a sprite whose atlas fails to load, ids outside the tables on both sides, and a null
    // texture. Each must be skipped without leaving a draw behind.
    const SRecordedFrame& f = Frame([] {
        DrawFrame(1, kColorWhite, 0, 0);  // texture failed to load
        DrawFrame(600, kColorWhite, 0, 0);
        DrawSprite(17277, nullptr, 0, 0);
        DrawSpriteRotated(-5, nullptr, 0, 0, 45, 10, 10);
        const float uv[4] = {0, 0, 1, 1};
        DrawTexturedQuad(uv, nullptr, nullptr, 0, 0, 1, 1);
    });
    EXPECT_TRUE(f.draws.empty());
    // The renderer goes before its device. TearDown calls ReleaseRenderer again, so a second
    // release has to do nothing.
    ReleaseRenderer();
    SetGpuDevice(nullptr);
    EXPECT_FALSE(BeginDrawFrame());
    FillRect(kColorWhite, 0, 0, 10, 10);  // no renderer: nothing, no crash
    DrawFrame(0, kColorWhite, 0, 0);
    EXPECT_FALSE(EndDrawFrame());
}

TEST_F(Draw2dTest, DepthModeForwardedOnChangeAndAgainEachFrame) {
    // Several frames, because a depth mode remembered from the frame before must not stop the new
    // frame from getting its own.
    for (int frame = 0; frame < 3; ++frame) {
        const SRecordedFrame& f = Frame([] {
            FillRect(kColorWhite, 0, 0, 1, 1);
            SetDepthMode(2);  // unchanged: no new batch
            FillRect(kColorWhite, 0, 0, 1, 1);
        });
        // One draw call shows that setting the same mode again did not split the batch.
        ASSERT_EQ(f.draws.size(), 1u) << "frame " << frame;
        EXPECT_EQ(f.draws[0].depthStencil.compare, EGpuCompare::kLessEqual) << "frame " << frame;
    }
}

TEST_F(Draw2dTest, ScissorIsCutToTheScreen) {
    struct Case {
        int32_t x, y, w, h;
        uint32_t cx, cy, cw, ch;
        bool drawn;
    };
    // The screen here is 1024 x 768. The second rectangle runs from -50 to 50 and from -20 to 40,
    // which leaves 50 x 40 at the origin; the third is cut to 1024 - 1000 = 24 by 768 - 700 = 68.
    const Case cases[] = {
        {100, 50, 200, 100, 100, 50, 200, 100, true},
        {-50, -20, 100, 60, 0, 0, 50, 40, true},
        {1000, 700, 100, 100, 1000, 700, 24, 68, true},
        {-300, -300, 100, 100, 0, 0, 0, 0, false},  // wholly off screen: nothing, not everything
        {2000, 10, 10, 10, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const SRecordedFrame& f = Frame([&] {
            SetScissorRect(c.x, c.y, c.w, c.h);
            FillRect(kColorWhite, 0, 0, 10, 10);
            ClearScissorRect();
            FillRect(0xFF0000FFu, 0, 0, 10, 10);
        });
        // A change of scissor starts a new draw, so there are two when the first fill is visible.
        // With the rectangle off screen, only the fill after ClearScissorRect is left.
        ASSERT_EQ(f.draws.size(), c.drawn ? 2u : 1u);
        if (c.drawn) {
            EXPECT_EQ(f.draws[0].scissor.x, c.cx);
            EXPECT_EQ(f.draws[0].scissor.y, c.cy);
            EXPECT_EQ(f.draws[0].scissor.width, c.cw);
            EXPECT_EQ(f.draws[0].scissor.height, c.ch);
        }
        // The last draw covers the full width again, which shows that clearing lifted the scissor.
        EXPECT_EQ(f.draws.back().scissor.width, 1024u);
    }
}

TEST_F(Draw2dTest, ProjectionAndMatrixBrackets) {
    SetRenderScreenSize(1516, 700, 2436, 1125);
    // SetUp built the projection for the earlier screen size, so it is built again after the
    // change.
    InitProjection();
    const SRecordedFrame& f = Frame([] {
        PushMatrix();
        // The scale applies to the point first and the translation after it: x = 1 becomes 1 * 2 +
        // 100 = 102. The other order would give (1 + 100) * 2 = 202.
        TranslateMatrix(100, 10, 0);
        ScaleMatrix(2, 2, 1);
        FillRect(kColorWhite, 1, 1, 1, 1);
        PopMatrix();
        FillRect(kColorWhite, 1, 1, 1, 1);
    });
    const std::vector<SDrawVertex> v = VerticesOf(f);
    ASSERT_EQ(v.size(), 8u);
    const float moved[8] = {102, 12, 104, 12, 102, 14, 104, 14};
    ExpectCorners(v, 0, moved);
    const float plain[8] = {1, 1, 2, 1, 1, 2, 2, 2};
    ExpectCorners(v, 4, plain);
    // Logical (0, 0) is clip (-1, 1) and (1516, 700) is (1, -1); depth 0 stays 0.
    const std::vector<float> p = UniformFloats(f.draws[0], 0, 16);
    EXPECT_FLOAT_EQ(p[0] * 1516 + p[12], 1);
    EXPECT_FLOAT_EQ(p[12], -1);
    EXPECT_FLOAT_EQ(p[5] * 700 + p[13], -1);
    EXPECT_FLOAT_EQ(p[13], 1);
    EXPECT_FLOAT_EQ(p[14], 0);
    // Scissors are in device pixels, so the full width is 2436 and not the logical 1516.
    EXPECT_EQ(f.draws[0].scissor.width, 2436u);
}

}  // namespace
