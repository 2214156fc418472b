/*
 * Plays small sketched boards through BattleOpponent and compares the one move it returns with the
 * expected one. expectChoices() loads each position into a new board and asks a new opponent for
 * its move, so no case affects the next. The tests go from completed lines to the value of
 * unfinished ones and then to ties. Points are column and row from zero, so {8, 4} is the ninth
 * cell of the fifth sketched row.
 */
#include "ballgame/battle/BattleOpponent.h"

#include "support/BoardSketch.h"

#include <gtest/gtest.h>

using namespace kavrin;

namespace {

struct Position {
    const char* habit;
    std::vector<int> codes;
    BattleMove choice;
};

void expectChoices(std::initializer_list<Position> positions) {
    for (const Position& position : positions) {
        BoardData board;
        board.loadGame(position.codes);
        // A board without a move yields a default BattleMove, so the comparison below settles the
        // case and the loop goes on to the next one.
        const BattleMove move = BattleOpponent(board).getMovePoint().value_or(BattleMove{});
        EXPECT_EQ(move, position.choice) << position.habit << ": moved from " << move.moveFrom.x << ","
                                         << move.moveFrom.y << " to " << move.moveTo.x << "," << move.moveTo.y;
    }
}

// Each board leads to another move if its habit is dropped.

TEST(BattleOpponent, CompletesALineWhenItCan) {
    expectChoices({
        {"rather than build a longer broken one",
         sketchBoard({"1111", "", "222..222", "", "....2...1"}),
         {{8, 4}, {4, 0}}},
        {"over a foreign next ball", sketchBoard({"1111c", "", "", "", "....1"}), {{4, 4}, {4, 0}}},
        {"the longer of two", sketchBoard({"", "", "", ".1.111.a", ".....1"}), {{5, 4}, {6, 3}}},
        {"but not through a wall", sketchBoard({"1111.2", "34562", "", "", "....1"}), {{4, 4}, {6, 0}}},
    });
}

// Room is counted in cells: (6,1) and (7,2) share a falling diagonal of just four, (5,0) to (8,3),
// so the ball lines up in column 7 instead, at (7,0).
TEST(BattleOpponent, CountsLinesInItsOwnWay) {
    expectChoices({
        {"next balls count", sketchBoard({"", "........a", "", "", "..1"}), {{2, 4}, {8, 0}}},
        {"but not the seventh colour's", sketchBoard({"", "g7....7"}), {{6, 1}, {3, 3}}},
        {"a line needs room for five", sketchBoard({"", "......1", ".......1"}), {{6, 1}, {7, 0}}},
        {"a free cell is bridged", sketchBoard({"", ".11..1", ".....a1"}), {{6, 2}, {3, 1}}},
        {"on the first side only", sketchBoard({"", ".......7", "", "", "..7"}), {{2, 4}, {7, 2}}},
        {"unless that is at the edge", sketchBoard({"", "", "", "...1..1"}), {{3, 3}, {4, 1}}},
        {"without a gain it takes the first cell", sketchBoard({"", "", "", "", ".....1.1"}), {{5, 4}, {0, 0}}},
        {"it pushes foreign next balls away", sketchBoard({"", "....a7.7", "...77"}), {{3, 2}, {4, 1}}},
        {"only from a line of three", sketchBoard({"7.....a7", "...7"}), {{3, 1}, {1, 0}}},
        {"and forgets that bonus", sketchBoard({"......1b1", "1", "....a"}), {{8, 0}, {5, 1}}},
    });
}

TEST(BattleOpponent, BreaksTiesByOpenEndsAndThenByTheCentre) {
    expectChoices({
        {"within a row", sketchBoard({"", "..1.77", "..7"}), {{2, 2}, {7, 1}}},
        {"not between rows", sketchBoard({"2", "..2.....2"}), {{2, 1}, {1, 0}}},
        {"within a column", sketchBoard({"", ".1......1"}), {{1, 1}, {8, 2}}},
        {"not between columns", sketchBoard({"1...2", "", "", ".a......1"}), {{8, 3}, {0, 1}}},
        {"always on rising diagonals", sketchBoard({"", "..7..7"}), {{2, 1}, {7, 3}}},
        {"never on falling ones", sketchBoard({"", ".....1", "....1", "", "......1"}), {{6, 4}, {6, 0}}},
        {"nor without a spare ball", sketchBoard({"", "...b", ".2"}), {{1, 2}, {2, 0}}},
        {"4.12 from the centre does not beat 4.47", sketchBoard({"..7..7"}), {{2, 0}, {3, 0}}},
        {"but 2.83 beats 3", sketchBoard({"", "....1", "..2"}), {{2, 2}, {0, 0}}},
    });
}

} // namespace
