/*
 * Checks the data of the bomb board without a screen: the size of each level, the numbers, what a
 * tap opens, when a game is won, and the stored form. dealBoard gives a random board of a level,
 * while tutorialBoard gives the one fixed layout drawn below, so that exact results can be written
 * down for it. A cell is named by row and column with row 0 at the bottom, so the bomb in the
 * lowest line of the drawing is {0, 1}.
 */
#include "arcade/bomb/BoardDataBomb.h"

#include "core/IntList.h"
#include "core/Keys.h"
#include "support/FreshGame.h"

#include <gmock/gmock.h>

using namespace kavrin;

namespace {

using Cells = std::vector<PointGame>;

// The help flag has to be off before genData, which lays the fixed tutorial board while it is on.
BoardDataBomb dealBoard(int level) {
    freshGame().showHelpBomb = false;
    BoardDataBomb board;
    board.setLevel(level);
    board.genData();
    return board;
}

//     0 0 0 2 *
//     1 1 0 2 *
//     * 1 0 1 1
//     2 2 1 0 0
//     1 * 1 0 0
BoardDataBomb tutorialBoard(const Cells& opened, const Cells& flagged) {
    freshGame().showHelpBomb = true;
    BoardDataBomb board;
    board.genData();
    for (const PointGame cell : opened)
        board.setCell(cell.x, cell.y, CellDataState::Opened);
    for (const PointGame cell : flagged)
        board.setCell(cell.x, cell.y, CellDataState::Flagged);
    return board;
}

std::vector<int> numbersOf(const BoardDataBomb& board) {
    std::vector<int> numbers;
    for (const PointGame cell : board.getCells())
        numbers.push_back(board.getNumber(cell));
    return numbers;
}

TEST(BombBoard, EachLevelHasItsSizeAndItsBombs) {
    const BombLevel levels[]{{10, 10, 12}, {18, 14, 40}, {20, 16, 80}, {25, 20, 120}};
    for (int level = 0; level < std::ssize(levels); ++level) {
        BoardDataBomb board = dealBoard(level);
        // There is no level 7 in the table; asking for it must leave the dealt board with the size
        // it has.
        board.setLevel(7);
        EXPECT_EQ(board.getRows(), levels[level].rows);
        EXPECT_EQ(board.getNumCell(), levels[level].rows * levels[level].columns);
        EXPECT_EQ(std::ranges::count(numbersOf(board), -1), levels[level].bombs);
    }
}

TEST(BombBoard, NumbersCountTheBombsAround) {
    EXPECT_EQ(joinInts(numbersOf(tutorialBoard({}, {}))), "1,-1,1,0,0,2,2,1,0,0,-1,1,0,1,1,1,1,0,2,-1,0,0,0,2,-1");
}

TEST(BombBoard, ATapOpensFloodsOrChords) {
    // The vectors are compared item by item, so the order of opening counts too. In the chord that
    // runs on, {0, 0} shows 1 and touches one flag, so {1, 0} opens; that shows 2 and touches the
    // flags {0, 1} and {2, 0}, so {2, 1} opens as well.
    const struct {
        const char* name;
        Cells opened, flagged;
        PointGame tapped;
        Cells expected;
    } cases[]{
        {"a number opens alone", {}, {}, {1, 1}, {{1, 1}}},
        {"a bomb never spreads", {}, {{1, 0}}, {0, 1}, {{0, 1}}},
        {"a blank floods breadth first",
         {},
         {},
         {3, 2},
         {{3, 2},
          {2, 1},
          {2, 2},
          {2, 3},
          {3, 1},
          {3, 3},
          {4, 1},
          {4, 2},
          {4, 3},
          {1, 1},
          {1, 2},
          {1, 3},
          {3, 0},
          {4, 0},
          {0, 2},
          {0, 3},
          {0, 4},
          {1, 4},
          {2, 4}}},
        {"a flood leaves flags alone",
         {{1, 2}, {2, 2}, {2, 3}, {2, 4}, {0, 2}},
         {{1, 4}},
         {0, 4},
         {{0, 4}, {0, 3}, {1, 3}}},
        {"a chord opens the neighbours", {{0, 0}}, {{0, 1}}, {0, 0}, {{1, 0}, {1, 1}}},
        {"a chord runs on through satisfied numbers",
         {{0, 0}, {1, 1}},
         {{0, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}},
         {0, 0},
         {{1, 0}, {2, 1}}},
        {"a wrong flag lets a chord reach the bomb", {{0, 0}}, {{1, 1}}, {0, 0}, {{0, 1}, {1, 0}}},
        {"too few flags open nothing", {{1, 0}}, {{0, 1}}, {1, 0}, {}},
        {"nothing is left around", {{0, 0}, {1, 0}, {1, 1}}, {{0, 1}}, {0, 0}, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(tutorialBoard(each.opened, each.flagged).getDataFromPoint(each.tapped), each.expected) << each.name;
}

TEST(BombBoard, AWinNeedsEveryBombFlaggedAndEveryOtherCellOpen) {
    // The flood opens 19 of the 21 cells that hold no bomb. {0, 0} and {1, 0} stay closed, since
    // no blank cell touches them.
    const Cells flood = tutorialBoard({}, {}).getDataFromPoint({3, 2});
    BoardDataBomb board = tutorialBoard(flood, {{0, 1}, {2, 0}, {3, 4}, {4, 4}});
    board.setCell(1, 0, CellDataState::Opened);
    EXPECT_FALSE(board.checkWin());

    board.setCell(0, 0, CellDataState::Flagged);
    // Five flags now stand against four bombs, so the count goes below zero.
    EXPECT_EQ(board.getNumBombRemain(), -1);
    EXPECT_FALSE(board.checkWin());

    board.setCell(0, 0, CellDataState::Opened);
    EXPECT_TRUE(board.checkWin());
    board.setCell(4, 4, CellDataState::Closed);
    EXPECT_FALSE(board.checkWin());
}

TEST(BombBoard, AGameIsStoredRowByRowAndComesBackWhole) {
    BoardDataBomb board = dealBoard(1);
    board.setCell(0, 1, CellDataState::Opened);
    board.setCell(0, 2, CellDataState::Flagged);
    board.setCell(17, 13, CellDataState::Flagged);
    board.storeGame(9);
    EXPECT_EQ(parseIntsOrZero(load(keys::arrBomb)).size(), 252u);
    EXPECT_THAT(load(keys::arrCell), testing::AllOf(testing::StartsWith("0,1,2,0"), testing::EndsWith("0,2")));

    // The first cell gets a code that no state uses. It must come back as closed, which the
    // comparison of states at the end checks.
    store(keys::arrCell, "5" + load(keys::arrCell).substr(1));
    freshGame().loadBomb();
    ASSERT_EQ(game->currentTime, 9);
    BoardDataBomb resumed;
    resumed.setLevel(game->currentMode);
    resumed.loadData();
    EXPECT_EQ(numbersOf(resumed), numbersOf(board));
    EXPECT_EQ(resumed.getNumBombRemain(), 38);
    for (const PointGame cell : board.getCells())
        EXPECT_EQ(resumed.getState(cell), board.getState(cell));
}

} // namespace
