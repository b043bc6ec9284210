// PNG files made in memory for tests, and PNG files read and written on disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes rows top to bottom of the given libpng colour type and bit depth (8 unless
// said). palette: RGB triples; transparency: one alpha per palette entry.
std::vector<uint8_t> EncodeTestPng(uint32_t width, uint32_t height, int colorType, const std::vector<uint8_t>& rows,
                                   const std::vector<uint8_t>& palette = {},
                                   const std::vector<uint8_t>& transparency = {}, int bitDepth = 8);
bool WriteRgbaPngFile(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba);
bool ReadRgbaPngFile(const std::string& path, std::vector<uint8_t>* rgba, uint32_t* width, uint32_t* height);
