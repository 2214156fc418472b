/*
 * Checks what bricks add to the board: when they come, what they block and which one is broken
 * first. A last test covers the prepared tutorial board. Sketches show a brick as #.
 */
#include "ballgame/board/BoardDataChallenge.h"

#include "support/BoardSketch.h"

#include <gmock/gmock.h>

namespace kavrin {
namespace {

TEST(BoardDataChallenge, OpensWithABrickInPlaceOfANextBall) {
    BoardDataChallenge board;
    board.newGame();
    EXPECT_EQ(board.findCells(isBallCode).size(), 5u);
    EXPECT_EQ(board.findCells(isNextBallCode).size(), 2u);
    EXPECT_EQ(board.findCells(isBrickCode).size(), 1u);
    EXPECT_EQ(board.getNumNoBrick(), 2);
    EXPECT_EQ(board.getTargetSpecial(), 20);
}

// Set to 19 of 20, the counter reaches its target within one draw, so just two next balls appear
// and it ends at 1. The new target is 20 plus 15 for each brick that already stood: 20, 35, 50.
TEST(BoardDataChallenge, StandingBricksPutOffTheNextOne) {
    for (const auto& [bricks, threshold] : {std::pair{"", 20}, {"#", 35}, {"##", 50}}) {
        BoardDataChallenge board;
        board.loadGame(sketchBoard({bricks}));
        board.setBrickCounter(19, 20);
        board.randomNext();
        EXPECT_EQ(board.findCells(isNextBallCode).size(), 2u);
        EXPECT_EQ(board.getNumNoBrick(), 1);
        EXPECT_EQ(board.getTargetSpecial(), threshold);
    }
}

TEST(BoardDataChallenge, BricksStopPathsFormNoLinesAndFillTheBoard) {
    BoardDataChallenge board;
    board.loadGame(sketchBoard({"1#####", "#"}));
    EXPECT_TRUE(board.findPath({0, 0}, {4, 4}).empty());
    EXPECT_TRUE(board.findLines(std::vector<PointGame>{{1, 0}}).empty());

    std::vector<int> codes = crowdedBoard();
    // Cell 17 alone decides here: a brick fills the board, while a next ball (8) or the code 50
    // leaves it open.
    for (const auto& [code, full] : {std::pair{kBrickCode, true}, {50, false}, {8, false}}) {
        codes[17] = code;
        board.loadGame(codes);
        EXPECT_EQ(board.checkEndGame(), full) << code;
    }
}

// Points are row first here, so the bricks are (0,2), (2,0) and (2,4). From (2,2) they are equally
// near and the first in reading order wins; from (3,2) the last two tie and (2,0) is taken.
TEST(BoardDataChallenge, BreaksTheNearestBrickAndTheLowestAmongEquals) {
    BoardDataChallenge board;
    EXPECT_EQ(board.getBreakPoint({4, 4}), BoardDataChallenge::kNoBrick);
    board.loadGame(sketchBoard({"..#", "", "#...#"}));
    EXPECT_EQ(board.getBreakPoint({2, 2}), (PointGame{0, 2}));
    EXPECT_EQ(board.getBreakPoint({3, 2}), (PointGame{2, 0}));
    EXPECT_EQ(board.getBreakPoint({2, 3}), (PointGame{2, 4}));
}

// Index 63, column 0 of row 7, must be occupied. The path leaves out the start, so from row 7 to
// row 4 it has three cells.
TEST(BoardDataChallenge, TheTutorialMoveRemovesSix) {
    BoardDataChallenge board;
    board.newGameTutorial();
    EXPECT_THAT(board.getEmptyCells(), testing::AllOf(testing::SizeIs(64), testing::Not(testing::Contains(63))));
    EXPECT_EQ(board.findPath({4, 7}, {4, 4}).size(), 3u);
    board.carryBall({4, 7}, {4, 4});
    EXPECT_EQ(board.findLines(std::vector<PointGame>{{4, 4}}).size(), 6u);
}

} // namespace
} // namespace kavrin
