/*
 * Drives the batching renderer with small quads and long strips and checks what reaches the
 * recording GPU device. State setters called inside a frame change the current batch or open a new
 * one, and ending the frame turns the batches into draws whose indices, uniforms, pipelines and
 * scissors are read back through LastFrame. A quad's x often carries its number, which ties a draw
 * to the call that made it. Other tests go past the limits on batches, tints and vertices, or make
 * the device fail.
 */
#include "render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/render_fixture.h"
#include "render/texture.h"

namespace {

// z is 0 and w is 1, so a translation on the matrix stack applies in full.
SDrawVertex At(float x, float y, uint32_t color = 0xFFFFFFFF) { return {x, y, 0, 1, 0, 0, color}; }

// Adds a one-unit square as a four-vertex strip in the order top-left, top-right, bottom-left,
// bottom-right. Tests rely on this order: vertex 0 carries x and y, and vertex 3 carries x + 1 and
// y + 1.
void AddQuadAt(CRenderer* r, float x, float y = 0) {
    const SDrawVertex quad[4] = {At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1)};
    r->AddQuad(quad);
}

// Two textures are enough to force a new batch at will, by switching from one to the other after a
// quad.
class RendererTest : public RecordingGpuTest {
protected:
    void SetUp() override {
        RecordingGpuTest::SetUp();
        mRenderer = GetOrCreateRenderer();
        ASSERT_NE(mRenderer, nullptr);
        mTextureA = CreateBlankAlphaTexture(32, 32);
        mTextureB = CreateBlankAlphaTexture(32, 32);
    }
    void TearDown() override {
        // The textures and the renderer are released before the base class removes the device they
        // were created on.
        DeleteTexture(mTextureA);
        DeleteTexture(mTextureB);
        ReleaseRenderer();
        RecordingGpuTest::TearDown();
    }
    CRenderer* mRenderer = nullptr;
    STexture* mTextureA = nullptr;
    STexture* mTextureB = nullptr;
};

// Uses no fixture, because it must start without a device and then install its own for each case.
TEST(RendererInit, FailsWithoutWhatItNeeds) {
    SetGpuDevice(nullptr);
    EXPECT_FALSE(IsRendererAvailable());
    EXPECT_EQ(GetRenderer(), nullptr);
    EXPECT_FALSE(BeginRenderFrame());
    EXPECT_FALSE(EndRenderFrame());

    struct Case {
        const char* name;
        bool failFunctions, failTextures;
    };
    for (const Case& c : {Case{"no shader functions", true, false}, Case{"no default texture", false, true}}) {
        SCOPED_TRACE(c.name);
        auto device = CreateNullGpuDevice();
        device->failFunctions = c.failFunctions;
        device->failTextures = c.failTextures;
        // The device moves into SetGpuDevice, so this pointer is the way to switch its failures
        // off afterwards.
        CNullGpuDevice* raw = device.get();
        SetGpuDevice(std::move(device));
        EXPECT_EQ(GetOrCreateRenderer(), nullptr);
        // The next call tries again.
        raw->failFunctions = raw->failTextures = false;
        EXPECT_NE(GetOrCreateRenderer(), nullptr);
        ReleaseRenderer();
        EXPECT_EQ(GetRenderer(), nullptr);
        EXPECT_TRUE(raw->textures.empty()) << "the default texture is released";
    }
    SetGpuDevice(nullptr);
}

TEST_F(RendererTest, EmptyFrameClearsAndPresents) {
    const float clear[4] = {0.25f, 0.5f, 0.75f, 1};
    mRenderer->SetClearColor(clear, 0.5f);
    ASSERT_TRUE(BeginRenderFrame());
    ASSERT_TRUE(EndRenderFrame());
    ASSERT_EQ(Device().frames.size(), 1u);
    const SRecordedFrame& f = LastFrame();
    EXPECT_EQ(f.commandLabel, "MyCommand");
    EXPECT_EQ(f.encoderLabel, "MyRenderEncoder");
    EXPECT_TRUE(f.encoded && f.presented && f.frontFacingCounterClockwise && f.cullNone);
    EXPECT_EQ(std::vector<float>(f.clearColor, f.clearColor + 4), std::vector<float>(clear, clear + 4));
    EXPECT_EQ(f.clearDepth, 0.5f);
    EXPECT_TRUE(f.draws.empty());

    Device().hasDrawable = false;  // committed without drawing, and the slot still frees
    // Repeated so that a slot which was not given back would run out and show in a later begin.
    for (int i = 0; i < 5; ++i) {
        BeginRenderFrame();
        AddQuadAt(mRenderer, 0);
        EndRenderFrame();
    }
    EXPECT_FALSE(LastFrame().encoded);
}

