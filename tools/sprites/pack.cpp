/*
 * Packs sprites into a sheet in two passes over one list of occupied boxes. Pinned items are
 * checked and entered first, so that the free ones can only go around them; these are then taken
 * from tallest to shortest and put at the first fitting corner left by the boxes already there.
 * Places are written back into the items as they are found, so a failed call can leave some of
 * them changed.
 */
#include "pack.h"

#include <algorithm>
#include <numeric>

namespace art {
namespace {

struct Box {
    int x, y, w, h;
};

bool Overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

int PowerOfTwo(int value, int minimum) {
    // Doubles from minimum, so minimum must itself be a positive power of two: 300 with minimum 64
    // goes 64, 128, 256, 512.
    int p = minimum;
    while (p < value) p *= 2;
    return p;
}

int PackSheet(std::vector<PackItem>& items, int sheetWidth, int maxHeight, int origin, int gap, std::string& error) {
    std::vector<Box> placed;  // each box grown by the gap on its right and bottom
    int used = 0;
    for (const PackItem& it : items) {
        if (!it.pinned) continue;
        Box b{it.x, it.y, it.width + gap, it.height + gap};
        for (const Box& o : placed)
            if (Overlaps(b, o)) {
                error = "pinned sprites overlap";
                return -1;
            }
        // The gap may hang over the sheet's edge, since only the bare sprite has to fit.
        if (it.x + it.width > sheetWidth || it.y + it.height > maxHeight) {
            error = "pinned sprite outside the sheet";
            return -1;
        }
        placed.push_back(b);
        used = std::max(used, it.y + it.height);
    }

    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].height != items[b].height) return items[a].height > items[b].height;
        return items[a].width > items[b].width;
    });

    for (size_t index : order) {
        PackItem& it = items[index];
        if (it.pinned) continue;
        // An item of 10 x 20 at (2, 2) with gap 2 offers (14, 2) and (2, 24); the sort then tries
        // the smallest y first and, among equals, the smallest x.
        std::vector<std::pair<int, int>> candidates = {{origin, origin}};
        for (const Box& o : placed) {
            candidates.push_back({o.x + o.w, o.y});
            candidates.push_back({o.x, o.y + o.h});
            candidates.push_back({origin, o.y + o.h});
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
        bool done = false;
        for (auto [x, y] : candidates) {
            Box b{x, y, it.width + gap, it.height + gap};
            if (x + it.width > sheetWidth || y + it.height > maxHeight) continue;
            if (std::any_of(placed.begin(), placed.end(), [&](const Box& o) { return Overlaps(b, o); })) continue;
            it.x = x;
            it.y = y;
            placed.push_back(b);
            used = std::max(used, y + it.height);
            done = true;
            break;
        }
        if (!done) {
            error = "sprite of " + std::to_string(it.width) + " x " + std::to_string(it.height) + " does not fit";
            return -1;
        }
    }
    return used;
}

}  // namespace art
