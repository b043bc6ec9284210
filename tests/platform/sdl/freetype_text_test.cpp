// Text through FreeType: the game's font names, fallback for scripts the face lacks,
// and a label scene composited from the recorded frame against a committed picture.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/ft/freetype_font.h"
#include "render/draw2d.h"
#include "render/render_fixture.h"
#include "render/texture.h"
#include "support/png_writer.h"
#include "text/fonts.h"
#include "text/glyph_cache.h"
#include "ui/text_label.h"

namespace {

// The test font is pinned by path so that pictures repeat on every machine.
constexpr const char* kTestFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The label scene is laid out, composited and stored at this size. A change to either number fails
// the size checks until the reference picture is written again.
constexpr uint32_t kSceneWidth = 480, kSceneHeight = 320;

// Each test starts with a recording device, both game font names read from one pinned file, and a
// fresh glyph cache. Composite then rebuilds the picture on the CPU from the recorded draws, so no
// real GPU's rounding or filtering gets into the comparison.
class FreeTypeTextTest : public RecordingGpuTest {
protected:
    // The backend is set before InitFonts and the glyph cache starts last; TearDown undoes the
    // steps in reverse. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        RecordingGpuTest::SetUp();
        ASSERT_TRUE(IsRendererAvailable());
        InitProjection();
        SetFontBackend(
            CreateFreeTypeFontBackend({{"MarkerFelt-Wide", kTestFontFile}, {"Verdana-Bold", kTestFontFile}}));
        ASSERT_TRUE(InitFonts());
        InitGlyphCache();
    }
    void TearDown() override {
        ShutdownGlyphCache();
        FreeFonts();
        SetFontBackend(nullptr);
        ReleaseRenderer();
        RecordingGpuTest::TearDown();
    }

    // Any ink in the glyph's cell.
    static bool HasInk(const SGlyph* glyph) {
        if (!glyph || !glyph->cell || !glyph->atlas) return false;
        const STexture* atlas = glyph->atlas;
        // Rows are paddedWidth apart, not glyph->width. With a cell at (10, 4) and a padded width
        // of 1024, the glyph's texel (2, 1) is at 5 * 1024 + 12 = 5132.
        for (uint32_t y = 0; y < glyph->height; ++y)
            for (uint32_t x = 0; x < glyph->width; ++x)
                if (atlas->pixels[size_t{glyph->cell->y + y} * atlas->paddedWidth + glyph->cell->x + x]) return true;
        return false;
    }