TEST_F(RendererTest, BatchesSplitOnlyOnRealChanges) {
    BeginRenderFrame();
    mRenderer->SetTexture(mTextureA, kTextureModeAlpha);  // empty batch: changed in place
    EXPECT_EQ(mRenderer->GetCurrentBatchIndex(), 0);
    AddQuadAt(mRenderer, 0);
    mRenderer->SetTexture(mTextureA, kTextureModeAlpha);  // same: no new batch
    AddQuadAt(mRenderer, 2);
    EXPECT_EQ(mRenderer->GetCurrentBatchIndex(), 0);
    mRenderer->SetTexture(mTextureB, kTextureModeAlpha);  // different after a strip
    EXPECT_EQ(mRenderer->GetCurrentBatchIndex(), 1);
    mRenderer->SetBlendMode(0);  // on the still-empty batch 1
    EXPECT_EQ(mRenderer->GetCurrentBatchIndex(), 1);
    AddQuadAt(mRenderer, 4);
    EndRenderFrame();

    const SRecordedFrame& f = LastFrame();
    ASSERT_EQ(f.draws.size(), 2u);
    // Quads of one batch are joined by the restart index 0xFFFF: 4 + 1 + 4 = 9 indices. The next
    // batch needs no restart in front, so it starts at byte 9 * 2 = 18, while its vertex numbers
    // run on from 8.
    EXPECT_EQ(f.draws[0].indices, (std::vector<uint16_t>{0, 1, 2, 3, 0xFFFF, 4, 5, 6, 7}));
    EXPECT_EQ(f.draws[0].texture, mTextureA->gpuTexture);
    EXPECT_EQ(f.draws[1].indexByteOffset, 9u * 2);
    EXPECT_EQ(f.draws[1].indices, (std::vector<uint16_t>{8, 9, 10, 11}));
    EXPECT_EQ(f.draws[1].texture, mTextureB->gpuTexture);
    // SetBlendMode(0) came after the texture on the same empty batch, and both settings must hold
    // in the one draw.
    EXPECT_EQ(f.draws[1].pipeline.sourceFactor, EGpuBlendFactor::kSourceAlpha);
    EXPECT_EQ(f.draws[1].pipeline.destinationFactor, EGpuBlendFactor::kOne);
}

TEST_F(RendererTest, EveryFrameStartsFromTheInitialBatch) {
    BeginRenderFrame();
    mRenderer->SetDepthMode(2);
    mRenderer->SetBlendEnabled(false);
    mRenderer->SetScissor(1, 2, 3, 4);
    AddQuadAt(mRenderer, 0);
    EndRenderFrame();
    BeginRenderFrame();
    // Batch 0 is used again by the new frame, so anything left from the depth, blend and scissor
    // calls or from the quad above would show here.
    const SDrawBatch& b = mRenderer->GetBatch(0);
    EXPECT_EQ(b.state, 0x6107);
    EXPECT_EQ(b.texture, nullptr);
    EXPECT_EQ(b.scissor, 0u);
    EXPECT_EQ(b.indexCount, 0u);
    EXPECT_EQ(b.firstIndex, 0u);
    EXPECT_EQ(b.tintSlot, 0u);
    // A second begin without an end keeps the open frame instead of blocking.
    BeginRenderFrame();
    BeginRenderFrame();
    BeginRenderFrame();
    EndRenderFrame();
    // Four begins followed the first end but only one end did, so they add a single frame to the
    // first.
    EXPECT_EQ(Device().frames.size(), 2u);
}

