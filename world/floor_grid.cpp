// Floor grid: footprints, breadth-first distance field, greedy path walk and reachability.
//
// The distance field is the shortest 4-neighbour distance from the target over cells that
// are not blocked; the start of the future path (the stop cell) is entered even when
// blocked but never spread from, and the target may be blocked when the caller allows it.
// A breadth-first search yields exactly these distances without recursion.
#include "world/floor_grid.h"

#include <cstring>

#include "world/map_object.h"
#include "world/world_manager.h"

void CFloorGrid::Clear() { std::memset(this, 0, sizeof(*this)); }

void CFloorGrid::SetFixedSize(int32_t width, int32_t height) {
    mFixedWidth = width;
    mFixedHeight = height;
    RefreshSize();
}

void CFloorGrid::RefreshSize() {
    if (mFixedWidth > 0 && mFixedHeight > 0) {
        mWidth = mFixedWidth;
        mHeight = mFixedHeight;
    } else {
        mWidth = GetFloorWidth(mFloorIndex);
        mHeight = GetFloorHeight(mFloorIndex);
    }
    if (mWidth > kGridSide) mWidth = kGridSide;
    if (mHeight > kGridSide) mHeight = kGridSide;
    if (mWidth < 0) mWidth = 0;
    if (mHeight < 0) mHeight = 0;
}

bool CFloorGrid::FootprintCells(CMapObject* object, int32_t* cols, int32_t* rows) const {
    int32_t w = object->GetFootprintWidth();
    int32_t d = object->GetFootprintDepth();
    if (object->IsFlipped()) {
        const int32_t t = w;
        w = d;
        d = t;
    }
    *cols = w;
    *rows = d;
    if (w <= 0 || d <= 0) return true;
    // Checked as coordinates, not as a linear index: a cell left of 0 or right of 49 must
    // never land on a neighbouring row of the array.
    const int32_t x = object->GetCellX();
    const int32_t y = object->GetCellY();
    return InGrid(x, y) && InGrid(x + w - 1, y + d - 1);
}

bool CFloorGrid::MarkFootprint(CMapObject* object) {
    if (object == nullptr) return false;
    int32_t cols = 0, rows = 0;
    if (!FootprintCells(object, &cols, &rows)) return false;
    const uint8_t state = object->IsPassable(object->GetCellX(), object->GetCellY()) ? kCellWalkable : kCellBlocked;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            uint8_t& cell = mCells[object->GetCellX() + c + (object->GetCellY() + r) * kGridSide];
            if (cell == kCellBlocked) return true;
            cell = state;
        }
    }
    return true;
}

bool CFloorGrid::ClearFootprint(CMapObject* object) {
    if (object == nullptr) return false;
    int32_t cols = 0, rows = 0;
    if (!FootprintCells(object, &cols, &rows)) return false;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            mCells[object->GetCellX() + c + (object->GetCellY() + r) * kGridSide] = kCellFree;
    return true;
}

bool CFloorGrid::IsFootprintInGrid(CMapObject* object) const {
    int32_t cols = 0, rows = 0;
    return object != nullptr && FootprintCells(object, &cols, &rows);
}

bool CFloorGrid::IsCellWalkable(int32_t x, int32_t y) const {
    return InGrid(x, y) && mCells[x + y * kGridSide] != kCellBlocked;
}

bool CFloorGrid::IsAreaOccupied(int32_t x, int32_t y, int32_t w, int32_t h) const {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > kGridSide || y + h > kGridSide) return true;
    for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c)
            if (mCells[x + c + (y + r) * kGridSide] != kCellFree) return true;
    return false;
}

