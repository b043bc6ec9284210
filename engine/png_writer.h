// Writes 8-bit RGBA pixels as a PNG file (screenshots, the shared photo).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SRgbaImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;  // width x height x 4, top row first
};

bool WritePngFile(const std::string& path, const SRgbaImage& image);
