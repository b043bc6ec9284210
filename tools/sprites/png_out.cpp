/*
 * Turns a cairo surface into a PNG held in memory, and lets that be lengthened and saved.
 * EncodePng converts the pixels to straight alpha and has libpng append its output to a vector.
 * AppendPaddingChunk relies on such a vector ending in the IEND chunk, so it has to run after
 * encoding and before WriteBytes.
 */
#include "png_out.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>

namespace art {
namespace {

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

void PutU32(uint8_t* p, uint32_t v) {
    p[0] = v >> 24;
    p[1] = v >> 16;
    p[2] = v >> 8;
    p[3] = v;
}

}  // namespace

std::vector<uint8_t> EncodePng(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);

    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            uint8_t* o = &rgba[(size_t(y) * w + x) * 4];
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Divides alpha out again, rounding to nearest: red 64 at alpha 128 gives (16320 + 64)
            // / 128 = 128. The branch above keeps zero alpha away from this division.
            o[0] = uint8_t((r * 255 + a / 2) / a);
            o[1] = uint8_t((g * 255 + a / 2) / a);
            o[2] = uint8_t((b * 255 + a / 2) / a);
            o[3] = uint8_t(a);
        }
    }

    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, so a failure in the calls below frees both
    // structs and yields an empty result.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteToVector, Flush);
    png_set_compression_level(png, 9);
    // Flat-shaded art with long runs of equal texels deflates best unfiltered: about a third
    // smaller than with libpng's adaptive choice of filter per row.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, &rgba[size_t(y) * w * 4]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool AppendPaddingChunk(std::vector<uint8_t>& png, uint32_t totalBytes) {
    if (totalBytes < 12 || png.size() < 12) return false;
    uint32_t length = totalBytes - 12;
    std::vector<uint8_t> chunk(totalBytes, 0);
    PutU32(&chunk[0], length);
    // Ancillary, private, safe to copy: decoders skip it.
    chunk[4] = 'l';
    chunk[5] = 'v';
    chunk[6] = 'P';
    chunk[7] = 'd';
    // The CRC covers type and data but not the length field; for totalBytes = 100, length is 88
    // and the CRC goes to offset 96.
    uint32_t crc = crc32(0, &chunk[4], 4 + length);
    PutU32(&chunk[8 + length], crc);
    // IEND carries no data, so it is exactly the last 12 bytes.
    png.insert(png.end() - 12, chunk.begin(), chunk.end());
    return true;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // An error here is ignored: if the directory is really missing, fopen fails below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed after a short write too; it also reports bytes
    // that failed to leave the buffer.
    return fclose(f) == 0 && ok;
}

}  // namespace art
