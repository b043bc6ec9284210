// PNG files from the bundle (atlases, packed images) decoded from memory.
#include "fuzz_target.h"
#include "render/png_decode.h"

LUMBREVALE_FUZZ_TARGET(png_decode) {
    uint8_t* pixels = nullptr;
    uint32_t width = 0, height = 0;
    if (DecodePng(data, size, &pixels, &width, &height)) {
        volatile uint8_t last = pixels[size_t{width} * height * 4 - 1];
        (void)last;
        delete[] pixels;
    }
    return 0;
}
