/*
 * Checks path search, reachability and footprint marking on a floor grid whose array is 50 x 50
 * cells while the floor in use may be smaller. Random grids are compared with a reference fill,
 * and small hand-made grids pin down tie-breaks, blocked targets and edges. Cells are free,
 * walkable or blocked: paths may cross the first two, but a walkable cell still counts as occupied
 * for placing.
 */
#include "world/floor_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "reference_fill.h"
#include "test_objects.h"

namespace {
std::unique_ptr<CFloorGrid> MakeGrid(int32_t w, int32_t h) {
    auto g = std::make_unique<CFloorGrid>();
    g->Clear();
    g->SetFixedSize(w, h);
    return g;
}

void Block(CFloorGrid& g, std::initializer_list<SPathCell> cells) {
    for (const SPathCell& c : cells) g.SetCell(c.x, c.y, kCellBlocked);
}
}  // namespace

// The breadth-first field and walk must give exactly what the recursive fill gives: the
// same distance in every cell, the same result and the same cells in the same order; the
// route search that stops early must give the same result and cells.
TEST(FloorGridPath, MatchesRecursiveFillOnRandomGrids) {
    // The fixed seed repeats the same grids on each run, so a round number in a failure message
    // can be reproduced.
    std::mt19937 rng(20261231);
    auto grid = MakeGrid(1, 1);
    auto ref = std::make_unique<reference::SGrid>();
    // Kept across rounds on purpose: a search has to replace what an earlier round left in it.
    std::vector<SPathCell> path;
    std::vector<reference::SCell> refPath;
    int withPath = 0;
    for (int round = 0; round < 1500; ++round) {
        const int32_t w = 1 + static_cast<int32_t>(rng() % 30), h = 1 + static_cast<int32_t>(rng() % 30);
        // The blocked share in percent, 0 to 59. With 30, rolls 0 to 29 are blocked, 30 to 34
        // walkable and the rest free.
        const uint32_t density = rng() % 60;
        grid->Clear();
        grid->SetFixedSize(w, h);
        // The whole array is filled, even past w and h, so a search that strays beyond the floor
        // would meet usable cells and differ from the reference. Index 137 is x 37, y 2.
        for (int32_t i = 0; i < 2500; ++i) {
            const uint32_t roll = rng() % 100;
            const uint8_t s = roll < density ? kCellBlocked : (roll < density + 5 ? kCellWalkable : kCellFree);
            grid->SetCell(i % 50, i / 50, s);
            ref->cells[i] = s;
        }
        ref->width = w;
        ref->height = h;
        // Mostly inside the floor, sometimes beyond it (still inside the 50 x 50 array).
        auto coord = [&](int32_t limit) { return static_cast<int32_t>(rng() % (rng() % 8 == 0 ? 50 : limit)); };
        const int32_t fx = coord(w), fy = coord(h), tx = coord(w), ty = coord(h);
        const bool override = rng() % 2 == 0;

        const bool got = grid->FindPath(fx, fy, tx, ty, &path, override);
        const bool want = reference::FindPath(*ref, fx, fy, tx, ty, &refPath, override);
        ASSERT_EQ(got, want) << "round " << round;
        // Distances are compared after refusals too, and over the full array, because a wrong
        // field could still give a correct path by chance.
        for (int32_t i = 0; i < 2500; ++i)
            ASSERT_EQ(grid->GetDistance(i % 50, i / 50), ref->dist[i]) << "round " << round << " cell " << i;
        ASSERT_EQ(path.size(), refPath.size()) << "round " << round;
        for (size_t i = 0; i < path.size(); ++i) {
            ASSERT_EQ(path[i].x, refPath[i].x);
            ASSERT_EQ(path[i].y, refPath[i].y);
        }
        // A search from a cell to itself succeeds with an empty path and is not counted as a walk.
        if (got && !path.empty()) ++withPath;
        // The search that stops at the start gives the same answer and the same cells.
        std::vector<SPathCell> route;
        // Result and cells are compared but not the distances, since a search that stops early
        // need not fill the whole field.
        ASSERT_EQ(grid->FindRoute(fx, fy, tx, ty, &route, override), got) << "round " << round;
        ASSERT_EQ(route.size(), path.size()) << "round " << round;
        for (size_t i = 0; i < path.size(); ++i) {
            ASSERT_EQ(route[i].x, path[i].x) << "round " << round;
            ASSERT_EQ(route[i].y, path[i].y) << "round " << round;
        }
    }
    EXPECT_GT(withPath, 300);  // the sample exercises real walks, not only refusals
}

