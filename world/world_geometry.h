// Cell and world-point geometry of the hotel map. Tiles are 220 x 110 diamonds; storeys
// are drawn 55 world units apart.
#pragma once

#include <cstdint>

struct SWorldPoint {
    float x = 0, y = 0;
};

constexpr float kTileHalfWidth = 110.0f;
constexpr float kTileHalfHeight = 55.0f;
constexpr float kStoreyLift = 55.0f;

inline SWorldPoint GridToScreen(int32_t x, int32_t y) {
    return {static_cast<float>(x - y) * kTileHalfWidth, static_cast<float>(x + y) * -kTileHalfHeight};
}
