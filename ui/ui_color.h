// Packed colours: A<<24 | B<<16 | G<<8 | R, each float channel (0..1) x 255 truncated.
#pragma once

#include <cstdint>

inline uint32_t PackColorChannel(float value) {
    // Out-of-range floats would wrap into the neighbouring channels; keep them in a byte.
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<uint32_t>(value * 255.0f);
}

inline uint32_t PackColorRgba(float r, float g, float b, float a) {
    return PackColorChannel(a) << 24 | PackColorChannel(b) << 16 | PackColorChannel(g) << 8 | PackColorChannel(r);
}