    // Source-over compositing of the frame's axis-aligned quads, nearest texel, on black.
    std::vector<uint8_t> Composite(const SRecordedFrame& frame) {
        std::vector<uint8_t> image(size_t{kSceneWidth} * kSceneHeight * 4, 0);
        // Start from opaque black. FillQuad writes only red, green and blue, so alpha stays 255
        // over the whole picture.
        for (size_t i = 3; i < image.size(); i += 4) image[i] = 255;
        const std::vector<SDrawVertex> vertices = VerticesOf(frame);
        // Draws are applied in recorded order, so later ones cover earlier ones. A draw whose
        // texture the device does not hold is skipped.
        for (const SRecordedDraw& draw : frame.draws) {
            auto texture = Device().textures.find(draw.texture);
            if (texture == Device().textures.end()) continue;
            const SRecordedTexture& tex = texture->second;
            std::vector<uint16_t> strip;
            // The loop goes one step past the last index so that the final strip is flushed
            // without a closing restart index. For 0 1 2 3 R 4 5 6 7 the quads are filled at k = 4
            // and k = 9.
            for (size_t k = 0; k <= draw.indices.size(); ++k) {
                if (k < draw.indices.size() && draw.indices[k] != kRestartIndex) {
                    strip.push_back(draw.indices[k]);
                    continue;
                }
                // Strips of any other length are dropped without a message, so a scene that uses
                // them would lack those shapes in the picture.
                if (strip.size() == 4) FillQuad(&image, tex, vertices, strip);
                strip.clear();
            }
        }
        return image;
    }

private:
    // Takes the strip as top-left, top-right, bottom-left, bottom-right, so corners 0 and 3 give
    // the whole rectangle. Vertex positions are used directly as scene pixels, and a rotated quad
    // would come out as the upright box between those two corners.
    static void FillQuad(std::vector<uint8_t>* image, const SRecordedTexture& tex, const std::vector<SDrawVertex>& v,
                         const std::vector<uint16_t>& strip) {
        const SDrawVertex& a = v[strip[0]];
        const SDrawVertex& d = v[strip[3]];
        // Only the pixel range is clipped to the scene: a quad from -3.4 to 5.6 fills columns 0 to
        // 5. The texture position below still uses the unclipped corners, so clipping does not
        // shift the image.
        const int x0 = std::max(0, static_cast<int>(std::lround(a.x)));
        const int y0 = std::max(0, static_cast<int>(std::lround(a.y)));
        const int x1 = std::min(static_cast<int>(kSceneWidth), static_cast<int>(std::lround(d.x)));
        const int y1 = std::min(static_cast<int>(kSceneHeight), static_cast<int>(std::lround(d.y)));
        const bool alphaOnly = tex.format == EGpuPixelFormat::kA8Unorm;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Sample at pixel centres. For a quad from x = 10 to 14, pixel 10 gives fx = 0.5 /
                // 4 = 0.125, which on a texture four texels wide lands in the middle of texel 0.
                const float fx = (x + 0.5f - a.x) / (d.x - a.x), fy = (y + 0.5f - a.y) / (d.y - a.y);
                const float u = a.u + fx * (d.u - a.u), t = a.v + fy * (d.v - a.v);
                // Rounded edges can put a pixel centre slightly outside the quad. The lower bound
                // is applied before the cast because converting a negative float to unsigned is
                // undefined; the upper one keeps u = 1 on the last texel.
                const uint32_t tx = std::min(tex.width - 1, static_cast<uint32_t>(std::max(0.0f, u * tex.width)));
                const uint32_t ty = std::min(tex.height - 1, static_cast<uint32_t>(std::max(0.0f, t * tex.height)));
                // An alpha-only texture leaves the colour channels at 1, so the vertex colour
                // alone tints the glyph and the atlas gives just its coverage.
                float texel[4] = {1, 1, 1, 1};
                if (alphaOnly) {
                    texel[3] = tex.pixels[size_t{ty} * tex.width + tx] / 255.0f;
                } else {
                    for (int c = 0; c < 4; ++c) texel[c] = tex.pixels[(size_t{ty} * tex.width + tx) * 4 + c] / 255.0f;
                }
                // The first corner's colour serves the whole quad, without blending between
                // corners. Red is in the low byte and alpha in the high one.
                const uint32_t color = a.color;
                float src[4];
                for (int c = 0; c < 4; ++c) src[c] = ((color >> (8 * c)) & 0xFF) / 255.0f * texel[c];
                // White at alpha 0.5 over a channel value of 100 gives 127.5 + 50 = 177.5, stored
                // as 178.
                uint8_t* px = &(*image)[(size_t{static_cast<uint32_t>(y)} * kSceneWidth + x) * 4];
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<uint8_t>(std::lround(src[c] * src[3] * 255.0f + px[c] * (1.0f - src[3])));
            }
        }
    }
};

