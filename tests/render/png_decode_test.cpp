/*
 * Feeds DecodePng small PNGs that EncodeTestPng builds in memory and compares the success flag,
 * the size and the RGBA bytes that come back. Decode wraps the call and frees the buffer, so the
 * tests work on plain values. Later tests cut, corrupt or oversize the input and expect a refusal,
 * and the last one goes through CreateTextureFromPng on the recording GPU device.
 */
#include "render/png_decode.h"

#include <gtest/gtest.h>
#include <png.h>

#include <memory>

#include "render/render_fixture.h"
#include "render/texture.h"
#include "support/png_writer.h"

namespace {

struct SDecoded {
    bool ok = false;
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// On success DecodePng hands over a new[] array of width * height * 4 bytes, which is copied out
// before it is freed. pixels starts as null, so delete[] does nothing when no array was set.
SDecoded Decode(const std::vector<uint8_t>& png) {
    SDecoded out;
    uint8_t* pixels = nullptr;
    out.ok = DecodePng(png.data(), png.size(), &pixels, &out.width, &out.height);
    if (out.ok) out.rgba.assign(pixels, pixels + size_t{out.width} * out.height * 4);
    delete[] pixels;
    return out;
}

TEST(PngDecode, EveryColourTypeBecomesRgba8) {
    struct Case {
        const char* name;
        std::vector<uint8_t> png;
        std::vector<uint8_t> expected;  // 2 x 1 pixels
    };
    // Bits 1 and 0 of 0x80 give a white, then a black pixel. Palette index 1 picks 40, 50, 60 and
    // stays opaque, because the transparency list {77} covers entry 0 alone. The 16-bit samples
    // keep their high byte: 1, 2 becomes 1.
    const Case cases[] = {
        {"rgba", EncodeTestPng(2, 1, PNG_COLOR_TYPE_RGBA, {1, 2, 3, 4, 5, 6, 7, 8}), {1, 2, 3, 4, 5, 6, 7, 8}},
        {"rgb", EncodeTestPng(2, 1, PNG_COLOR_TYPE_RGB, {1, 2, 3, 4, 5, 6}), {1, 2, 3, 255, 4, 5, 6, 255}},
        {"grey", EncodeTestPng(2, 1, PNG_COLOR_TYPE_GRAY, {9, 200}), {9, 9, 9, 255, 200, 200, 200, 255}},
        {"grey 1-bit", EncodeTestPng(2, 1, PNG_COLOR_TYPE_GRAY, {0x80}, {}, {}, 1), {255, 255, 255, 255, 0, 0, 0, 255}},
        {"grey alpha", EncodeTestPng(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, {9, 10, 11, 12}), {9, 9, 9, 10, 11, 11, 11, 12}},
        {"palette with transparency",
         EncodeTestPng(2, 1, PNG_COLOR_TYPE_PALETTE, {1, 0}, {10, 20, 30, 40, 50, 60}, {77}),
         {40, 50, 60, 255, 10, 20, 30, 77}},
        {"rgb 16-bit",
         EncodeTestPng(2, 1, PNG_COLOR_TYPE_RGB, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {}, 16),
         {1, 3, 5, 255, 7, 9, 11, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.png.empty());
        const SDecoded d = Decode(c.png);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.width, 2u);
        EXPECT_EQ(d.height, 1u);
        EXPECT_EQ(d.rgba, c.expected);
    }
}

TEST(PngDecode, RowsTopToBottom) {
    const SDecoded d = Decode(EncodeTestPng(1, 3, PNG_COLOR_TYPE_GRAY, {10, 20, 30}));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rgba[0], 10);
    // Rows are 1 pixel, or 4 bytes, wide, so the third row starts at byte 8.
    EXPECT_EQ(d.rgba[8], 30);
}

TEST(PngDecode, CutShortOrDamagedFails) {
    std::vector<uint8_t> rows(16 * 16 * 4);
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>(i * 31);
    const std::vector<uint8_t> png = EncodeTestPng(16, 16, PNG_COLOR_TYPE_RGBA, rows);
    ASSERT_TRUE(Decode(png).ok);
    // Each cut copy is an exact-size heap block, so a read past its end shows under the
    // address sanitizer. The image data ends 12 bytes (IEND) before the file does.
    for (size_t cut = 0; cut + 12 < png.size(); cut += (cut < 64 ? 1 : 7)) {
        const std::vector<uint8_t> shortened(png.begin(), png.begin() + static_cast<long>(cut));
        EXPECT_FALSE(Decode(shortened).ok) << "cut at " << cut;
    }
    std::vector<uint8_t> damaged = png;
    damaged[45] ^= 0xFF;  // inside the compressed data: the checksum no longer matches
    EXPECT_FALSE(Decode(damaged).ok);
    EXPECT_FALSE(Decode({'n', 'o', 't', ' ', 'p', 'n', 'g'}).ok);
}

TEST(PngDecode, OversizedHeaderIsRefused) {
    // 100000 x 100000 would ask for 40 GB before reading a single row.
    std::vector<uint8_t> png = EncodeTestPng(1, 1, PNG_COLOR_TYPE_GRAY, {0});
    const uint8_t huge[8] = {0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0};
    // The width starts at byte 16, after 8 signature bytes and the 4-byte length and type of the
    // header chunk. Each half of huge is 0x000186A0, big-endian 100000.
    std::copy(huge, huge + 8, png.begin() + 16);
    EXPECT_FALSE(Decode(png).ok);
}

using PngTextureTest = RecordingGpuTest;

TEST_F(PngTextureTest, TextureFromPngOwnsItsPixels) {
    const std::vector<uint8_t> png = EncodeTestPng(2, 1, PNG_COLOR_TYPE_GRAY, {9, 200});
    STexture* texture = CreateTextureFromPng(png.data(), png.size(), true, true);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->ownsPixels, 1);
    EXPECT_EQ(texture->alphaOnly, 0);
    // The 2-pixel row is padded to 32, and byte 4 is the red of the second texel, where grey 200
    // lands.
    EXPECT_EQ(texture->paddedWidth, 32u);
    EXPECT_EQ(Device().textures.at(texture->gpuTexture).pixels[4], 200);
    DeleteTexture(texture);
    const uint8_t junk[4] = {1, 2, 3, 4};
    EXPECT_EQ(CreateTextureFromPng(junk, sizeof(junk), true, true), nullptr);
}

}  // namespace
