// The bundle's atlases and packed images against the compiled-in frame tables.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/building_defs.h"
#include "render/sprite_tables.h"
#include "world/savable_deco_looks.h"

namespace {

// A file that cannot be opened gives an empty vector rather than a test failure here; the callers
// notice it through their size check or a failed decode.
std::vector<uint8_t> ReadBundleFile(const std::string& name) {
    std::vector<uint8_t> bytes;
    FILE* f = fopen((std::string(LUMBREVALE_BUNDLE_BUILD_DIR) + "/" + name).c_str(), "rb");
    if (!f) return bytes;
    uint8_t buf[65536];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
    return bytes;
}

// Pixels are stored row by row, four bytes to a texel with alpha last and no padding between rows.
// In an image 128 wide, Alpha(3, 2) reads byte (2 * 128 + 3) * 4 + 3 = 1039. Nothing checks the
// range, so a frame must be known to lie inside the image before its texels are read.
struct Rgba {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t Alpha(int x, int y) const { return pixels[(size_t(y) * width + x) * 4 + 3]; }
};

bool DecodePng(const uint8_t* data, size_t length, Rgba& out) {
    png_image image{};
    // libpng's simplified reader wants the struct zeroed and its version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) return false;
    // The format has to be chosen between the two read calls and before PNG_IMAGE_SIZE, which
    // works out the buffer size from it. Whatever the file stores, the texels come out as 8-bit
    // RGBA.
    image.format = PNG_FORMAT_RGBA;
    out.width = image.width;
    out.height = image.height;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which Alpha's arithmetic depends on.
    bool ok = png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr);
    png_image_free(&image);
    return ok;
}

// True when some texel of the frame is not fully transparent: the sprite was drawn.
bool FrameHasInk(const Rgba& image, const SSpriteFrame& f) {
    for (int y = f.y; y < f.y + f.height; ++y)
        for (int x = f.x; x < f.x + f.width; ++x)
            if (image.Alpha(x, y) != 0) return true;
    return false;
}

// The position in this list is the texture index that the atlas frames carry, so the order
// matters.
const char* const kAtlasFiles[kAtlasCount] = {
    "Data/images/ui00.png",    "Data/images/bg_tile.png", "Data/images/buildings00.png",
    "Data/images/char001.png", "Data/images/char002.png", "Data/images/char003.png",
    "Data/images/char004.png", "Data/images/char005.png", "Data/images/char006.png"};

}  // namespace

TEST(BundleImages, QuotedRowsAreKept) {
    struct Case {
        int id, texture, x, y, w, h;
    };
    const Case cases[] = {
        {0, 0, 643, 757, 59, 60},  {108, 0, 1, 535, 90, 142},    {132, 0, 486, 410, 30, 30},
        {16384, 0, 2, 2, 182, 52}, {17071, 340, 2, 2, 218, 174}, {17276, 421, 2, 2, 188, 125},
    };
    for (const Case& c : cases) {
        // The two tables split the id range: ids below kPackedSpriteBase index the atlas table
        // directly, the rest index the packed table after the base is subtracted.
        const SSpriteFrame& f = c.id < kPackedSpriteBase ? gAtlasFrames[c.id] : gPackedFrames[c.id - kPackedSpriteBase];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(f.textureIndex, c.texture);
        EXPECT_EQ(f.x, c.x);
        EXPECT_EQ(f.y, c.y);
        EXPECT_EQ(f.width, c.w);
        EXPECT_EQ(f.height, c.h);
    }
}

TEST(BundleImages, AtlasRowsAreCountedInIdOrderAndDrawn) {
    const int kRows[kAtlasCount] = {137, 1, 18, 73, 59, 64, 63, 65, 55};
    // The id runs on across the atlases instead of restarting: atlas 0 owns ids 0 to 136, atlas 1
    // only 137, atlas 2 138 to 155. The row counts add up to 535, which the last check compares
    // with the table's size.
    int id = 0;
    for (int a = 0; a < kAtlasCount; ++a) {
        SCOPED_TRACE(kAtlasFiles[a]);
        std::vector<uint8_t> bytes = ReadBundleFile(kAtlasFiles[a]);
        Rgba image;
        ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), image));
        for (int k = 0; k < kRows[a]; ++k, ++id) {
            const SSpriteFrame& f = gAtlasFrames[id];
            ASSERT_EQ(f.textureIndex, a) << "sprite " << id;
            ASSERT_GT(f.width, 0);
            // These bounds are asserted, not just expected, because FrameHasInk below reads the
            // texels unchecked.
            ASSERT_LE(f.x + f.width, image.width) << "sprite " << id;
            ASSERT_LE(f.y + f.height, image.height) << "sprite " << id;
            EXPECT_TRUE(FrameHasInk(image, f)) << "sprite " << id;
            EXPECT_EQ(f.reserved0, 0);
            EXPECT_EQ(f.reserved1, 0u);
        }
    }
    EXPECT_EQ(id, kAtlasFrameCount);
}

