#include "render/sprite_pages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gpu.h"
#include "render/texture.h"

namespace {

constexpr uint32_t kBorder = 2;  // texels around each image; bilinear sampling reads at most one

// Images are laid out on shelves: rows of images of similar height, filled left to right.
struct SShelf {
    uint32_t y = 0, height = 0, used = 0;
};

struct SPage {
    STexture* texture = nullptr;
    std::vector<SShelf> shelves;
    uint32_t top = 0;  // first row below the last shelf
};

SPage gPages[kMaxSpritePages];

STexture* MakePageTexture() {
    IGpuDevice* device = GetGpuDevice();
    if (!device) return nullptr;
    const std::vector<uint8_t> clear(size_t{kSpritePageSize} * kSpritePageSize * 4, 0);
    const GpuTextureHandle handle = device->NewTexture(EGpuPixelFormat::kRgba8Unorm, kSpritePageSize, kSpritePageSize,
                                                       clear.data(), kSpritePageSize * 4);
    if (handle == kInvalidGpuTexture) return nullptr;
    auto* texture = new STexture;
    texture->width = texture->height = static_cast<uint16_t>(kSpritePageSize);
    texture->gpuTexture = handle;
    texture->paddedWidth = texture->paddedHeight = kSpritePageSize;
    texture->unpaddedWidth = texture->unpaddedHeight = kSpritePageSize;
    texture->inversePaddedWidth = texture->inversePaddedHeight = 1.0f / static_cast<float>(kSpritePageSize);
    texture->noPremultiply = 1;
    texture->loaded = 1;
    return texture;
}

// Finds room for a w x h block (border included) on the page.
bool FindRoom(SPage* page, uint32_t w, uint32_t h, uint32_t* x, uint32_t* y) {
    SShelf* best = nullptr;
    for (SShelf& shelf : page->shelves) {
        // A shelf much taller than the block would waste most of its height.
        if (shelf.height < h || shelf.height > h + h / 2 || shelf.used + w > kSpritePageSize) continue;
        if (best == nullptr || shelf.height < best->height) best = &shelf;
    }
    if (best == nullptr) {
        if (page->top + h > kSpritePageSize || w > kSpritePageSize) return false;
        page->shelves.push_back({page->top, h, 0});
        page->top += h;
        best = &page->shelves.back();
    }
    *x = best->used;
    *y = best->y;
    best->used += w;
    return true;
}

// The block to upload: the image's top-left cropWidth x cropHeight texels and a border
// around them, each texel what sampling read there when the image had a texture of its own
// (the image in the corner of a power-of-two texture, clear elsewhere, clamped at the
// texture's edges).
std::vector<uint8_t> BorderedImage(const uint8_t* rgba, uint32_t width, uint32_t height, uint32_t cropWidth,
                                   uint32_t cropHeight) {
    const uint32_t w = cropWidth + 2 * kBorder, h = cropHeight + 2 * kBorder;
    const int32_t lastX = static_cast<int32_t>(PaddedTextureSize(width)) - 1;
    const int32_t lastY = static_cast<int32_t>(PaddedTextureSize(height)) - 1;
    std::vector<uint8_t> block(size_t{w} * h * 4, 0);
    for (uint32_t by = 0; by < h; ++by) {
        const int32_t sy = std::clamp(static_cast<int32_t>(by) - static_cast<int32_t>(kBorder), 0, lastY);
        if (sy >= static_cast<int32_t>(height)) continue;
        const uint8_t* source = rgba + size_t(sy) * width * 4;
        uint8_t* row = block.data() + size_t{by} * w * 4;
        for (uint32_t bx = 0; bx < w; ++bx) {
            const int32_t sx = std::clamp(static_cast<int32_t>(bx) - static_cast<int32_t>(kBorder), 0, lastX);
            if (sx < static_cast<int32_t>(width)) std::memcpy(row + size_t{bx} * 4, source + size_t(sx) * 4, 4);
        }
    }
    return block;
}

}  // namespace

bool PlaceSpriteImage(const uint8_t* rgba, uint32_t width, uint32_t height, uint32_t usedWidth, uint32_t usedHeight,
                      SSpritePlace* place) {
    IGpuDevice* device = GetGpuDevice();
    if (!device || !rgba || width == 0 || height == 0) return false;
    // Only the part the sprites use goes onto the page; images are stored with room to spare.
    const uint32_t cropWidth = std::clamp<uint32_t>(usedWidth, 1, width);
    const uint32_t cropHeight = std::clamp<uint32_t>(usedHeight, 1, height);
    const uint32_t w = cropWidth + 2 * kBorder, h = cropHeight + 2 * kBorder;
    if (w > kSpritePageSize || h > kSpritePageSize) return false;
    for (int i = 0; i < kMaxSpritePages; ++i) {
        SPage& page = gPages[i];
        if (page.texture == nullptr) {
            page.texture = MakePageTexture();
            if (page.texture == nullptr) return false;
        }
        uint32_t x = 0, y = 0;
        if (!FindRoom(&page, w, h, &x, &y)) continue;
        const std::vector<uint8_t> block = BorderedImage(rgba, width, height, cropWidth, cropHeight);
        device->ReplaceTextureRegion(page.texture->gpuTexture, x, y, w, h, block.data(), w * 4);
        place->page = i;
        place->x = static_cast<uint16_t>(x + kBorder);
        place->y = static_cast<uint16_t>(y + kBorder);
        return true;
    }
    return false;
}

STexture* GetSpritePageTexture(int page) {
    return page >= 0 && page < kMaxSpritePages ? gPages[page].texture : nullptr;
}

void FreeSpritePage(int page) {
    if (page < 0 || page >= kMaxSpritePages) return;
    SPage& p = gPages[page];
    if (p.texture) DeleteTexture(p.texture);
    p = SPage{};
}

void FreeSpritePages() {
    for (int i = 0; i < kMaxSpritePages; ++i) FreeSpritePage(i);
}

int CountSpritePages() {
    return static_cast<int>(std::count_if(gPages, gPages + kMaxSpritePages, [](const SPage& p) { return p.texture; }));
}
