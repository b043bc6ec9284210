#include "render/sprite_textures.h"

#include <gtest/gtest.h>
#include <png.h>

#include <map>

#include "engine/clock.h"
#include "render/render_fixture.h"
#include "render/sprite_pages.h"
#include "render/sprite_tables.h"
#include "render/texture.h"
#include "support/png_writer.h"

namespace {

// A small frame table over fake resources: each atlas and the packed file are PNGs made
// here, and every read is counted.
class SpriteTexturesTest : public RecordingGpuTest {
protected:
    void SetUp() override {
        RecordingGpuTest::SetUp();
        mAtlas[0] = {0, 0, 3, 4, 30, 30, 0, nullptr};  // sprite 0: atlas 0
        mAtlas[1] = {0, 4, 0, 0, 10, 10, 0, nullptr};  // sprite 1: atlas 4
        mAtlas[2] = {0, 9, 0, 0, 10, 10, 0, nullptr};  // sprite 2: no such atlas
        mAtlas[3] = {0, 5, 0, 0, 10, 10, 0, nullptr};  // sprite 3: atlas 5, not in the bundle
        const std::vector<uint8_t> image = Png(40, 40);
        const std::vector<uint8_t> second = Png(100, 30);
        mPackedFile = image;
        mPackedFile.insert(mPackedFile.end(), second.begin(), second.end());
        mEntries[0] = {0, static_cast<uint32_t>(image.size()), 64, 64};
        mEntries[1] = {static_cast<uint32_t>(image.size()), static_cast<uint32_t>(second.size()), 128, 32};
        mPacked[0] = {0, 1, 2, 2, 90, 20, 0, nullptr};
        mPacked[1] = {0, 0, 0, 0, 40, 40, 0, nullptr};
        mPacked[2] = {0, 500, 0, 0, 1, 1, 0, nullptr};  // packed index out of range
        SetSpriteTablesForTest(mAtlas, 4, mPacked, 3, mEntries, 2);
        mResources[0] = Png(64, 64);
        mResources[4] = Png(32, 32);
        SetSpriteResourceReaderForTest([this](int index, uint32_t offset, uint32_t length) {
            ++mReads[index];
            if (index == 10) {
                if (size_t{offset} + length > mPackedFile.size()) return std::vector<uint8_t>{};
                return std::vector<uint8_t>(mPackedFile.begin() + offset, mPackedFile.begin() + offset + length);
            }
            auto it = mResources.find(index);
            return it == mResources.end() ? std::vector<uint8_t>{} : it->second;
        });
        ResetSpriteTextures();
    }
    static std::vector<uint8_t> Png(uint32_t w, uint32_t h) {
        return EncodeTestPng(w, h, PNG_COLOR_TYPE_RGBA, std::vector<uint8_t>(size_t{w} * h * 4, 200));
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) UpdateSpriteTextures(1.0f / 60);
    }

    SSpriteFrame mAtlas[4] = {};
    SSpriteFrame mPacked[3] = {};
    SPackedImageEntry mEntries[2] = {};
    std::vector<uint8_t> mPackedFile;
    std::map<int, std::vector<uint8_t>> mResources;
    std::map<int, int> mReads;
};

TEST_F(SpriteTexturesTest, LookupLoadsOnceOntoOneSharedPage) {
    SSpriteFrame* frame = GetSpriteFrame(0);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->texture, nullptr);
    EXPECT_EQ(frame->texture, GetAtlasTexture(0));
    EXPECT_NE(frame->texture->gpuTexture, kInvalidGpuTexture);
    EXPECT_EQ(GetSpriteFrame(0)->texture, frame->texture);
    EXPECT_EQ(mReads[0], 1);
    // The row itself is kept; the lookup gives where the sprite lies on its page.
    EXPECT_EQ(mAtlas[0].x, 3);
    EXPECT_EQ(frame->width, 30);
    EXPECT_EQ(frame->height, 30);

    SSpriteFrame* packed = GetSpriteFrame(kPackedSpriteBase);  // packed image 1, read by range
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->width, 90);
    // Every image shares the one page, so sprites of different images share a draw call.
    EXPECT_EQ(packed->texture, frame->texture);
    EXPECT_EQ(GetPackedSpriteFrame(kPackedSpriteBase + 1)->texture, frame->texture);
    EXPECT_EQ(mReads[10], 2);
    EXPECT_EQ(Device().textures.size(), 1u);
    // The two images lie apart.
    EXPECT_TRUE(packed->x - 2 != frame->x - 3 || packed->y - 2 != frame->y - 4);
}

