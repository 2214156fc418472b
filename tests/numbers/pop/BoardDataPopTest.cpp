/*
 * Tests the data behind the pop board: its size and draw, the group around a tapped cell, raising
 * that cell, refilling the columns and finding moves. Boards go in through the store, as a save
 * would. Much of it turns on the used square, which can be smaller than the full grid: cells
 * outside it hold numbers but take no part.
 */
#include "numbers/pop/BoardDataPop.h"

#include "core/IntList.h"
#include "core/Keys.h"
#include "engine/base/Service.h"

#include <gtest/gtest.h>

#include <set>

namespace kavrin {
namespace {

class BoardDataPopTest : public testing::Test {
protected:
    /// Loads rows given from the bottom up.
    void load(const std::vector<std::vector<int>>& rows, int maxNum) {
        std::vector<int> cells;
        // Cells are stored over the full side, so a short row is padded to keep the next one from
        // sliding into it.
        for (std::vector<int> row : rows) {
            row.resize(BoardDataPop::kSide);
            cells.insert(cells.end(), row.begin(), row.end());
        }
        store(keys::dataPop, joinInts(cells));
        store(keys::maxNum, maxNum);
        board.loadGame();
    }

    std::set<int> usedValues() const {
        std::set<int> values;
        for (const PointGame cell : board.usedCells())
            values.insert(board.at(cell));
        return values;
    }

    void TearDown() override { engine::shutDownServices(); }

    BoardDataPop board;
};

using Cells = std::vector<PointGame>;

TEST_F(BoardDataPopTest, SizeAndDrawFollowTheHighestNumber) {
    const struct {
        int maxNum, size, highestDrawn;
    } cases[] = {{0, 5, 3}, {4, 5, 4},  {5, 5, 4},  {6, 5, 5},  {7, 5, 5},    {8, 5, 5},
                 {9, 5, 6}, {10, 6, 7}, {11, 6, 8}, {12, 7, 9}, {18, 10, 15}, {30, 10, 27}};
    // From 9 up, the table fits a size of maxNum / 2 + 1, at most 10, and a highest draw of maxNum
    // - 3: 12 gives 7 and 9. Ten rounds under a fixed seed let the rare top number turn up.
    std::srand(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxNum);
        std::set<int> drawn;
        for (int round = 0; round < 10; ++round) {
            load({}, c.maxNum);
            board.renewBall();
            drawn.merge(usedValues());
        }
        EXPECT_EQ(board.getSize(), c.size);
        EXPECT_EQ(*drawn.begin(), 1);
        EXPECT_EQ(*drawn.rbegin(), c.highestDrawn);
    }
    board.newGame();
    EXPECT_EQ(board.getSize(), 5);
    EXPECT_EQ(usedValues(), (std::set{1, 2, 3, 4}));
    // This cell lies outside the square of 5, yet a new game fills it too.
    EXPECT_GT(board.at({9, 9}), 0);
}

TEST_F(BoardDataPopTest, AGroupIsLinkedEdgeToEdgeWithinTheUsedSquare) {
    load({{2, 2, 1, 3, 3, 3}, {2, 2, 2, 1, 4}, {1, 3, 1, 2, 1}}, 4);
    EXPECT_EQ(board.updatePoint({0, 0}), (Cells{{1, 0}, {0, 1}, {1, 1}, {2, 1}}));
    // setWay leads from a cell of the group back to the one last given to updatePoint, leaving out
    // its own start.
    EXPECT_EQ(board.setWay({2, 1}), (Cells{{1, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(board.setWay({0, 1}), (Cells{{0, 0}}));
    // The third 3 of the row is in column 5, outside the used square.
    EXPECT_EQ(board.updatePoint({3, 0}), (Cells{{4, 0}}));
    EXPECT_EQ(board.updatePoint({3, 2}), Cells{});
}

TEST_F(BoardDataPopTest, OnlyANewHighestOfTenOrMoreIsReported) {
    const struct {
        int value, maxNum;
        bool reported;
        int maxNumAfter;
    } cases[] = {{6, 6, false, 7}, {9, 9, true, 10}, {9, 10, false, 10}, {11, 11, true, 12}};
    // updateValueCurrent raises the cell picked by updatePoint. A 6 that becomes 7 lifts the
    // maximum unreported; a 9 that becomes 10 is reported only if 10 was not reached before.
    for (const auto& c : cases) {
        load({{0, c.value}}, c.maxNum);
        board.updatePoint({1, 0});
        EXPECT_EQ(board.updateValueCurrent(), c.reported);
        EXPECT_EQ(board.at({1, 0}), c.value + 1);
        EXPECT_EQ(board.getMaxNum(), c.maxNumAfter);
    }
}

TEST_F(BoardDataPopTest, NumbersFallInOrderAndNewOnesQueueAbove) {
    // In column 1 both 0 and -3 count as holes. The 6 and the 7 fall to rows 1 and 2, and two new
    // numbers come from rows 5 and 6. The 9 above the used square must not be drawn in.
    load({{1, 5, 1, 1, 1}, {1, 0, 1, 1, 1}, {1, 6, 1, 1, 1}, {1, -3, 1, 1, 1}, {1, 7, 1, 1, 1}, {9, 9}}, 7);
    Cells origins;
    Cells targets;
    for (const auto& refill : board.renewBall()) {
        origins.push_back(refill.origin);
        targets.push_back(refill.target);
    }
    EXPECT_EQ(origins, (Cells{{1, 2}, {1, 4}, {1, 5}, {1, 6}}));
    EXPECT_EQ(targets, (Cells{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(board.at({1, 1}), 6);
    EXPECT_EQ(board.at({1, 2}), 7);
    EXPECT_FALSE(usedValues().contains(0) || usedValues().contains(9));
}

TEST_F(BoardDataPopTest, AMoveIsAnyEqualPairInsideTheUsedSquare) {
    const std::vector<int> odd{1, 2, 1, 2, 1, 1};
    const std::vector<int> even{3, 4, 3, 4, 3, 3};
    // The equal pairs here touch column 5 or row 5, outside the square of 5. The next board has a
    // pair of 2s side by side, and the last a 3 above a 3.
    load({odd, even, odd, even, odd, odd}, 4);
    EXPECT_TRUE(board.checkNoMove());
    load({odd, even, odd, even, {1, 2, 1, 2, 2}}, 4);
    EXPECT_FALSE(board.checkNoMove());
    load({odd, even, odd, even, {1, 2, 1, 2, 3}}, 4);
    EXPECT_FALSE(board.checkNoMove());
}

} // namespace
} // namespace kavrin
