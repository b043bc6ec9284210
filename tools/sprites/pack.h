// Places rectangles in a sheet of fixed width: pinned ones where they are pinned, the
// others bottom-left first, tallest first, with a gap between neighbours.
#pragma once

#include <string>
#include <vector>

namespace art {

struct PackItem {
    int width = 0, height = 0;
    bool pinned = false;
    int x = 0, y = 0;  // in: the pin; out: the place
};

// Places every item inside `sheetWidth` columns starting at (origin, origin) and
// returns the height used, or -1 (with `error`) when an item does not fit or pins overlap.
int PackSheet(std::vector<PackItem>& items, int sheetWidth, int maxHeight, int origin, int gap, std::string& error);

// Smallest power of two >= value, at least `minimum`.
int PowerOfTwo(int value, int minimum);

}  // namespace art