void CFloorGrid::FillDistances(int32_t stopX, int32_t stopY, int32_t x, int32_t y, bool startOverride, bool endAtStop) {
    if (x >= mWidth || y >= mHeight) return;
    const int32_t start = x + y * kGridSide;
    const int32_t stop = stopX + stopY * kGridSide;
    const bool stopInside = stopX >= 0 && stopY >= 0 && stopX < mWidth && stopY < mHeight;
    if (start != stop && !startOverride && mCells[start] == kCellBlocked) return;
    mDist[start] = 0;
    if (start == stop) return;
    // The stop cell is never expanded; outside the floor it can never be met.
    const int32_t stopCell = stopInside ? stop : -1;
    int32_t head = 0, tail = 0;
    mQueue[tail++] = static_cast<uint16_t>(start);
    // Visits neighbour j of a cell at distance nd - 1: true when the stop was reached.
    auto visit = [&](int32_t j, uint16_t nd) {
        if (mDist[j] <= nd) return false;
        if (j == stopCell) {
            mDist[j] = nd;
            return true;
        }
        if (mCells[j] == kCellBlocked) return false;
        mDist[j] = nd;
        mQueue[tail++] = static_cast<uint16_t>(j);
        return false;
    };
    while (head < tail) {
        const int32_t i = mQueue[head++];
        const int32_t cx = i % kGridSide, cy = i / kGridSide;
        const uint16_t nd = static_cast<uint16_t>(mDist[i] + 1);
        // Breadth first: the first distance a cell gets is its shortest, and every cell
        // nearer than the stop has its final distance once the stop is reached.
        bool reached = false;
        if (cx > 0) reached |= visit(i - 1, nd);
        if (cy > 0) reached |= visit(i - kGridSide, nd);
        if (cx + 1 < mWidth) reached |= visit(i + 1, nd);
        if (cy + 1 < mHeight) reached |= visit(i + kGridSide, nd);
        if (reached && endAtStop) return;
    }
}

bool CFloorGrid::FindPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, std::vector<SPathCell>* path,
                          bool startBlockedAllowed) {
    return Search(fromX, fromY, toX, toY, path, startBlockedAllowed, false);
}

bool CFloorGrid::FindRoute(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, std::vector<SPathCell>* path,
                           bool startBlockedAllowed) {
    return Search(fromX, fromY, toX, toY, path, startBlockedAllowed, true);
}

bool CFloorGrid::Search(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, std::vector<SPathCell>* path,
                        bool startBlockedAllowed, bool endAtStart) {
    if (path != nullptr) path->clear();
    if (!InGrid(fromX, fromY) || !InGrid(toX, toY)) return false;
    RefreshSize();
    std::memset(mDist, 0xFF, sizeof(mDist));
    FillDistances(fromX, fromY, toX, toY, startBlockedAllowed, endAtStart);
    const uint16_t startDist = mDist[fromX + fromY * kGridSide];
    if (startDist == kUnreached) return false;
    if (startDist == 0 || (fromX == toX && fromY == toY)) return true;

    int32_t x = fromX, y = fromY;
    for (int32_t steps = 0; steps < kGridCells; ++steps) {
        const int32_t next[4][2] = {{x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1}};
        int32_t best = -1;
        uint16_t bestDist = kUnreached;
        for (int32_t k = 0; k < 4; ++k) {
            if (!InGrid(next[k][0], next[k][1])) continue;
            const uint16_t d = mDist[next[k][0] + next[k][1] * kGridSide];
            if (d != kUnreached && (best < 0 || d < bestDist)) {
                best = k;
                bestDist = d;
            }
        }
        if (best < 0) return false;
        x = next[best][0];
        y = next[best][1];
        if (path != nullptr) path->push_back({x, y});
        if (x == toX && y == toY) return true;
    }
    return false;
}

void CFloorGrid::FillReachable(int32_t x, int32_t y, bool startBlockedAllowed) {
    if (x >= mWidth || y >= mHeight) return;
    int32_t head = 0, tail = 0;
    const int32_t start = x + y * kGridSide;
    if (mCells[start] == kCellBlocked && !startBlockedAllowed) {
        mDist[start] = 1;
        return;
    }
    mDist[start] = 0;
    mQueue[tail++] = static_cast<uint16_t>(start);
    while (head < tail) {
        const int32_t i = mQueue[head++];
        const int32_t cx = i % kGridSide, cy = i / kGridSide;
        const int32_t next[4][2] = {{cx - 1, cy}, {cx, cy - 1}, {cx + 1, cy}, {cx, cy + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= mWidth || n[1] >= mHeight) continue;
            const int32_t j = n[0] + n[1] * kGridSide;
            if (mDist[j] != kUnreached) continue;
            if (mCells[j] == kCellBlocked) {
                mDist[j] = 1;  // a blocked cell bordering the reached area counts as reached
                continue;
            }
            mDist[j] = 0;
            mQueue[tail++] = static_cast<uint16_t>(j);
        }
    }
}

void CFloorGrid::ComputeReachability(int32_t x, int32_t y, bool startBlockedAllowed) {
    std::memset(mDist, 0xFF, sizeof(mDist));
    if (!InGrid(x, y)) return;
    RefreshSize();
    FillReachable(x, y, startBlockedAllowed);
}

bool CFloorGrid::IsReachable(int32_t x, int32_t y) const {
    return InGrid(x, y) && mDist[x + y * kGridSide] != kUnreached;
}
