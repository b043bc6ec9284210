#include "render/png_decode.h"

#include <png.h>

#include <cstring>
#include <new>

#include "render/texture.h"

namespace {
// Larger images exceed what the texture record and the GPU hold; the bound keeps a
// damaged header from asking for gigabytes.
constexpr uint32_t kMaxPngSide = 16384;
}  // namespace

// libpng read function over an SPngSource; reading past its end is a libpng error.
extern "C" void ReadPngCallback(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<SPngSource*>(png_get_io_ptr(png));
    if (!source || count > source->length - source->offset) {
        png_error(png, "read past the end of the PNG data");
        return;
    }
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

// A damaged image is a failed decode for the caller to report; libpng's own lines on
// stderr would repeat for every try.
extern "C" void SilentPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
extern "C" void SilentPngWarning(png_structp, png_const_charp) {}

bool DecodePng(const uint8_t* data, size_t length, uint8_t** pixels, uint32_t* width, uint32_t* height) {
    *pixels = nullptr;
    *width = *height = 0;
    if (!data || length == 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, SilentPngError, SilentPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    SPngSource source{data, length, 0};
    // Freed on the error path; volatile so their values survive the long jump.
    uint8_t* volatile block = nullptr;
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        delete[] block;
        delete[] rows;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_set_read_fn(png, &source, ReadPngCallback);
    png_read_info(png, info);

    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const int colorType = png_get_color_type(png, info);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{w} * 4) png_error(png, "unexpected row size");

    block = new (std::nothrow) uint8_t[size_t{w} * h * 4];
    rows = new (std::nothrow) png_bytep[h];
    if (!block || !rows) png_error(png, "out of memory for the image");
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = block + size_t{y} * w * 4;
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    delete[] rows;
    *pixels = block;
    *width = w;
    *height = h;
    return true;
}

STexture* CreateTextureFromPng(const uint8_t* data, size_t length, bool noPremultiply, bool /*ownsPixels*/) {
    uint8_t* pixels = nullptr;
    uint32_t width = 0, height = 0;
    if (!DecodePng(data, length, &pixels, &width, &height)) return nullptr;
    return CreateTexture(pixels, width, height, false, true, noPremultiply);
}
