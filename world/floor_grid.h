// One floor's 50 x 50 grid of cell states and the distance field used for guest paths
// and for the reachability of buildings from the floor's entrance.
#pragma once

#include <cstdint>
#include <vector>

class CMapObject;

struct SPathCell {
    int32_t x, y;
};

constexpr int32_t kGridSide = 50;
constexpr int32_t kGridCells = kGridSide * kGridSide;
constexpr uint8_t kCellFree = 0;
constexpr uint8_t kCellWalkable = 1;  // occupied by something guests may walk over
constexpr uint8_t kCellBlocked = 9;
constexpr uint16_t kUnreached = 0xFFFF;
// Every floor's entrance cell: where guests come in from the street and the stairs, and
// what a building must be reachable from to open.
constexpr int32_t kEntranceX = 0, kEntranceY = 2;

class CFloorGrid {
public:
    void Clear();

    // Marks with 1 (passable object) or 9; a flipped object swaps width and depth.
    // Every footprint cell must lie inside 0..49 on both axes, else nothing is marked.
    // Marking stops early, still succeeding, at a cell already blocked.
    bool MarkFootprint(CMapObject* object);
    bool ClearFootprint(CMapObject* object);
    bool IsFootprintInGrid(CMapObject* object) const;

    bool IsCellWalkable(int32_t x, int32_t y) const;
    bool IsAreaOccupied(int32_t x, int32_t y, int32_t w, int32_t h) const;

    // Path from a cell to a target (the target is the last cell, the start is not in it).
    // startBlockedAllowed lets the target itself be a blocked cell (a building's own cell).
    bool FindPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, std::vector<SPathCell>* path,
                  bool startBlockedAllowed);
    // The same answer and path as FindPath, with the distance field filled only as far as
    // the start cell: for callers that need the path and not the field.
    bool FindRoute(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, std::vector<SPathCell>* path,
                   bool startBlockedAllowed);
    // Marks the cells connected to (x, y) through walkable cells, and the blocked cells
    // bordering them (a building's own cell is reached when a guest can stand next to
    // it). startBlockedAllowed spreads from a blocked start as well, the way a path
    // search that ends on a blocked cell would.
    void ComputeReachability(int32_t x, int32_t y, bool startBlockedAllowed);
    bool IsReachable(int32_t x, int32_t y) const;

    uint8_t GetCell(int32_t x, int32_t y) const { return InGrid(x, y) ? mCells[x + y * kGridSide] : kCellBlocked; }
    void SetCell(int32_t x, int32_t y, uint8_t state) {
        if (InGrid(x, y)) mCells[x + y * kGridSide] = state;
    }
    uint16_t GetDistance(int32_t x, int32_t y) const { return InGrid(x, y) ? mDist[x + y * kGridSide] : kUnreached; }

    int32_t GetFloorIndex() const { return mFloorIndex; }
    void SetFloorIndex(int32_t index) { mFloorIndex = index; }
    int32_t GetWidth() const { return mWidth; }
    int32_t GetHeight() const { return mHeight; }
    // A grid not owned by a floor (tests, benchmarks) keeps this size instead of asking the world.
    void SetFixedSize(int32_t width, int32_t height);

    static bool InGrid(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < kGridSide && y < kGridSide; }

private:
    void RefreshSize();
    bool Search(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, std::vector<SPathCell>* path,
                bool startBlockedAllowed, bool endAtStart);
    void FillDistances(int32_t stopX, int32_t stopY, int32_t x, int32_t y, bool startOverride, bool endAtStop);
    void FillReachable(int32_t x, int32_t y, bool startBlockedAllowed);
    bool FootprintCells(CMapObject* object, int32_t* cols, int32_t* rows) const;

    uint8_t mCells[kGridCells];
    uint16_t mDist[kGridCells];
    int32_t mFloorIndex;
    int32_t mWidth;
    int32_t mHeight;
    int32_t mFixedWidth;
    int32_t mFixedHeight;
    // Work queue of the breadth-first fills (cell indexes); reused to avoid allocation.
    uint16_t mQueue[kGridCells];
};