// The page holds each image's pixels at the lookup's place, and around it what sampling
// saw past the edges when the image had its own padded, edge-clamped texture.
TEST_F(SpriteTexturesTest, ImagesLieOnThePageWithTheirEdgesRepeated) {
    std::vector<uint8_t> pixels(size_t{40} * 30 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + 1);
    mResources[0] = EncodeTestPng(40, 30, PNG_COLOR_TYPE_RGBA, pixels);  // pads to 64 x 32
    mResources[4] = EncodeTestPng(32, 32, PNG_COLOR_TYPE_RGBA, std::vector<uint8_t>(32 * 32 * 4, 90));
    const SSpriteFrame* a = GetSpriteFrame(0);
    const SSpriteFrame* b = GetSpriteFrame(1);
    ASSERT_TRUE(a && a->texture && b && b->texture);
    const SRecordedTexture& page = Device().textures.at(a->texture->gpuTexture);
    const auto texel = [&](int x, int y) {
        const uint8_t* p = page.pixels.data() + (size_t(y) * page.width + size_t(x)) * 4;
        return std::vector<uint8_t>(p, p + 4);
    };
    const auto source = [&](int x, int y) {
        const uint8_t* p = pixels.data() + (size_t(y) * 40 + size_t(x)) * 4;
        return std::vector<uint8_t>(p, p + 4);
    };
    const int ax = a->x - 3, ay = a->y - 4;  // the image's top-left texel on the page
    EXPECT_EQ(texel(ax + 5, ay + 7), source(5, 7));
    EXPECT_EQ(texel(ax - 1, ay + 7), source(0, 7));  // left: the edge repeats
    EXPECT_EQ(texel(ax + 5, ay - 1), source(5, 0));  // top: the edge repeats
    // Only the part the frames use (33 columns) is copied, with the image's next texels
    // beside it; below the image its texture was padded with clear texels.
    EXPECT_EQ(texel(ax + 33, ay + 7), source(33, 7));
    EXPECT_EQ(texel(ax + 5, ay + 30), std::vector<uint8_t>(4, 0));
    // Around the used part of an image that filled its texture, its own texels.
    EXPECT_EQ(texel(b->x + 10, b->y + 10), std::vector<uint8_t>(4, 90));
    EXPECT_EQ(texel(b->x - 1, b->y - 1), std::vector<uint8_t>(4, 90));
}

TEST_F(SpriteTexturesTest, IdsOutsideBothTablesHaveNoFrame) {
    for (int id :
         {-1, -100000, 2, 4, 534, 535, 600, 0x3FFF, kPackedSpriteBase + 2, kPackedSpriteBase + 3, 17277, 0x7FFFFFFF})
        EXPECT_EQ(GetSpriteFrame(id), nullptr) << id;
    // The same bounds hold for the game's own tables.
    SetSpriteTablesForTest(nullptr, 0, nullptr, 0, nullptr, 0);
    SetSpriteResourceReaderForTest([](int, uint32_t, uint32_t) { return std::vector<uint8_t>{}; });
    for (int id : {-1, 535, 600, 0x3FFF, 17277}) EXPECT_EQ(GetSpriteFrame(id), nullptr) << id;
    EXPECT_NE(GetSpriteFrame(534), nullptr);
    EXPECT_NE(GetSpriteFrame(17276), nullptr);
    EXPECT_EQ(GetPackedSpriteFrame(100), nullptr);
}

TEST_F(SpriteTexturesTest, UnusedPagesAreFreedAfterTwoSeconds) {
    ASSERT_NE(GetSpriteFrame(1)->texture, nullptr);                  // atlas 4
    ASSERT_NE(GetSpriteFrame(kPackedSpriteBase)->texture, nullptr);  // packed image 1
    ASSERT_EQ(Device().textures.size(), 1u);
    RunFrames(110);  // 1.83 s
    EXPECT_NE(GetAtlasTexture(4), nullptr);
    GetSpriteFrame(kPackedSpriteBase);  // one image still in use keeps the page
    RunFrames(12);
    EXPECT_NE(GetAtlasTexture(4), nullptr);
    RunFrames(122);  // past 2 s without either
    EXPECT_EQ(GetAtlasTexture(4), nullptr);
    EXPECT_EQ(GetPackedImageTexture(1), nullptr);
    EXPECT_TRUE(Device().textures.empty());

    ASSERT_NE(GetSpriteFrame(1)->texture, nullptr);  // drawn again: reloaded
    EXPECT_EQ(mReads[4], 2);
    // Drawn every frame, it stays.
    for (int i = 0; i < 300; ++i) {
        GetSpriteFrame(1);
        RunFrames(1);
    }
    EXPECT_NE(GetAtlasTexture(4), nullptr);
    EXPECT_EQ(mReads[4], 2);
}

