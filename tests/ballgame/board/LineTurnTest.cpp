/*
 * Takes a turn through its steps on a board without a screen: move or pass, land, grow, refill,
 * and remove with what findEaten() returns. Each test loads a sketched board first.
 */
#include "ballgame/board/LineTurn.h"

#include "support/BoardSketch.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

class LineTurnTest : public testing::Test {
protected:
    BoardData board;
    LineTurn turn{board};
};

TEST_F(LineTurnTest, ACoveredNextBallComesBackOnceAfterALine) {
    board.loadGame(sketchBoard({"1111b", "1"}));
    turn.move({0, 1}, {4, 0});
    ASSERT_TRUE(turn.land());
    EXPECT_TRUE(turn.remove(turn.findEaten()));
    EXPECT_EQ(board.getCells(), sketchBoard({"----b", "-"}));
    EXPECT_EQ(board.getEmptyCells().size(), 80u);
    // The covered ball is already back, so a second call has nothing to return.
    EXPECT_FALSE(turn.remove({}));
}

TEST_F(LineTurnTest, WithoutALineACoveredNextBallGrowsElsewhere) {
    board.loadGame(sketchBoard({"1b"}));
    turn.move({0, 0}, {1, 0});
    ASSERT_FALSE(turn.land());
    const std::vector<PointGame> grown = turn.grow();
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(board.codeAt(grown[0]), 2);
    EXPECT_FALSE(turn.remove(turn.findEaten()));
    EXPECT_EQ(board.codeAt({1, 0}), 1);
}

TEST_F(LineTurnTest, GrownBallsCompleteLines) {
    // The grown 3 in the corner closes a row and a column of five at once, nine balls in all.
    board.loadGame(sketchBoard({"c3333", "3", "3", "3", "3"}));
    turn.pass();
    turn.grow();
    turn.refill();
    turn.remove(turn.findEaten());
    EXPECT_TRUE(board.findCells(isBallCode).empty());
    EXPECT_EQ(board.findCells(isNextBallCode).size(), 3u);
}

} // namespace
} // namespace kavrin