// The second round shows that a frame which ran over its batches leaves the next one its full
// number.
TEST_F(RendererTest, BatchesPast2048AreDropped) {
    for (int frame = 0; frame < 2; ++frame) {
        BeginRenderFrame();
        for (int i = 0; i < 2100; ++i) {
            mRenderer->SetTexture(i % 2 ? mTextureA : mTextureB, kTextureModeAlpha);
            AddQuadAt(mRenderer, static_cast<float>(i));
        }
        // 2048 is one past the last batch that can draw. Batches 0 to 2047 hold one quad each, so
        // the last draw starts at vertex 2047 * 4 = 8188, and the 52 quads after it leave no draw.
        EXPECT_EQ(mRenderer->GetCurrentBatchIndex(), 2048);
        EndRenderFrame();
        EXPECT_EQ(LastFrame().draws.size(), 2048u);
        EXPECT_EQ(LastFrame().draws.back().indices.front(), 2047 * 4);
    }
}

// Each batch differs from the one before in texture mode, so each needs its own
// uniform buffer: three full frames in a row must all be drawn whole.
TEST_F(RendererTest, UniformPoolServesEveryBusyFrame) {
    for (int frame = 0; frame < 4; ++frame) {
        BeginRenderFrame();
        for (int i = 0; i < kMaxDrawBatches; ++i) {
            // No texture means mode 2, so the mode changes with each batch. Switching between
            // mTextureA and mTextureB would not do, because batches with the same mode and tint
            // share their uniforms.
            mRenderer->SetTexture(i % 2 ? mTextureA : nullptr, kTextureModeAlpha);
            AddQuadAt(mRenderer, static_cast<float>(i));
        }
        EndRenderFrame();
        const SRecordedFrame& f = LastFrame();
        ASSERT_EQ(f.draws.size(), size_t(kMaxDrawBatches)) << "frame " << frame;
        EXPECT_NE(f.draws[0].uniformBuffer, f.draws[1].uniformBuffer);
    }
}