TEST_F(FreeTypeTextTest, GameNamesMapToInstalledFontsAndScriptsFallBack) {
    // Fonts made by the pinned backend go before the backend is replaced, the same order as in
    // TearDown.
    FreeFonts();
    SetFontBackend(CreateFreeTypeFontBackend());  // through fontconfig, as the game runs
    ASSERT_TRUE(InitFonts());
    EXPECT_STREQ("MarkerFelt-Wide", GetFontName(0));
    EXPECT_STREQ("Verdana-Bold", GetFontName(13));
    // The cache was started in SetUp with the pinned fonts, so it is restarted before any glyph is
    // looked up with the new ones.
    ShutdownGlyphCache();
    InitGlyphCache();

    AcquireGlyphs("Ag", 8);
    const SGlyph* big = FindGlyph('A', 8);
    ASSERT_NE(nullptr, big);
    EXPECT_GT(big->width, 10);
    EXPECT_GT(big->height, 24);
    EXPECT_LE(big->height, 32);
    EXPECT_TRUE(HasInk(big));

    struct Case {
        const char* script;
        const char* text;
    };
    const Case cases[] = {
        {"Cyrillic", "Привет"}, {"Japanese", "日本語のテキスト"}, {"Korean", "한국어 텍스트"}, {"Chinese", "简体中文"}};
    for (const Case& c : cases) {
        for (uint32_t id : {8u, 13u, 0u}) {
            AcquireGlyphs(c.text, id);
            std::vector<uint16_t> units;
            // Each UTF-16 unit is looked up as a character of its own. That holds because every
            // character in these cases fits in one unit; one that needs a surrogate pair would not
            // work here.
            DecodeUtf16Units(c.text, &units);
            for (uint16_t unit : units) {
                // A space has no ink, so it would fail the check below.
                if (unit == ' ') continue;
                const SGlyph* glyph = FindGlyph(unit, id);
                // An ASSERT, because the glyph is dereferenced on the next line.
                ASSERT_NE(nullptr, glyph) << c.script;
                EXPECT_GT(glyph->width, 0) << c.script << " U+" << std::hex << unit;
                EXPECT_TRUE(HasInk(glyph)) << c.script << " U+" << std::hex << unit << " size " << id;
            }
        }
    }
    // A Cyrillic caption runs about as long as a Latin one: the fallback's round letter is
    // drawn no wider than a quarter past the game font's.
    for (uint32_t id : {8u, 5u}) {
        // The second letter is U+043E, spelled as UTF-8 bytes because it looks just like the Latin
        // o before it.
        AcquireGlyphs("o\xD0\xBE", id);
        const SGlyph* latin = FindGlyph('o', id);
        const SGlyph* cyrillic = FindGlyph(0x043E, id);
        ASSERT_NE(nullptr, latin);
        ASSERT_NE(nullptr, cyrillic);
        // Integer arithmetic, with one texel to spare for rounding: a Latin width of 17 allows 17
        // * 5 / 4 + 1 = 22.
        EXPECT_LE(cyrillic->width, latin->width * 5 / 4 + 1) << "size " << id;
    }
    // Sizes follow the points: 44 points is taller than 14.
    AcquireGlyphs("H", 0);
    AcquireGlyphs("H", 12);
    EXPECT_GT(FindGlyph('H', 0)->height, FindGlyph('H', 12)->height * 2);
    EXPECT_EQ(GetGlyphAtlas(1), FindGlyph('H', 0)->atlas);
}

