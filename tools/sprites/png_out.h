// PNG encoding of cairo surfaces, with straight (not premultiplied) alpha.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Encodes an ARGB32 surface as an 8-bit RGBA PNG; empty on failure.
std::vector<uint8_t> EncodePng(cairo_surface_t* surface);

// Inserts a private ancillary chunk of `totalBytes` bytes (12 of them chunk framing)
// before IEND, so that a file can be grown to an exact length. totalBytes >= 12.
bool AppendPaddingChunk(std::vector<uint8_t>& png, uint32_t totalBytes);

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace art
