// PNG files in memory decoded to 8-bit RGBA, and textures made from them.
#pragma once

#include <cstddef>
#include <cstdint>

struct STexture;

struct SPngSource {
    const uint8_t* data;
    size_t length;
    size_t offset;
};

// On success *pixels is a new[] block of width x height x 4 bytes, rows top to bottom,
// owned by the caller.
bool DecodePng(const uint8_t* data, size_t length, uint8_t** pixels, uint32_t* width, uint32_t* height);

// The decoded block always belongs to the texture record: nothing else could free it.
STexture* CreateTextureFromPng(const uint8_t* data, size_t length, bool noPremultiply, bool ownsPixels);