TEST(BundleImages, PackedImagesLieBackToBackAndHoldTheirRows) {
    std::vector<uint8_t> file = ReadBundleFile("Data/images/image.mp3");
    ASSERT_EQ(file.size(), 4608260u);
    // Sum of the lengths so far, which must equal the next entry's offset; a gap or an overlap
    // between two images therefore fails at the entry where it starts.
    uint32_t expected = 0;
    std::vector<Rgba> images(kPackedImageCount);
    for (int i = 0; i < kPackedImageCount; ++i) {
        const SPackedImageEntry& e = kPackedImageEntries[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(e.offset, expected);
        // Added in 64 bits so that a huge offset or length cannot wrap round and pass.
        ASSERT_LE(uint64_t(e.offset) + e.length, file.size());
        expected += e.length;
        ASSERT_TRUE(DecodePng(file.data() + e.offset, e.length, images[i]));
        EXPECT_EQ(images[i].width, e.textureWidth);
        EXPECT_EQ(images[i].height, e.textureHeight);
        for (int side : {int(e.textureWidth), int(e.textureHeight)})
            EXPECT_TRUE(side == 128 || side == 256 || side == 512) << side;
    }
    // The entries end exactly where the file does, so no bytes trail the last image.
    EXPECT_EQ(expected, 4608260u);

    std::vector<int> rowsPerImage(kPackedImageCount, 0);
    for (int r = 0; r < kPackedFrameCount; ++r) {
        const SSpriteFrame& f = gPackedFrames[r];
        ASSERT_LT(f.textureIndex, kPackedImageCount) << "sprite " << kPackedSpriteBase + r;
        const Rgba& image = images[f.textureIndex];
        ASSERT_LE(f.x + f.width, image.width);
        ASSERT_LE(f.y + f.height, image.height);
        EXPECT_TRUE(FrameHasInk(image, f)) << "sprite " << kPackedSpriteBase + r;
        ++rowsPerImage[f.textureIndex];
    }
    // An image that no frame refers to would be dead weight in the bundle.
    for (int i = 0; i < kPackedImageCount; ++i) EXPECT_GT(rowsPerImage[i], 0) << "packed image " << i;
}

// A decoration's icon is also its picture on the map, drawn with its top left at the look's
// offset from the cell's bottom corner: the frame must be as wide as twice the offset and
// as tall as it, and the picture must reach down to the ground around the cell's centre.
TEST(BundleImages, DecorationPicturesStandOnTheirCell) {
    std::vector<uint8_t> file = ReadBundleFile("Data/images/image.mp3");
    ASSERT_EQ(file.size(), 4608260u);
    int checked = 0;
    for (uint32_t type = 0; type < kBuildingTypeCount; ++type) {
        const SBuildingDef* def = GetBuildingDef(type);
        const SSavableDecoLook look = GetSavableDecoLook(int32_t(type));
        // Only placeable types without a facility and with a look of their own are compared; a
        // look whose dx equals the default counts as having none.
        if (def->facility != 0 || def->placeable == 0 || look.dx == kDefaultSavableDecoLook.dx) continue;
        SCOPED_TRACE(type);
        const SSpriteFrame& f = gPackedFrames[GetBuildingIconId(type) - kPackedSpriteBase];
        // The offsets are negative, and the picture is capped at 300 by 250: a dx of -40 asks for
        // a width of 80, a dx of -200 for 300 instead of 400.
        EXPECT_EQ(f.width, std::min(-2 * look.dx, 300));
        EXPECT_EQ(f.height, std::min(-look.dy, 250));
        const SPackedImageEntry& e = kPackedImageEntries[f.textureIndex];
        Rgba image;
        ASSERT_TRUE(DecodePng(file.data() + e.offset, e.length, image));
        // Narrows the frame to the middle half of its width and its lowest 50 rows. A frame at 2,
        // 2 of 188 x 125 becomes x 49 to 142, y 77 to 126.
        SSpriteFrame ground = f;
        ground.x = f.x + f.width / 4;
        ground.width = f.width / 2;
        ground.y = f.y + f.height - 50;
        ground.height = 50;
        EXPECT_TRUE(FrameHasInk(image, ground));
        ++checked;
    }
    // Guards against the filter above skipping every type, which would let the test pass without
    // looking at a picture.
    EXPECT_GT(checked, 0);
}

// The reception's desk pictures: a serving desk must look different from an idle one, or
// the player cannot tell that guests are being checked in and out.
TEST(BundleImages, ServingDeskDiffersFromIdleDesk) {
    std::vector<uint8_t> file = ReadBundleFile("Data/images/image.mp3");
    ASSERT_EQ(file.size(), 4608260u);
    // A failed assertion in here leaves only the lambda, not the test; the output then stays empty
    // and the count at the end fails as well.
    auto frameTexels = [&](int id, std::vector<uint8_t>& out) {
        const SSpriteFrame& f = gPackedFrames[id - kPackedSpriteBase];
        const SPackedImageEntry& e = kPackedImageEntries[f.textureIndex];
        Rgba image;
        ASSERT_TRUE(DecodePng(file.data() + e.offset, e.length, image));
        ASSERT_TRUE(FrameHasInk(image, f));
        // The frame is a window in a wider image, so its texels are copied one row at a time.
        for (int y = f.y; y < f.y + f.height; ++y)
            out.insert(out.end(), &image.pixels[(size_t(y) * image.width + f.x) * 4],
                       &image.pixels[(size_t(y) * image.width + f.x + f.width) * 4]);
    };
    std::vector<uint8_t> idle, serving;
    frameTexels(16699, idle);
    frameTexels(16702, serving);
    ASSERT_EQ(idle.size(), serving.size());
    size_t differing = 0;
    // Steps by whole texels, so one that differs in several channels counts once.
    for (size_t i = 0; i < idle.size(); i += 4)
        if (std::memcmp(&idle[i], &serving[i], 4) != 0) ++differing;
    // Both lamps lit and the sheets on the counter: well over a few stray texels.
    EXPECT_GT(differing, 500u);
}