// Draws nine labels through the real label, font and sprite code, composites the recorded frame
// and compares it with the committed picture, allowing for small differences.
TEST_F(FreeTypeTextTest, LabelSceneMatchesItsReference) {
    // Icons: five solid squares of one atlas.
    static SSpriteFrame frames[56] = {};
    const uint16_t at[][2] = {{0, 0}, {16, 0}, {32, 0}, {48, 0}, {0, 16}};
    const int ids[] = {34, 37, 42, 43, 55};
    const uint16_t sizes[][2] = {{16, 16}, {32, 32}, {32, 32}, {48, 48}, {36, 36}};
    // Entries outside ids stay zero. The squares may overlap in the atlas, as each just shows its
    // own part of the gradient.
    for (int i = 0; i < 5; ++i) frames[ids[i]] = {0, 0, at[i][0], at[i][1], sizes[i][0], sizes[i][1], 0, nullptr};
    SetSpriteTablesForTest(frames, 56, nullptr, 0, nullptr, 0);
    SetSpriteResourceReaderForTest([](int index, uint32_t, uint32_t) {
        if (index != 0) return std::vector<uint8_t>{};
        // A gradient over the first 64 columns, flat beyond them, wide enough for every
        // frame (the 48-texel square at x = 48 runs past column 63).
        std::vector<uint8_t> rgba(128 * 64 * 4);
        for (size_t p = 0; p < 128 * 64; ++p) {
            // Holding x at 63 keeps x * 4 at 252 or less; column 64 would give 256, which wraps to
            // 0 in a byte.
            const uint32_t x = std::min<uint32_t>(p % 128, 63), y = static_cast<uint32_t>(p / 128);
            rgba[p * 4 + 0] = static_cast<uint8_t>(x * 4);
            rgba[p * 4 + 1] = static_cast<uint8_t>(y * 4);
            rgba[p * 4 + 2] = 160;
            rgba[p * 4 + 3] = 255;
        }
        return EncodeTestPng(128, 64, PNG_COLOR_TYPE_RGBA, rgba);
    });

    struct SLabelSpec {
        const char* text;
        uint32_t font;
        int align;
        float x, y, w, h;
        int effect;
        bool wrap;
    };
    // Together these cover colour codes, icons, alignments, effects 0 to 4 and wrapping. A doubled
    // backslash reaches the label as a code for it to parse, while the \n in the "Middle" text is
    // a real line break.
    const SLabelSpec specs[] = {
        {"Plain \\c1red \\c2gold \\c3cyan \\c4green \\c5blue \\c9back", 11, kAlignNone, 4, 4, 470, 24, 0, false},
        {"\\c6grey \\c7dark \\c8white \\c0black", 11, kAlignNone, 4, 26, 470, 24, 0, false},
        {"Icons \\F\\a\\d\\m\\n gap\\fgap\\sgap\\gend", 12, kAlignNone, 4, 52, 470, 52, 0, false},
        {"Centre", 8, kAlignCenter, 4, 110, 230, 40, 1, false},
        {"Right", 8, kAlignRight, 240, 110, 236, 40, 3, false},
        {"Middle\nTwo lines", 10, kAlignCenterMiddle, 4, 156, 230, 80, 4, false},
        {"Bottom", 13, kAlignCenter | kAlignBottom, 240, 156, 236, 80, 2, false},
        {"A longer text that wraps at the width of its label", 11, kAlignNone, 4, 240, 230, 76, 0, true},
        {"Big", 0, kAlignRight | kAlignBottom, 240, 240, 236, 76, 1, false},
    };
    std::vector<std::unique_ptr<CUITextLabel>> labels;
    for (const SLabelSpec& s : specs) {
        auto label = std::make_unique<CUITextLabel>();
        label->SetFont(s.font);
        label->SetPosition(s.x, s.y);
        label->SetSize(s.w, s.h);
        label->SetAlignment(s.align);
        label->SetColor(255, 250, 235, 255);
        label->SetEffectColor(0.2f, 0.1f, 0.0f, 1.0f);
        label->SetEffect(s.effect, 2, 2);
        // Wrapping needs the font and the width, so both are set before the text.
        if (s.wrap)
            label->SetTextWrapped(s.text);
        else
            label->SetText(s.text);
        labels.push_back(std::move(label));
    }
    BeginDrawFrame();
    ApplyMatrices();
    SetBlendMode(1);
    SetBlendEnabled(1);
    SetDepthMode(2);
    // With red in the low byte, this background is opaque (32, 48, 64).
    FillRect(0xFF403020u, 0, 0, kSceneWidth, kSceneHeight);
    for (auto& label : labels) label->Draw(0, 0);
    EndDrawFrame();
    const std::vector<uint8_t> image = Composite(LastFrame());

    const std::string reference = std::string(LUMBREVALE_TEST_DATA_DIR) + "/text/label_scene.png";
    // A run that writes the reference goes on to read it back and compare, so it also checks the
    // PNG round trip.
    if (std::getenv("LUMBREVALE_BLESS")) {
        ASSERT_TRUE(WriteRgbaPngFile(reference, kSceneWidth, kSceneHeight, image));
    }
    std::vector<uint8_t> expected;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(ReadRgbaPngFile(reference, &expected, &w, &h)) << "run with LUMBREVALE_BLESS=1 to write " << reference;
    ASSERT_EQ(kSceneWidth, w);
    ASSERT_EQ(kSceneHeight, h);
    size_t off = 0;
    for (size_t p = 0; p < image.size() / 4; ++p) {
        bool differs = false;
        // A channel may be off by 2, and a pixel counts once however many of its channels differ.
        for (int c = 0; c < 4; ++c) differs |= std::abs(int(image[p * 4 + c]) - int(expected[p * 4 + c])) > 2;
        off += differs;
    }
    const std::string actual = ::testing::TempDir() + "label_scene_actual.png";
    // One pixel in a thousand may differ. Of 153600 pixels, 153 pass (153000) and 154 fail
    // (154000). The picture is written before the check so that the failure message names a file
    // that exists.
    if (off * 1000 > image.size() / 4) WriteRgbaPngFile(actual, kSceneWidth, kSceneHeight, image);
    EXPECT_LE(off * 1000, image.size() / 4) << off << " pixels differ; this run's picture: " << actual;
}

}  // namespace