TEST_F(RendererTest, UniformsCarryProjectionTintAndTextureMode) {
    SetMatrixMode(EMatrixMode::kProjection);
    LoadStackMatrix(OrthographicMatrix(0, 100, 50, 0, -200, 200));
    SetMatrixMode(EMatrixMode::kModelview);
    BeginRenderFrame();
    const float red[4] = {1, 0, 0, 1};
    AddQuadAt(mRenderer, 0);                              // untextured: mode 2, tint white
    mRenderer->SetTexture(mTextureA, kTextureModeColor);  // mode 0
    AddQuadAt(mRenderer, 1);
    mRenderer->SetTexture(mTextureB, kTextureModeColor);  // same mode and tint: same uniforms
    AddQuadAt(mRenderer, 2);
    mRenderer->SetTexture(mTextureB, kTextureModeAlpha);
    mRenderer->SetTint(red);
    AddQuadAt(mRenderer, 3);
    mRenderer->SetTexture(nullptr, kTextureModeColor);  // no texture is always mode 2
    AddQuadAt(mRenderer, 4);
    EndRenderFrame();

    const SRecordedFrame& f = LastFrame();
    ASSERT_EQ(f.draws.size(), 5u);
    const SMatrix4 projection = OrthographicMatrix(0, 100, 50, 0, -200, 200);
    // Byte offsets into the uniforms: the projection is at 0, a second matrix at 64, the tint at
    // 128 and the texture mode at 144. The mode is spread over four floats: mode 0 gives 0, 0, 0,
    // 0, the alpha mode 1, 1, 1, 0 and mode 2 gives 1, 1, 1, 1.
    EXPECT_EQ(UniformFloats(f.draws[0], 0, 16), std::vector<float>(projection.m, projection.m + 16));
    const SMatrix4 identity = IdentityMatrix();
    EXPECT_EQ(UniformFloats(f.draws[0], 64, 16), std::vector<float>(identity.m, identity.m + 16));
    EXPECT_EQ(f.draws[0].texture, mRenderer->GetDefaultTexture());
    EXPECT_EQ(UniformFloats(f.draws[0], 144, 4), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(UniformFloats(f.draws[1], 128, 4), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(UniformFloats(f.draws[1], 144, 4), (std::vector<float>{0, 0, 0, 0}));
    // Draws 1 and 2 differ in texture alone, which is bound outside the uniforms, so they share a
    // buffer. Draw 3 changes both mode and tint and needs another.
    EXPECT_EQ(f.draws[1].uniformBuffer, f.draws[2].uniformBuffer);
    EXPECT_NE(f.draws[2].uniformBuffer, f.draws[3].uniformBuffer);
    EXPECT_EQ(UniformFloats(f.draws[3], 128, 4), (std::vector<float>{1, 0, 0, 1}));
    EXPECT_EQ(UniformFloats(f.draws[3], 144, 4), (std::vector<float>{1, 1, 1, 0}));
    EXPECT_EQ(f.draws[4].texture, mRenderer->GetDefaultTexture());
    EXPECT_EQ(UniformFloats(f.draws[4], 144, 4), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(RendererTest, EleventhTintDrawsWithTheFirst) {
    BeginRenderFrame();
    // Slot 0 is the frame's white; ten more colours fill slots 1-9 and then fall back.
    for (int i = 1; i <= 10; ++i) {
        const float tint[4] = {i / 20.0f, 0, 0, 1};
        mRenderer->SetTint(tint);
        AddQuadAt(mRenderer, static_cast<float>(i));
    }
    // The first colour changes the still-empty batch 0, so colour i sits in batch i - 1. Batch 8
    // therefore has the ninth colour in slot 9, the last one, and batch 9 has the tenth, which
    // falls back to slot 0.
    EXPECT_EQ(mRenderer->GetBatch(8).tintSlot, 9u);
    EXPECT_EQ(mRenderer->GetBatch(9).tintSlot, 0u);
    EndRenderFrame();
    EXPECT_EQ(UniformFloats(LastFrame().draws.back(), 128, 4), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(RendererTest, StripsThatDoNotFitAreDroppedWhole) {
    BeginRenderFrame();
    std::vector<SDrawVertex> strip(60000, At(0, 0));
    mRenderer->AddVertices(strip.data(), 60000);
    EXPECT_EQ(mRenderer->GetVertexCount(), 60000u);
    // 60000 + 6000 would put vertex numbers on the restart index and beyond.
    mRenderer->AddVertices(strip.data(), 6000);
    EXPECT_EQ(mRenderer->GetVertexCount(), 60000u);
    mRenderer->AddVertices(strip.data(), 5535);  // up to vertex number 0xFFFE fits
    EXPECT_EQ(mRenderer->GetVertexCount(), 65535u);
    // The next vertex would get number 65535, which is 0xFFFF, the value that restarts a strip.
    mRenderer->AddVertices(strip.data(), 1);
    EXPECT_EQ(mRenderer->GetVertexCount(), 65535u);
    EndRenderFrame();
    const SRecordedFrame& f = LastFrame();
    ASSERT_EQ(f.draws.size(), 1u);
    // 60000 + 1 + 5535 = 65536. The two refused strips must leave neither vertices nor a stray
    // restart index behind, or this count would be higher.
    EXPECT_EQ(f.draws[0].indexCount, 65536u);  // two strips and one restart
    EXPECT_EQ(f.draws[0].indices.back(), 0xFFFE);
}

TEST_F(RendererTest, FramesPast65535IndicesDrawRight) {
    // 16383 quads in batches of alternating textures: 65532 vertices and, with the restart
    // indices, more than 65535 indices, so later batches start past 16-bit positions.
    BeginRenderFrame();
    // 16383 * 4 = 65532 is the most whole quads that fit below the limit of 65535 vertices. Eight
    // quads to a batch make 2048 batches, the last one with seven quads, which just fits the batch
    // limit.
    const int quads = 16383;
    for (int i = 0; i < quads; ++i) {
        mRenderer->SetTexture((i / 8) % 2 ? mTextureA : mTextureB, kTextureModeAlpha);
        AddQuadAt(mRenderer, static_cast<float>(i));
    }
    // A full batch has 8 * 4 + 7 = 39 indices and the last has 7 * 4 + 6 = 34, so the total is
    // 2047 * 39 + 34 = 79867.
    EXPECT_GT(mRenderer->GetIndexCount(), 65535u);
    EndRenderFrame();
    const SRecordedFrame& f = LastFrame();
    const std::vector<SDrawVertex> vertices = VerticesOf(f);
    ASSERT_EQ(vertices.size(), size_t(quads) * 4);
    int quad = 0;
    size_t expectedOffset = 0;
    for (const SRecordedDraw& draw : f.draws) {
        // Draws lie back to back in the index buffer at 2 bytes an index, so each must start where
        // the one before ended.
        ASSERT_EQ(draw.indexByteOffset, expectedOffset);
        expectedOffset += draw.indexCount * 2;
        // A quad takes five places, four indices and a restart, and the last quad of a draw has no
        // restart. quad counts on across draws, so its number must match the x that was given when
        // it was added.
        for (size_t i = 0; i < draw.indices.size(); i += 5, ++quad) {
            ASSERT_EQ(vertices[draw.indices[i]].x, static_cast<float>(quad)) << "quad " << quad;
            ASSERT_EQ(vertices[draw.indices[i + 3]].y, 1.0f);
        }
    }
    EXPECT_EQ(quad, quads);
    // The last batch starts at index 2047 * 39 = 79833, a position that 16 bits would wrap.
    EXPECT_GT(f.draws.back().indexByteOffset, 65535u * 2);
}

// A frame past its batches draws what fit and counts the rest, reporting the first once.
TEST_F(RendererTest, AFrameOverItsBatchesDrawsWhatFitsAndCountsTheRest) {
    // The count runs on for the whole process and other tests may already have dropped draws, so
    // only the difference is checked.
    const uint64_t before = GetDroppedDrawCount();
    ::testing::internal::CaptureStderr();
    BeginRenderFrame();
    for (int i = 0; i < kMaxDrawBatches + 10; ++i) {
        mRenderer->SetTexture(i % 2 ? mTextureA : mTextureB, kTextureModeAlpha);
        AddQuadAt(mRenderer, static_cast<float>(i));
    }
    EndRenderFrame();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LastFrame().draws.size(), size_t(kMaxDrawBatches));
    EXPECT_EQ(GetDroppedDrawCount() - before, 10u);
    // The message appears with the first drop of the process. When an earlier test has already
    // caused it, nothing needs to be printed here.
    if (before == 0) {
        EXPECT_NE(printed.find("was not drawn"), std::string::npos);
    }
    EXPECT_LE(std::count(printed.begin(), printed.end(), '\n'), 1);
}

TEST_F(RendererTest, ModelviewTransformsPositions) {
    BeginRenderFrame();
    // Both quads go into one frame under different matrices, so the matrix in force when a quad is
    // added has to be applied to its vertices there and then.
    PushStackMatrix();
    TranslateStackMatrix(10, 20, 0);
    ScaleStackMatrix(2, 3, 1);
    AddQuadAt(mRenderer, 1, 1);
    PopStackMatrix();
    AddQuadAt(mRenderer, 1, 1);
    EndRenderFrame();
    const std::vector<SDrawVertex> v = VerticesOf(LastFrame());
    // v[3] is the far corner (2, 2) of the first quad, scaled first and moved second. v[7] is the
    // same corner after the pop, back at x = 2.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[3].x, 14);  // 10 + 2 x 2
    EXPECT_FLOAT_EQ(v[3].y, 26);  // 20 + 3 x 2
    EXPECT_FLOAT_EQ(v[3].w, 1);
    EXPECT_FLOAT_EQ(v[7].x, 2);
}

TEST_F(RendererTest, BlendModesMapToPipelines) {
    struct Case {
        int mode;
        bool blending;
        EGpuBlendFactor source, destination;
        EGpuBlendOp colorOp;
    };
    using F = EGpuBlendFactor;
    const Case cases[] = {
        {0, true, F::kSourceAlpha, F::kOne, EGpuBlendOp::kAdd},
        {1, true, F::kSourceAlpha, F::kOneMinusSourceAlpha, EGpuBlendOp::kAdd},
        {3, true, F::kSourceAlpha, F::kOne, EGpuBlendOp::kReverseSubtract},
        {4, true, F::kOneMinusDestinationColor, F::kOneMinusSourceAlpha, EGpuBlendOp::kAdd},
        {7, true, F::kOne, F::kDestinationAlpha, EGpuBlendOp::kAdd},
        {9, true, F::kDestinationAlpha, F::kDestinationAlpha, EGpuBlendOp::kAdd},
        {11, false, F::kOne, F::kOne, EGpuBlendOp::kAdd},
        {12, true, F::kDestinationAlpha, F::kOneMinusDestinationAlpha, EGpuBlendOp::kAdd},
        {14, false, F::kOne, F::kOne, EGpuBlendOp::kAdd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const IGpuPipelineState* state = mRenderer->GetPipelineState(0, c.mode, true, false);
        ASSERT_NE(state, nullptr);
        const SGpuPipelineDesc& d = state->GetDesc();
        EXPECT_EQ(d.blending, c.blending);
        // With blending off the factors have no effect, so the kOne entries for modes 11 and 14
        // only fill the table.
        if (c.blending) {
            EXPECT_EQ(d.sourceFactor, c.source);
            EXPECT_EQ(d.destinationFactor, c.destination);
            EXPECT_EQ(d.colorOp, c.colorOp);
            EXPECT_EQ(d.alphaOp, EGpuBlendOp::kAdd);
        }
        EXPECT_TRUE(d.writeRgb);
        EXPECT_FALSE(d.writeAlpha);
        // Six 4-byte floats and a 4-byte colour make 28, which must match the layout of
        // SDrawVertex.
        EXPECT_EQ(d.vertexDescriptor.stride, 28u);
        EXPECT_EQ(mRenderer->GetPipelineState(0, c.mode, true, false), state) << "cached by key";
    }
    // Nine modes were asked for twice each, so a count above 9 would mean that the cache had
    // missed.
    EXPECT_EQ(Device().pipelinesMade, 9);
}

TEST_F(RendererTest, DisabledBlendingAndDepthModes) {
    BeginRenderFrame();
    // Indexed by depth mode. Mode 7 has no comparison of its own and gives kLess, as mode 0 does.
    const EGpuCompare compares[] = {EGpuCompare::kLess,    EGpuCompare::kEqual,    EGpuCompare::kLessEqual,
                                    EGpuCompare::kGreater, EGpuCompare::kNotEqual, EGpuCompare::kGreaterEqual,
                                    EGpuCompare::kAlways,  EGpuCompare::kLess};
    mRenderer->SetBlendEnabled(false);
    for (int mode = 0; mode < 8; ++mode) {
        mRenderer->SetDepthMode(mode);
        AddQuadAt(mRenderer, static_cast<float>(mode));
    }
    EndRenderFrame();
    const SRecordedFrame& f = LastFrame();
    // Mode 0 is set on the empty first batch and each later mode opens a new one, which makes
    // eight draws.
    ASSERT_EQ(f.draws.size(), 8u);
    for (int mode = 0; mode < 8; ++mode) {
        EXPECT_EQ(f.draws[mode].depthStencil.compare, compares[mode]) << mode;
        EXPECT_TRUE(f.draws[mode].depthStencil.depthWrite);
        EXPECT_FALSE(f.draws[mode].pipeline.blending);
    }
}

TEST_F(RendererTest, BatchWithoutPipelineIsSkippedAndAskedAgain) {
    Device().failPipelines = true;
    BeginRenderFrame();
    AddQuadAt(mRenderer, 0);
    EndRenderFrame();
    // The frame is still recorded, only without the draw. The failure must not be cached under the
    // pipeline's key, or the quad would stay missing in the next frame as well.
    EXPECT_TRUE(LastFrame().draws.empty());
    Device().failPipelines = false;
    BeginRenderFrame();
    AddQuadAt(mRenderer, 0);
    EndRenderFrame();
    EXPECT_EQ(LastFrame().draws.size(), 1u);
}

TEST_F(RendererTest, ScissorRectangles) {
    BeginRenderFrame();
    AddQuadAt(mRenderer, 0);
    mRenderer->SetScissor(10, 20, 30, 40);
    AddQuadAt(mRenderer, 1);
    mRenderer->SetScissor(1024, 768, 0, 0);  // no area: nothing may be drawn
    AddQuadAt(mRenderer, 2);
    EndRenderFrame();
    const SRecordedFrame& f = LastFrame();
    // Three batches but two draws, because the one whose scissor has no area is left out.
    ASSERT_EQ(f.draws.size(), 2u);
    // A new frame's batch stores scissor 0, which stands for no scissor and is recorded as the
    // whole 1024 x 768 screen, not as an empty rectangle.
    EXPECT_EQ(f.draws[0].scissor.width, 1024u);
    EXPECT_EQ(f.draws[0].scissor.height, 768u);
    EXPECT_EQ(f.draws[1].scissor.x, 10u);
    EXPECT_EQ(f.draws[1].scissor.y, 20u);
    EXPECT_EQ(f.draws[1].scissor.width, 30u);
    EXPECT_EQ(f.draws[1].scissor.height, 40u);
}

}  // namespace
