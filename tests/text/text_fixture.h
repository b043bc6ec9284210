// A recording GPU, the null font (24 pt = size 8: 12 x 30 boxes) and a fresh glyph
// cache for one test.
#pragma once

#include "platform/font.h"
#include "platform/null/font.h"
#include "render/draw2d.h"
#include "render/render_fixture.h"
#include "text/fonts.h"
#include "text/glyph_cache.h"

class TextTest : public RecordingGpuTest {
protected:
    void SetUp() override {
        RecordingGpuTest::SetUp();
        ASSERT_TRUE(IsRendererAvailable());
        InitProjection();
        SetFontBackend(CreateNullFontBackend());
        ASSERT_TRUE(InitFonts());
        InitGlyphCache();
    }
    // Undoes SetUp in reverse: the glyph cache goes before the fonts, and the fonts before their
    // backend. The raster scale is reset so that a test that changed it does not affect the next.
    void TearDown() override {
        SetGlyphRasterScale(1.0f);
        ShutdownGlyphCache();
        FreeFonts();
        SetFontBackend(nullptr);
        ReleaseRenderer();
        RecordingGpuTest::TearDown();
    }
    // The result refers to the last recorded frame, so copy what you need before calling Frame
    // again.
    template <typename Draw>
    const SRecordedFrame& Frame(Draw draw) {
        BeginDrawFrame();
        ApplyMatrices();
        SetBlendMode(1);
        SetBlendEnabled(1);
        SetDepthMode(2);
        draw();
        EndDrawFrame();
        return LastFrame();
    }
};
