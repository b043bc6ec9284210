// The sprite catalogue: one entry per sprite id, read from assets/sprites/catalogue.txt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

constexpr int kAtlasCount = 9;
constexpr int kAtlasRowCount = 535;
constexpr int kPackedBase = 0x4000;
constexpr int kPackedRowCount = 893;
constexpr int kPackedImageCount = 422;
// Rows of each atlas, taken in id order.
constexpr int kAtlasRows[kAtlasCount] = {137, 1, 18, 73, 59, 64, 63, 65, 55};

struct SpriteSpec {
    int id = -1;
    std::string style;   // drawing routine
    std::string colour;  // style variant after ':' (may be empty)
    int width = 0, height = 0;
    int insetLeft = 0, insetRight = 0, insetTop = 0, insetBottom = 0;
    bool pinned = false;  // fixed place in its atlas
    int pinX = 0, pinY = 0;
    int texture = -1;  // atlas 0..8 or packed image 0..421
    std::string use;
};

struct Catalogue {
    std::vector<SpriteSpec> atlas;   // kAtlasRowCount entries, index = id
    std::vector<SpriteSpec> packed;  // kPackedRowCount entries, index = id - kPackedBase
};

// Reads the catalogue; on failure returns false and describes the first problem.
bool LoadCatalogue(const std::string& path, Catalogue& out, std::string& error);

}  // namespace art
