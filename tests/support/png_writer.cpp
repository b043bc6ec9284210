/*
 * Encodes PNG images in memory through libpng, and passes RGBA files on disk to the engine's own
 * writer and decoder. The encoder takes any colour type and bit depth, so tests can make inputs
 * that the RGBA path does not produce. Failure shows as an empty vector or false.
 */
#include "support/png_writer.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/png_writer.h"
#include "render/png_decode.h"

namespace {
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Memory needs no flushing, but given null libpng would use its stdio flush and treat the vector
// as a FILE.
void NoFlush(png_structp) {}

int Channels(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}
}  // namespace

std::vector<uint8_t> EncodeTestPng(uint32_t width, uint32_t height, int colorType, const std::vector<uint8_t>& rows,
                                   const std::vector<uint8_t>& palette, const std::vector<uint8_t>& transparency,
                                   int bitDepth) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a failure in any later call ends in the empty
    // result.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
        std::vector<png_color> colors(palette.size() / 3);
        for (size_t i = 0; i < colors.size(); ++i) colors[i] = {palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]};
        png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
    }
    if (!transparency.empty())
        png_set_tRNS(png, info, transparency.data(), static_cast<int>(transparency.size()), nullptr);
    // Writes the header chunks, so palette and transparency must be set before it.
    png_write_info(png, info);
    // Rounds up to whole bytes, since rows are packed without padding between them: 5 palette
    // pixels at 4 bits are 20 bits, and (20 + 7) / 8 = 3 bytes. rows must hold height times this
    // many.
    const size_t rowBytes = (size_t{width} * Channels(colorType) * bitDepth + 7) / 8;
    for (uint32_t y = 0; y < height; ++y) png_write_row(png, rows.data() + y * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool WriteRgbaPngFile(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba) {
    SRgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels = rgba;
    return WritePngFile(path, image);
}

bool ReadRgbaPngFile(const std::string& path, std::vector<uint8_t>* rgba, uint32_t* width, uint32_t* height) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    uint8_t* pixels = nullptr;
    if (!DecodePng(bytes.data(), bytes.size(), &pixels, width, height)) return false;
    // Four bytes a pixel, so 3 x 2 gives 24. Widening first keeps the product from wrapping at 32
    // bits. The decoder's array belongs to this function and is freed once copied; on failure rgba
    // keeps its old content.
    rgba->assign(pixels, pixels + size_t{*width} * *height * 4);
    delete[] pixels;
    return true;
}
