// The game's texture record: a GPU texture made from a block of pixels padded to
// power-of-two sizes, with the processor-side pixels kept for region updates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gpu.h"

constexpr uint8_t kTextureKindPixels = 2;

struct STexture {
    uint8_t kind = kTextureKindPixels;
    uint8_t alphaOnly = 0;   // 1: one alpha byte per pixel; 0: R, G, B, A bytes
    uint8_t ownsPixels = 0;  // 1: the record frees the pixel block (delete[])
    uint16_t width = 0;      // as given
    uint16_t height = 0;
    uint8_t* pixels = nullptr;  // rows top to bottom, no row padding; padded when owned
    GpuTextureHandle gpuTexture = kInvalidGpuTexture;
    uint32_t paddedWidth = 0, paddedHeight = 0;  // GPU texture size
    uint32_t unpaddedWidth = 0, unpaddedHeight = 0;
    float inversePaddedWidth = 1.0f, inversePaddedHeight = 1.0f;  // for texture coordinates
    uint8_t noPremultiply = 0;                                    // 1: colours uploaded as they are
    uint8_t loaded = 0;                                           // 1 once the upload was attempted
};

// Pixel blocks are allocated with new uint8_t[] and freed with delete[].
STexture* CreateTexture(uint8_t* pixels, uint32_t width, uint32_t height, bool alphaOnly, bool ownsPixels,
                        bool noPremultiply);
bool UploadTexture(STexture* texture);
void ReleaseTexture(STexture* texture);
void DeleteTexture(STexture* texture);
STexture* CreateBlankAlphaTexture(uint32_t width, uint32_t height);
int UpdateTextureRegion(STexture* texture, uint32_t x, uint32_t y, const uint8_t* bytes, uint32_t width,
                        uint32_t height);

// Pads each side to the first of 32..2048 that holds it (a side above 2048 is kept). Returns
// the block to upload: `pixels` itself when neither side changes, else a new zero-filled
// block with the image in its top-left corner (the source freed when owned).
uint8_t* PadTexturePixels(uint32_t width, uint32_t height, uint8_t* pixels, bool alphaOnly, bool ownsPixels,
                          uint32_t* paddedWidth, uint32_t* paddedHeight);
uint32_t PaddedTextureSize(uint32_t size);
void PremultiplyAlpha(uint32_t width, uint32_t height, uint8_t* pixels);

// GPU textures of the installed device; kInvalidGpuTexture without a device.
GpuTextureHandle CreateMetalAlphaTexture(uint32_t width, uint32_t height, const uint8_t* bytes);
GpuTextureHandle CreateMetalRgbaTexture(uint32_t width, uint32_t height, const uint8_t* bytes);
void ReplaceMetalTextureRegion(GpuTextureHandle texture, uint32_t x, uint32_t y, const uint8_t* bytes, uint32_t width,
                               uint32_t height);
void ReleaseMetalTexture(GpuTextureHandle texture);
