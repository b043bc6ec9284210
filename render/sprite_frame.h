// One sprite: a rectangle in one texture, addressed by its sprite id.
#pragma once

#include <cstdint>

struct STexture;

// 24 bytes. The texture field is written by every lookup (GetSpriteFrame).
struct SSpriteFrame {
    uint16_t reserved0;
    uint16_t textureIndex;   // atlas 0..8, or packed image 0..421
    uint16_t x, y;           // texels
    uint16_t width, height;  // texels
    uint32_t reserved1;
    STexture* texture;
};
static_assert(sizeof(SSpriteFrame) == 24, "SSpriteFrame is a 24-byte row");

// 12 bytes, little-endian: where one packed PNG lies inside resource 10.
struct SPackedImageEntry {
    uint32_t offset;
    uint32_t length;
    uint16_t textureWidth, textureHeight;  // power of two; not read
};
static_assert(sizeof(SPackedImageEntry) == 12, "SPackedImageEntry is a 12-byte row");