TEST(FloorGridPath, ShortPathsAndTieBreaks) {
    auto g = MakeGrid(10, 10);
    std::vector<SPathCell> path;
    ASSERT_TRUE(g->FindPath(3, 3, 4, 3, &path, false));
    // The path leaves out the start and includes the target, so one step gives one cell.
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].x, 4);

    // The path still holds a cell from the search above; success with an empty path shows that it
    // was cleared.
    ASSERT_TRUE(g->FindPath(3, 3, 3, 3, &path, false));
    EXPECT_TRUE(path.empty());

    // Two equally short routes from (5, 5) to (4, 4): left first, then up.
    ASSERT_TRUE(g->FindPath(5, 5, 4, 4, &path, false));
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].x, 4);
    EXPECT_EQ(path[0].y, 5);
    // To (6, 6): right before down.
    ASSERT_TRUE(g->FindPath(5, 5, 6, 6, &path, false));
    EXPECT_EQ(path[0].x, 6);
    EXPECT_EQ(path[0].y, 5);
}

TEST(FloorGridPath, BlockedTargetNeedsOverrideAndWallsDetour) {
    auto g = MakeGrid(6, 6);
    std::vector<SPathCell> path;
    g->SetCell(3, 0, kCellBlocked);  // a building's own cell
    EXPECT_FALSE(g->FindPath(0, 0, 3, 0, &path, false));
    // The override lets the walk end on a blocked target, which is how a guest can reach a
    // building's own cell.
    EXPECT_TRUE(g->FindPath(0, 0, 3, 0, &path, true));
    EXPECT_EQ(path.back().x, 3);

    // The wall fills column 2 over all six rows, so there is no way round until its lowest cell is
    // opened.
    Block(*g, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}});
    EXPECT_FALSE(g->FindPath(0, 0, 4, 0, &path, false));
    g->SetCell(2, 5, kCellWalkable);
    ASSERT_TRUE(g->FindPath(0, 0, 4, 0, &path, false));
    // 4 steps across, 5 down to the gap and 5 back up make 14 cells.
    EXPECT_EQ(path.size(), 14u);
}

TEST(FloorGridPath, RefusesCellsOutsideTheGrid) {
    auto g = MakeGrid(10, 10);
    std::vector<SPathCell> path;
    // One step outside the array on each of the four edges. The override is on, so a refusal
    // cannot come from a blocked target.
    const SPathCell bad[] = {{-1, 2}, {2, -1}, {50, 0}, {0, 50}};
    for (const SPathCell& c : bad) {
        EXPECT_FALSE(g->FindPath(c.x, c.y, 1, 1, &path, true)) << c.x << "," << c.y;
        EXPECT_FALSE(g->FindPath(1, 1, c.x, c.y, &path, true)) << c.x << "," << c.y;
        EXPECT_FALSE(g->IsCellWalkable(c.x, c.y));
        EXPECT_FALSE(g->IsReachable(c.x, c.y));
    }
}

TEST(FloorGridReachability, BorderingBlockedCellsCountEnclosedOnesDoNot) {
    auto g = MakeGrid(8, 8);
    g->SetCell(4, 2, kCellBlocked);  // touches the open area
    // (6, 6) enclosed by blocked cells
    Block(*g, {{6, 6}, {5, 6}, {7, 6}, {6, 5}, {6, 7}, {5, 5}, {7, 5}, {5, 7}, {7, 7}});
    // The list above blocked (6, 6) along with its ring; freeing it again leaves an open cell that
    // the fill from the entrance cannot enter.
    g->SetCell(6, 6, kCellFree);
    g->ComputeReachability(kEntranceX, kEntranceY, false);
    EXPECT_TRUE(g->IsReachable(4, 2));
    // A ring cell is blocked itself but has the open area beside it, and that is enough to count
    // as reachable.
    EXPECT_TRUE(g->IsReachable(5, 6));
    EXPECT_FALSE(g->IsReachable(6, 6));
    EXPECT_FALSE(g->IsReachable(8, 0));  // beyond the floor
}

