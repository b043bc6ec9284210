// A literal recursive transcription of the floor's original distance fill and greedy walk,
// kept only to check the breadth-first version against it (tests and benchmark).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace reference {

// Finds a route by filling step counts outward from the target and then walking downhill from the
// start. FindPath resets dist, has FillDistances spread from the target until it meets the start,
// and then steps to the smallest neighbour until the target is reached. Cells are indexed as x + y
// * 50 whatever the floor's width, and the caller supplies cells, width and height.
struct SGrid {
    uint8_t cells[2500];
    uint16_t dist[2500];
    int32_t width, height;
};

inline void FillDistances(SGrid& g, int32_t stopX, int32_t stopY, int32_t x, int32_t y, uint16_t d, bool override) {
    while (x < g.width && y < g.height) {
        const int32_t i = x + y * 50;
        const bool isStop = x == stopX && y == stopY;
        // A cell of 9 stops the fill, except at the stop cell or at the first cell when override
        // is set.
        if (!isStop && !override && g.cells[i] == 9) break;
        // Only a strictly smaller count may overwrite a cell, which is what ends the recursion.
        if (d >= g.dist[i]) break;
        g.dist[i] = d;
        if (isStop) break;
        ++d;
        if (x > 0) FillDistances(g, stopX, stopY, x - 1, y, d, false);
        if (y > 0) FillDistances(g, stopX, stopY, x, y - 1, d, false);
        FillDistances(g, stopX, stopY, x + 1, y, d, false);
        override = false;
        ++y;
    }
}

struct SCell {
    int32_t x, y;
};

inline bool FindPath(SGrid& g, int32_t fx, int32_t fy, int32_t tx, int32_t ty, std::vector<SCell>* path,
                     bool override) {
    path->clear();
    if (fx > 49 || fy > 49 || tx > 49 || ty > 49) return false;
    std::memset(g.dist, 0xFF, sizeof(g.dist));
    FillDistances(g, fx, fy, tx, ty, 0, override);
    const uint16_t sd = g.dist[fx + fy * 50];
    if (sd == 0xFFFF) return false;
    if (sd == 0 || (fx == tx && fy == ty)) return true;
    int32_t x = fx, y = fy;
    while (true) {
        int32_t bx = -1, by = -1;
        uint16_t bd = 0xFFFF;
        auto consider = [&](int32_t nx, int32_t ny) {
            const uint16_t d = g.dist[nx + ny * 50];
            // On equal counts the first neighbour considered wins, so ties go x - 1, y - 1, x + 1,
            // y + 1.
            if (d != 0xFFFF && (bx < 0 || d < bd)) {
                bx = nx;
                by = ny;
                bd = d;
            }
        };
        if (x > 0) consider(x - 1, y);
        if (y > 0) consider(x, y - 1);
        if (x + 1 <= 49) consider(x + 1, y);
        if (y + 1 <= 49) consider(x, y + 1);
        if (bx < 0) return false;
        x = bx;
        y = by;
        path->push_back({x, y});
        if (x == tx && y == ty) return true;
    }
}

}  // namespace reference
