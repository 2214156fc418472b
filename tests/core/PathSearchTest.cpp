/*
 * Checks the search for shortest walks on a grid. run() spreads out from a start over the open
 * cells, and pathFrom() and distanceTo() then answer from that last run. A path begins at the
 * asked cell and leads back towards the start, which it leaves out.
 */
#include "core/PathSearch.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

using Path = std::vector<PointGame>;

bool anywhere(PointGame /*cell*/) {
    return true;
}

TEST(PathSearch, OfEqualWalksTheOneAlongTheRowFirstWins) {
    PathSearch search;
    search.run({4, 4}, 9, 9, anywhere);
    // Seen from the start, this walk goes along the row to {5, 4} and then down the column. The
    // equally long one through {4, 5} must lose.
    EXPECT_EQ(search.pathFrom({5, 5}), (Path{{5, 5}, {5, 4}}));
    EXPECT_EQ(search.pathFrom({3, 3}), (Path{{3, 3}, {3, 4}}));
    EXPECT_EQ(search.pathFrom({4, 4}), Path{});
    // With no walls, the length of a path is the row distance plus the column distance, so 8 in
    // the corners and 0 at the start.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(std::ssize(search.pathFrom({x, y})), std::abs(x - 4) + std::abs(y - 4));
}

TEST(PathSearch, GoesRoundWallsAndForgetsTheLastSearch) {
    PathSearch search;
    // The start {0, 0} is itself closed by this rule and the search still sets out from it.
    search.run({0, 0}, 3, 2, [](PointGame cell) { return cell.y == 1 || cell.x == 2; });
    EXPECT_EQ(search.pathFrom({2, 0}), (Path{{2, 0}, {2, 1}, {1, 1}, {0, 1}}));

    // Column 1 is now shut, which cuts the grid in two. Steps left over from the first run would
    // still give a path here.
    search.run({0, 0}, 3, 2, [](PointGame cell) { return cell.x != 1; });
    EXPECT_EQ(search.pathFrom({2, 0}), Path{});
    EXPECT_EQ(search.pathFrom({-1, 7}), Path{});
}

TEST(PathSearch, HexagonalDiagonalsLeanUpInOddColumnsAndDownInEvenOnes) {
    // Collects the cells one step away, row by row, which fixes the order of the expected lists.
    // For {1, 4} the side columns give rows 4 and 5, for {2, 4} rows 3 and 4.
    const auto neighbours = [](PointGame start) {
        PathSearch search(PathSearch::hexagonalSteps);
        search.run(start, 5, 9, anywhere);
        Path cells;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 5; ++x)
                if (search.distanceTo({x, y}) == 1)
                    cells.push_back({x, y});
        return cells;
    };
    EXPECT_EQ(neighbours({1, 4}), (Path{{1, 3}, {0, 4}, {2, 4}, {0, 5}, {1, 5}, {2, 5}}));
    EXPECT_EQ(neighbours({2, 4}), (Path{{1, 3}, {2, 3}, {3, 3}, {1, 4}, {3, 4}, {2, 5}}));
}

} // namespace
} // namespace kavrin
