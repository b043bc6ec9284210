// Packed colours as the renderer reads them: A<<24 | B<<16 | G<<8 | R. A float channel
// (0..1) becomes a byte by x 255, truncated.
#pragma once

#include <cstdint>

constexpr uint32_t kColorWhite = 0xFFFFFFFFu;

inline uint32_t PackColorChannel(float value) {
    // Out-of-range floats would wrap into the neighbouring channels; keep them in a byte
    // (not-a-number counts as 0).
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<uint32_t>(value * 255.0f);
}

inline uint32_t PackColorBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 | r;
}

inline uint32_t PackColorRgba(float r, float g, float b, float a) {
    return PackColorChannel(a) << 24 | PackColorChannel(b) << 16 | PackColorChannel(g) << 8 | PackColorChannel(r);
}

// r, g, b, a; null is opaque white.
inline uint32_t PackColor(const float* rgba) {
    return rgba ? PackColorRgba(rgba[0], rgba[1], rgba[2], rgba[3]) : kColorWhite;
}
