/*
 * Checks the plain board rules on sketched boards: paths, completed lines, random placement,
 * filling up and loading, and at the end the same rules with other measures. boardOf() loads the
 * codes into a new board, so the cases of a table stay apart. Codes 1 to 7 are balls and 8 to 14
 * the next balls of the same colours.
 */
#include "ballgame/board/BoardData.h"

#include "ballgame/board/ExtraBoardData.h"
#include "core/GameUtility.h"
#include "support/BoardSketch.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <numeric>

namespace kavrin {
namespace {

using testing::ElementsAre;
using Cells = std::vector<PointGame>;

BoardData boardOf(const std::vector<int>& codes) {
    BoardData board;
    board.loadGame(codes);
    return board;
}

// A path is listed from the target back to the first step, without the start. From (0,0) to (1,1)
// the ball goes through (1,0), which therefore stands last. No way gives an empty list.
TEST(BoardData, FindsTheShortestWayOverAnythingButBalls) {
    const struct {
        const char* what;
        std::vector<int> codes;
        PointGame target;
        Cells path;
    } cases[] = {
        {"of two equal ways the one along the row", sketchBoard({"1"}), {1, 1}, {{1, 1}, {1, 0}}},
        {"over freed cells and onto a next ball", sketchBoard({"1-ab"}), {3, 0}, {{3, 0}, {2, 0}, {1, 0}}},
        {"round a ball", sketchBoard({"12"}), {2, 0}, {{2, 0}, {2, 1}, {1, 1}, {0, 1}}},
        {"never diagonally", sketchBoard({"12", "2"}), {1, 1}, {}},
        {"not to its own cell", sketchBoard({"1"}), {0, 0}, {}},
    };
    for (const auto& [what, codes, target, path] : cases)
        EXPECT_EQ(boardOf(codes).findPath({0, 0}, target), path) << what;
}

// The search starts from the cells in through and returns each ball once: two crossing diagonals
// give 5 + 5 - 1 = 9. Cells 6 to 10 follow one another by index but lie in two rows, so they form
// no line.
TEST(BoardData, FindsCompletedLines) {
    const struct {
        const char* what;
        std::vector<int> codes;
        Cells through;
        std::size_t balls;
    } cases[] = {
        {"four are too few", sketchBoard({"1111"}), {{0, 0}}, 0},
        {"a next ball does not complete a line", sketchBoard({"1111a"}), {{0, 0}}, 0},
        {"next balls form none", sketchBoard({"aaaaa"}), {{0, 0}}, 0},
        {"nor do empty or freed cells", sketchBoard({"-----"}), {{0, 0}, {4, 4}}, 0},
        {"a row does not wrap", sketchBoard({"......111", "11"}), {{8, 0}}, 0},
        {"a whole row", sketchBoard({"222222222"}), {{4, 0}}, 9},
        {"a column", sketchBoard({"3", "3", "3", "3", "3", "1"}), {{0, 4}}, 5},
        {"both diagonals share the centre", sketchBoard({"4...4", ".4.4", "..4", ".4.4", "4...4"}), {{2, 2}}, 9},
        {"a line found twice counts once", sketchBoard({"55555"}), {{0, 0}, {4, 0}}, 5},
        {"lines of two colours", sketchBoard({"55555", "666666"}), {{0, 0}, {0, 1}}, 11},
    };
    for (const auto& [what, codes, through, balls] : cases)
        EXPECT_EQ(boardOf(codes).findLines(through).size(), balls) << what;
}

TEST(BoardData, ListsALineFromItsCentreOutwards) {
    BoardData board = boardOf(sketchBoard({"11111"}));
    // The arguments are row and column, so the list begins at (2,0). It then runs to the right end
    // before it turns to the left.
    board.getListBall(0, 2);
    EXPECT_EQ(board.getEatList(), (Cells{{2, 0}, {3, 0}, {4, 0}, {1, 0}, {0, 0}}));
}

// Repeats the placement by hand from the same seed. Drawing the colour before the cell would use
// the random numbers in another order and give a different board.
TEST(BoardData, DrawsEachCellBeforeItsColour) {
    std::srand(7);
    std::vector<int> expected(81);
    std::vector<int> open(81);
    std::iota(open.begin(), open.end(), 0);
    for (int ball = 0; ball < 8; ++ball) {
        const auto picked = open.begin() + GameUtility::getRandomIndex(81 - ball, 0.99999f);
        // Five balls get codes from 1 and the three after them codes from 8.
        expected[*picked] = GameUtility::getRandomIndex(7) + (ball < 5 ? 1 : 8);
        // Comes last because erasing makes the iterator invalid.
        open.erase(picked);
    }

    std::srand(7);
    BoardData board;
    board.newGame();
    EXPECT_EQ(board.getCells(), expected);
    EXPECT_EQ(board.getEmptyCells(), open);
}

TEST(BoardData, FillsUpWithFewerNextBallsAndThenEnds) {
    std::vector<int> codes = crowdedBoard();
    codes[3] = codes[40] = kEmptyCode;
    BoardData board = boardOf(codes);

    // The return value is the code the ball covered. The cell it left joins the end of the list,
    // hence 40 before 2.
    EXPECT_EQ(board.carryBall({2, 0}, {3, 0}), kEmptyCode);
    EXPECT_THAT(board.getEmptyCells(), ElementsAre(40, 2));

    // Two cells are open, so two next balls fill the board and the one after them finds no room.
    // The game goes on until they have grown, because a next ball's cell can still be moved to.
    board.randomNext();
    board.randomReplace(nextBallCodeOf(1));
    EXPECT_EQ(board.getNumBall(), 81);
    EXPECT_FALSE(board.checkEndGame());
    EXPECT_EQ(board.growNextBalls(), (Cells{{2, 0}, {4, 4}}));
    EXPECT_TRUE(board.checkEndGame());
}

// The brick and the code 15 are unknown to this board and become empty. The caller's vector is
// corrected as well, and g alone keeps a cell from the list of empty ones.
TEST(BoardData, LoadsUnknownCodesAsEmptyCells) {
    std::vector<int> stored = sketchBoard({"g-#"});
    stored[3] = 15;
    BoardData board;
    board.loadGameData(stored);
    EXPECT_EQ(board.getCells(), sketchBoard({"g-"}));
    EXPECT_EQ(stored, board.getCells());
    EXPECT_EQ(board.getEmptyCells().size(), 80u);
}

// The measures are the side, the length of a line and the number of next balls. With a length of
// 6, the five 1s are too few and the six 2s count.
TEST(ExtraBoardData, PlaysByItsMeasures) {
    ExtraBoardData board;
    board.setMeasures(11, 6, 4);
    board.newGame();
    EXPECT_EQ(board.findCells(isBallCode).size(), 7u);
    EXPECT_EQ(board.findCells(isNextBallCode).size(), 4u);
    board.loadGame(sketchBoard({"11111", ".....222222"}, 11));
    EXPECT_EQ(board.findLines(Cells{{0, 0}, {10, 1}}).size(), 6u);

    board.setMeasures(6, 3, 3);
    board.loadGame(sketchBoard({"...111", "1"}, 6));
    EXPECT_EQ(board.findLines(Cells{{5, 0}}).size(), 3u);
    // On a side of 6, column 6 is off the board, although its index would be that of (0,1).
    EXPECT_TRUE(board.findPath({5, 0}, {6, 0}).empty());
}

} // namespace
} // namespace kavrin