TEST(FloorGridFootprint, MarksAndClearsFootprints) {
    struct Case {
        int32_t w, d;
        bool flipped, passable;
        int32_t cols, rows;
    };
    // Flipping swaps width and depth: the 1 x 2 object covers 2 columns and 1 row. A passable
    // object marks its cells walkable instead of blocked, and they still count as occupied.
    const Case cases[] = {
        {1, 1, false, false, 1, 1},
        {1, 2, false, false, 1, 2},
        {1, 2, true, false, 2, 1},
        {2, 2, false, true, 2, 2},
    };
    for (const Case& c : cases) {
        auto g = MakeGrid(10, 10);
        CTestObject o(kMapObjectBuilding, c.w, c.d, c.passable);
        o.SetGridPosition(3, 4);
        o.SetFlipped(c.flipped);
        EXPECT_FALSE(g->IsAreaOccupied(3, 4, c.cols, c.rows));
        ASSERT_TRUE(g->MarkFootprint(&o));
        // The whole floor is scanned, so a mark outside the footprint fails as well as a missing
        // one.
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 10; ++x) {
                const bool inside = x >= 3 && x < 3 + c.cols && y >= 4 && y < 4 + c.rows;
                EXPECT_EQ(g->GetCell(x, y), inside ? (c.passable ? kCellWalkable : kCellBlocked) : kCellFree);
            }
        EXPECT_TRUE(g->IsAreaOccupied(3, 4, c.cols, c.rows));
        // The far corner is still occupied, and the column just past the right edge is not.
        EXPECT_TRUE(g->IsAreaOccupied(3 + c.cols - 1, 4 + c.rows - 1, 1, 1));
        EXPECT_FALSE(g->IsAreaOccupied(3 + c.cols, 4, 1, 1));
        ASSERT_TRUE(g->ClearFootprint(&o));
        EXPECT_FALSE(g->IsAreaOccupied(0, 0, 10, 10));
    }
}

TEST(FloorGridFootprint, RefusesCellsOffTheGridWithoutTouchingIt) {
    // At (49, 3) and (3, 49) the object's first cell is valid and its second column or row falls
    // off the array. The bounds must therefore be checked for the whole footprint before the first
    // cell is written.
    const SPathCell cells[] = {{-1, 2}, {2, -1}, {49, 3}, {3, 49}, {50, 0}};
    for (const SPathCell& c : cells) {
        auto g = MakeGrid(10, 10);
        CTestObject o(kMapObjectBuilding, 2, 2);
        o.SetGridPosition(c.x, c.y);
        EXPECT_FALSE(g->MarkFootprint(&o)) << c.x << "," << c.y;
        EXPECT_FALSE(g->ClearFootprint(&o));
        EXPECT_FALSE(g->IsAreaOccupied(0, 0, 50, 50));  // no cell of another row was written
    }
}

TEST(FloorGridFootprint, StopsAtABlockedCellAndStillSucceeds) {
    auto g = MakeGrid(10, 10);
    g->SetCell(4, 2, kCellBlocked);
    CTestObject o(kMapObjectBuilding, 2, 2, true);
    o.SetGridPosition(3, 2);
    EXPECT_TRUE(g->MarkFootprint(&o));
    // Cells are marked along the row first: (3, 2) is set, (4, 2) stops the marking and (3, 3) is
    // not reached. A true result therefore does not mean that the whole footprint was marked.
    EXPECT_EQ(g->GetCell(3, 2), kCellWalkable);
    EXPECT_EQ(g->GetCell(3, 3), kCellFree);  // left as it was
}

TEST(FloorGridArea, OutsideOrNegativeAreasCountAsOccupied) {
    auto g = MakeGrid(10, 10);
    struct Case {
        int32_t x, y, w, h;
        bool occupied;
    };
    // The limit is the 50 x 50 array, not the 10 x 10 floor, so (49, 49) is still free. An area
    // reaching past the array, such as 2 columns from x 49, counts as occupied, so nothing would
    // be placed there.
    const Case cases[] = {{0, 0, 50, 50, false}, {49, 49, 1, 1, false}, {49, 0, 2, 1, true},
                          {0, 49, 1, 2, true},   {-1, 0, 1, 1, true},   {0, -1, 1, 1, true}};
    for (const Case& c : cases) EXPECT_EQ(g->IsAreaOccupied(c.x, c.y, c.w, c.h), c.occupied) << c.x << "," << c.y;
}
