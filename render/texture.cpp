#include "render/texture.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32_t kSmallestPaddedSize = 32;
constexpr uint32_t kLargestPaddedSize = 2048;  // larger sides are uploaded as they are
}  // namespace

uint32_t PaddedTextureSize(uint32_t size) {
    for (uint32_t padded = kSmallestPaddedSize; padded <= kLargestPaddedSize; padded *= 2)
        if (padded >= size) return padded;
    return size;
}

uint8_t* PadTexturePixels(uint32_t width, uint32_t height, uint8_t* pixels, bool alphaOnly, bool ownsPixels,
                          uint32_t* paddedWidth, uint32_t* paddedHeight) {
    *paddedWidth = PaddedTextureSize(width);
    *paddedHeight = PaddedTextureSize(height);
    if (*paddedWidth == width && *paddedHeight == height) return pixels;
    const size_t bpp = alphaOnly ? 1 : 4;
    auto* padded = new uint8_t[size_t{*paddedWidth} * *paddedHeight * bpp]();
    if (pixels) {
        for (uint32_t row = 0; row < height; ++row)
            std::memcpy(padded + row * size_t{*paddedWidth} * bpp, pixels + row * size_t{width} * bpp, width * bpp);
    }
    if (ownsPixels) delete[] pixels;
    return padded;
}

void PremultiplyAlpha(uint32_t width, uint32_t height, uint8_t* pixels) {
    const size_t count = size_t{width} * height;
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = pixels + i * 4;
        const float f = p[3] / 255.0f;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255.0f, f * p[c]));
    }
}

GpuTextureHandle CreateMetalAlphaTexture(uint32_t width, uint32_t height, const uint8_t* bytes) {
    IGpuDevice* device = GetGpuDevice();
    if (!device) return kInvalidGpuTexture;
    return device->NewTexture(EGpuPixelFormat::kA8Unorm, width, height, bytes, width);
}

GpuTextureHandle CreateMetalRgbaTexture(uint32_t width, uint32_t height, const uint8_t* bytes) {
    IGpuDevice* device = GetGpuDevice();
    if (!device) return kInvalidGpuTexture;
    return device->NewTexture(EGpuPixelFormat::kRgba8Unorm, width, height, bytes, width * 4);
}

void ReplaceMetalTextureRegion(GpuTextureHandle texture, uint32_t x, uint32_t y, const uint8_t* bytes, uint32_t width,
                               uint32_t height) {
    IGpuDevice* device = GetGpuDevice();
    if (device && texture != kInvalidGpuTexture)
        device->ReplaceTextureRegion(texture, x, y, width, height, bytes, width);
}

void ReleaseMetalTexture(GpuTextureHandle texture) {
    IGpuDevice* device = GetGpuDevice();
    if (device && texture != kInvalidGpuTexture) device->ReleaseTexture(texture);
}

STexture* CreateTexture(uint8_t* pixels, uint32_t width, uint32_t height, bool alphaOnly, bool ownsPixels,
                        bool noPremultiply) {
    // Sizes are kept in 16 bits; larger images cannot be described by the record.
    if (width == 0 || height == 0 || width > 0xFFFF || height > 0xFFFF) {
        if (ownsPixels) delete[] pixels;
        return nullptr;
    }
    auto* texture = new STexture;
    texture->alphaOnly = alphaOnly ? 1 : 0;
    texture->ownsPixels = ownsPixels ? 1 : 0;
    texture->width = static_cast<uint16_t>(width);
    texture->height = static_cast<uint16_t>(height);
    texture->pixels = pixels;
    texture->noPremultiply = noPremultiply ? 1 : 0;
    if (!UploadTexture(texture)) {
        DeleteTexture(texture);
        return nullptr;
    }
    return texture;
}

bool UploadTexture(STexture* texture) {
    if (!texture) return false;
    if (texture->kind != kTextureKindPixels) return true;
    if (!texture->alphaOnly && !texture->noPremultiply && texture->pixels)
        PremultiplyAlpha(texture->width, texture->height, texture->pixels);
    texture->unpaddedWidth = texture->width;
    texture->unpaddedHeight = texture->height;
    uint8_t* block = PadTexturePixels(texture->width, texture->height, texture->pixels, texture->alphaOnly,
                                      texture->ownsPixels, &texture->paddedWidth, &texture->paddedHeight);
    texture->inversePaddedWidth = 1.0f / static_cast<float>(texture->paddedWidth);
    texture->inversePaddedHeight = 1.0f / static_cast<float>(texture->paddedHeight);
    texture->loaded = 1;
    texture->gpuTexture = texture->alphaOnly
                              ? CreateMetalAlphaTexture(texture->paddedWidth, texture->paddedHeight, block)
                              : CreateMetalRgbaTexture(texture->paddedWidth, texture->paddedHeight, block);
    if (block != texture->pixels) {
        if (texture->ownsPixels)
            texture->pixels = block;  // the source was freed by the padding step
        else
            delete[] block;
    }
    return texture->gpuTexture != kInvalidGpuTexture;
}

void ReleaseTexture(STexture* texture) {
    if (!texture) return;
    ReleaseMetalTexture(texture->gpuTexture);
    texture->gpuTexture = kInvalidGpuTexture;
    if (texture->ownsPixels) delete[] texture->pixels;
    texture->pixels = nullptr;
}

void DeleteTexture(STexture* texture) {
    ReleaseTexture(texture);
    delete texture;
}

STexture* CreateBlankAlphaTexture(uint32_t width, uint32_t height) {
    auto* pixels = new uint8_t[size_t{width} * height]();
    return CreateTexture(pixels, width, height, true, true, true);
}

int UpdateTextureRegion(STexture* texture, uint32_t x, uint32_t y, const uint8_t* bytes, uint32_t width,
                        uint32_t height) {
    if (!texture || !bytes) return 1;
    // Only alpha-only textures are updated by region; a region outside the texture
    // would write past the pixel block.
    if (!texture->alphaOnly || x + width > texture->paddedWidth || y + height > texture->paddedHeight) return 1;
    ReplaceMetalTextureRegion(texture->gpuTexture, x, y, bytes, width, height);
    // An owned block is the padded one; a caller's block keeps its own size.
    const uint32_t rowLength = texture->ownsPixels ? texture->paddedWidth : texture->unpaddedWidth;
    const uint32_t rows = texture->ownsPixels ? texture->paddedHeight : texture->unpaddedHeight;
    if (texture->pixels && x + width <= rowLength && y + height <= rows) {
        for (uint32_t row = 0; row < height; ++row)
            std::memcpy(texture->pixels + size_t{y + row} * rowLength + x, bytes + size_t{row} * width, width);
    }
    return 1;
}