TEST_F(SpriteTexturesTest, APinnedImageKeepsItsPage) {
    ASSERT_NE(GetSpriteFrame(0)->texture, nullptr);  // atlas 0: pinned
    ASSERT_NE(GetSpriteFrame(1)->texture, nullptr);  // atlas 4, on the same page
    RunFrames(300);
    EXPECT_NE(GetAtlasTexture(0), nullptr);
    EXPECT_NE(GetAtlasTexture(4), nullptr);
    EXPECT_EQ(mReads[4], 1);
}

// A missing or damaged image is read again at most once a second however often its
// sprites are drawn, and reported once.
TEST_F(SpriteTexturesTest, FailedImageIsRetriedOnceASecondAndReportedOnce) {
    UseFakeClock(5'000'000);
    mResources[5] = Png(16, 16);
    mResources[5].resize(mResources[5].size() / 2);  // a truncated atlas
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 500; ++i) EXPECT_EQ(GetSpriteFrame(3)->texture, nullptr);
    EXPECT_EQ(mReads[5], 1);
    AdvanceFakeClock(999);
    GetSpriteFrame(3);
    EXPECT_EQ(mReads[5], 1);
    AdvanceFakeClock(1);
    for (int i = 0; i < 500; ++i) GetSpriteFrame(3);
    EXPECT_EQ(mReads[5], 2);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("libpng"), std::string::npos) << log;
    EXPECT_NE(log.find("image 5 "), std::string::npos) << log;
    EXPECT_EQ(log.find("image 5 "), log.rfind("image 5 ")) << log;

    mResources[5] = Png(16, 16);  // mended: loads on the next try
    AdvanceFakeClock(1000);
    EXPECT_NE(GetSpriteFrame(3)->texture, nullptr);
    EXPECT_EQ(mReads[5], 3);
    UseWallClock();
}

TEST_F(SpriteTexturesTest, ResetAndFreeDeleteLoadedTextures) {
    GetSpriteFrame(0);
    GetSpriteFrame(1);
    GetSpriteFrame(kPackedSpriteBase + 1);
    ASSERT_EQ(Device().textures.size(), 1u);
    EXPECT_EQ(ResetSpriteTextures(), 1);  // a re-init must not leak atlas 0
    EXPECT_TRUE(Device().textures.empty());
    EXPECT_EQ(GetAtlasTexture(0), nullptr);

    GetSpriteFrame(kPackedSpriteBase + 1);  // packed image 0: pinned
    RunFrames(300);
    EXPECT_EQ(Device().textures.size(), 1u);
    FreeSpriteTextures();
    EXPECT_TRUE(Device().textures.empty());
    EXPECT_EQ(GetPackedImageTexture(0), nullptr);
}

}  // namespace

namespace {

// The game's own tables over the bundle the asset tools built, through the resource cache.
using GameSpriteTest = RecordingGpuTest;

TEST_F(GameSpriteTest, FixedRowsLoadFromTheBundle) {
    ResetSpriteTextures();
    struct Case {
        int id;
        uint16_t x, y, width, height;
    };
    const Case cases[] = {
        {0, 643, 757, 59, 60},  {108, 1, 535, 90, 142},  {132, 486, 410, 30, 30},
        {16384, 2, 2, 182, 52}, {17071, 2, 2, 218, 174}, {17276, 2, 2, 188, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SSpriteFrame& row =
            c.id >= kPackedSpriteBase ? gPackedFrames[c.id - kPackedSpriteBase] : gAtlasFrames[c.id];
        EXPECT_EQ(row.x, c.x);
        EXPECT_EQ(row.y, c.y);
        EXPECT_EQ(row.width, c.width);
        EXPECT_EQ(row.height, c.height);
        const SSpriteFrame* frame = GetSpriteFrame(c.id);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->width, c.width);
        EXPECT_EQ(frame->height, c.height);
        ASSERT_NE(frame->texture, nullptr) << "the image did not load";
        EXPECT_LE(uint32_t{frame->x} + c.width, kSpritePageSize);
        EXPECT_LE(uint32_t{frame->y} + c.height, kSpritePageSize);
    }
    FreeSpriteTextures();
}

}  // namespace
