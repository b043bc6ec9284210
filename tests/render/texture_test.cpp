/*
 * Exercises the texture functions against a recording GPU device, so the bytes that reached the
 * GPU can be compared with the CPU copy in the texture record. A texture's gpuTexture handle is
 * the key into the device's map of recorded textures, and deleting the texture must remove that
 * entry. The tests cover padding, alpha, block ownership, failed creation and partial updates.
 */
#include "render/texture.h"

#include <gtest/gtest.h>

#include "render/render_fixture.h"

namespace {

using TextureTest = RecordingGpuTest;

// Each side grows to a power of two of at least 32: 1 becomes 32, 33 becomes 64 and 100 becomes
// 128. The 3000 case shows that a side this large keeps its size, while its height of 10 still
// grows to 32.
TEST_F(TextureTest, PaddingToPowersOfTwo) {
    struct Case {
        uint32_t width, height, paddedWidth, paddedHeight;
    };
    const Case cases[] = {
        {100, 30, 128, 32}, {2048, 2048, 2048, 2048}, {3000, 10, 3000, 32}, {64, 64, 64, 64}, {1, 33, 32, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        auto* pixels = new uint8_t[size_t{c.width} * c.height * 4];
        std::fill(pixels, pixels + size_t{c.width} * c.height * 4, 0xAB);
        // The last argument turns premultiplying off. With alpha 0xAB it would otherwise darken
        // the colour bytes, and the comparison with 0xAB below would fail.
        STexture* texture = CreateTexture(pixels, c.width, c.height, false, true, true);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->paddedWidth, c.paddedWidth);
        EXPECT_EQ(texture->paddedHeight, c.paddedHeight);
        EXPECT_EQ(texture->unpaddedWidth, c.width);
        EXPECT_FLOAT_EQ(texture->inversePaddedWidth, 1.0f / c.paddedWidth);
        EXPECT_FLOAT_EQ(texture->inversePaddedHeight, 1.0f / c.paddedHeight);
        EXPECT_EQ(texture->loaded, 1);
        const bool padded = c.width != c.paddedWidth || c.height != c.paddedHeight;
        EXPECT_EQ(texture->pixels == pixels, !padded) << "an unpadded image is used without a copy";
        const SRecordedTexture& gpu = Device().textures.at(texture->gpuTexture);
        EXPECT_EQ(gpu.format, EGpuPixelFormat::kRgba8Unorm);
        ASSERT_EQ(gpu.width, c.paddedWidth);
        ASSERT_EQ(gpu.height, c.paddedHeight);
        // The image sits top left; every extra texel is transparent zero.
        for (uint32_t y = 0; y < c.paddedHeight; ++y) {
            for (uint32_t x = 0; x < c.paddedWidth; ++x) {
                const uint8_t expected = (x < c.width && y < c.height) ? 0xAB : 0;
                // Rows are as long as the padded width: in the 100 x 30 case row 1 starts at byte
                // 128 * 4 = 512, not at 400.
                const size_t at = (size_t{y} * c.paddedWidth + x) * 4;
                ASSERT_EQ(gpu.pixels[at + 3], expected) << x << "," << y;
                ASSERT_EQ(texture->pixels[at], expected);
            }
        }
        DeleteTexture(texture);
    }
    EXPECT_TRUE(Device().textures.empty());
}

TEST_F(TextureTest, PremultiplyOnlyWhenAsked) {
    uint8_t pixel[4] = {200, 100, 50, 128};
    // Colour is scaled by alpha / 255 and alpha stays: 200 * 128 / 255 is 100.4, stored as 100.
    PremultiplyAlpha(1, 1, pixel);
    EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), (std::vector<uint8_t>{100, 50, 25, 128}));

    for (bool noPremultiply : {false, true}) {
        // A 32 x 32 image needs no padding, so the flag is the one difference between the two
        // passes.
        auto* block = new uint8_t[32 * 32 * 4];
        const uint8_t straight[4] = {200, 100, 50, 128};
        for (int i = 0; i < 32 * 32; ++i) std::copy(straight, straight + 4, block + i * 4);
        STexture* texture = CreateTexture(block, 32, 32, false, true, noPremultiply);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(Device().textures.at(texture->gpuTexture).pixels[0], noPremultiply ? 200 : 100);
        DeleteTexture(texture);
    }
}

TEST_F(TextureTest, NoGpuTextureMeansNoRecord) {
    Device().failTextures = true;
    EXPECT_EQ(CreateTexture(new uint8_t[16](), 2, 2, true, true, true), nullptr);
    SetGpuDevice(nullptr);
    EXPECT_EQ(CreateBlankAlphaTexture(64, 64), nullptr);
}

TEST_F(TextureTest, CallerBlockIsNotTakenOver) {
    std::vector<uint8_t> block(100 * 30 * 4, 7);
    STexture* texture = CreateTexture(block.data(), 100, 30, false, false, true);
    ASSERT_NE(texture, nullptr);
    // An image of this size is padded when the texture owns its block, but here the record must
    // keep pointing at the caller's memory. The vector must therefore outlive the texture.
    EXPECT_EQ(texture->pixels, block.data());
    EXPECT_EQ(Device().textures.at(texture->gpuTexture).pixels[0], 7);
    DeleteTexture(texture);  // must not free the caller's block
}

TEST_F(TextureTest, RegionUpdateOfAlphaTexture) {
    STexture* texture = CreateBlankAlphaTexture(64, 32);
    ASSERT_NE(texture, nullptr);
    const uint8_t cell[6] = {1, 2, 3, 4, 5, 6};  // 3 x 2
    EXPECT_EQ(UpdateTextureRegion(texture, 10, 20, cell, 3, 2), 1);
    const SRecordedTexture& gpu = Device().textures.at(texture->gpuTexture);
    EXPECT_EQ(gpu.format, EGpuPixelFormat::kA8Unorm);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // One byte per texel and 64 to a row, so the cell's first byte lands at 20 * 64 + 10 =
            // 1290.
            EXPECT_EQ(gpu.pixels[(20 + row) * 64 + 10 + col], cell[row * 3 + col]);
            EXPECT_EQ(texture->pixels[(20 + row) * 64 + 10 + col], cell[row * 3 + col]);
        }
    }
    // A region reaching past the texture changes nothing rather than writing past it.
    const std::vector<uint8_t> wide(8 * 4, 9);
    // The region would end at column 68 and row 34 of a 64 x 32 texture. Texel (63, 31) lies
    // inside both, so it would hold 9 if the region were clipped instead of dropped whole.
    UpdateTextureRegion(texture, 60, 30, wide.data(), 8, 4);
    EXPECT_EQ(texture->pixels[31 * 64 + 63], 0);
    EXPECT_EQ(gpu.pixels[31 * 64 + 63], 0);
    DeleteTexture(texture);
}

}  // namespace
