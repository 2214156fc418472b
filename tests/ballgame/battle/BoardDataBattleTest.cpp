/*
 * Plays battle turns on the model alone: a board is loaded from a sketch, moveBall() runs a whole
 * turn, and the returned BattleTurn is checked together with the cells left behind. Where a turn
 * places something at random, the tests compare counts rather than places.
 */
#include "ballgame/battle/BoardDataBattle.h"

#include "support/BoardSketch.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kavrin;

namespace {

// Seeds rand() first, so that the random draws of a turn repeat from run to run.
BoardDataBattle boardOf(std::span<const int> codes) {
    std::srand(1);
    BoardDataBattle board;
    board.loadGame(codes);
    return board;
}

TEST(BoardDataBattle, StartsFromFiveBallsAndThreeNextBalls) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::srand(seed);
        const std::vector<int> codes = BoardDataBattle::drawStartBoard();
        EXPECT_EQ(std::ranges::count_if(codes, isBallCode), 5);
        EXPECT_EQ(std::ranges::count_if(codes, isNextBallCode), 3);
        EXPECT_EQ(std::ranges::count(codes, kEmptyCode), 73);
    }
}

// The 1 lands on b and closes six in a row for 12 points. b is back at (4,0) afterwards, and 81
// cells less b and c leave 79 empty, the freed ones included.
TEST(BoardDataBattle, ALineEndsTheTurnAndGivesBackTheCoveredNextBall) {
    BoardDataBattle board = boardOf(sketchBoard({"1111b1", "1..c"}));
    const BattleTurn turn = board.moveBall({{0, 1}, {4, 0}});

    EXPECT_FALSE(turn.grew);
    EXPECT_EQ(turn.eatScore, 12);
    EXPECT_EQ(turn.eatenBalls.size(), 6u);
    EXPECT_EQ(board.getCells(), sketchBoard({"----b-", "-..c"}));
    EXPECT_EQ(board.getEmptyCells().size(), 79u);
}

// c grows where it stands. b has lost its cell to the moved ball, so its 2 can turn up anywhere
// and is looked for by count.
TEST(BoardDataBattle, WithoutALineTheCoveredNextBallGrowsElsewhereWithTheOthers) {
    BoardDataBattle board = boardOf(sketchBoard({"1.b.c"}));
    const BattleTurn turn = board.moveBall({{0, 0}, {2, 0}});

    EXPECT_TRUE(turn.grew);
    EXPECT_EQ(turn.eatScore, 0);
    EXPECT_EQ(turn.grownBalls.size(), 2u);
    EXPECT_EQ(board.codeAt({2, 0}), 1);
    EXPECT_EQ(board.codeAt({4, 0}), 3);
    EXPECT_EQ(std::ranges::count(board.getCells(), 2), 1);
    EXPECT_EQ(board.findCells(isNextBallCode).size(), 3u);
}

// The a grows in the centre and completes a row and a column at once: 5 + 5 - 1 = 9 balls for 45
// points.
TEST(BoardDataBattle, ACrossMadeByGrowthScoresOnce) {
    BoardDataBattle board = boardOf(sketchBoard({"..1.....2", "..1", "11a11", "..1", "..1"}));
    const BattleTurn turn = board.moveBall({{8, 0}, {7, 0}});

    EXPECT_EQ(turn.eatScore, 45);
    EXPECT_EQ(turn.eatenBalls.front().code, 1);
    EXPECT_EQ(board.findCells(isBallCode).size(), 1u);
    EXPECT_EQ(board.findCells(isNextBallCode).size(), 3u);
}

// Cell 0 is the one place left to move to. The covered next ball then grows in the cell the ball
// came from, which fills the board.
TEST(BoardDataBattle, AFullBoardLeavesNoMove) {
    std::vector<int> codes = crowdedBoard();
    codes[0] = nextBallCodeOf(6);
    BoardDataBattle board = boardOf(codes);

    const auto lastMove = board.getMovePoint();
    ASSERT_TRUE(lastMove);
    board.moveBall(*lastMove);
    EXPECT_TRUE(board.checkEndGame());
    EXPECT_FALSE(board.getMovePoint());
}

} // namespace
