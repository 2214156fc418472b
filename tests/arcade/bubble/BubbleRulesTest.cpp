/*
 * Checks the rules of the bubble game without a screen: neighbours, new bubbles, walks, merges
 * with their score, and the end of a game. Boards are drawn as text through BubbleSketch, with the
 * lowest row first, and gameOn loads them with a score of 0. A cell is named by column and row on
 * a board of 5 by 9. One touch selects a bubble and the next sends it off, after which getTurn
 * tells what the move caused.
 */
#include "arcade/bubble/BubbleRules.h"

#include "BubbleSketch.h"

#include <gmock/gmock.h>

using namespace kavrin;
using namespace testing;

namespace {

using Cells = BoardDataBubble::Cells;
using Rows = std::vector<std::string_view>;

BubbleRules gameOn(const Cells& cells, const std::vector<int>& next = {}) {
    BubbleRules rules;
    rules.loadGame(cells, next, 0);
    return rules;
}

// The first touch must select the bubble; the result returned is that of the second.
BubbleTouch move(BubbleRules& rules, PointGame from, PointGame to) {
    EXPECT_EQ(rules.touch(from), BubbleTouch::Selected);
    return rules.touch(to);
}

// Odd columns sit half a cell higher, so {1, 4} touches row 5 of the columns beside it and {2, 4}
// touches row 3. Grouping and walking are both tested against every cell, since they have to agree
// on who is a neighbour.
TEST(BoardDataBubble, ACellTouchesItsHexagonalNeighboursOnly) {
    const std::pair<PointGame, std::vector<PointGame>> cases[]{
        {{1, 4}, {{0, 4}, {2, 4}, {1, 3}, {1, 5}, {0, 5}, {2, 5}}},
        {{2, 4}, {{1, 4}, {3, 4}, {2, 3}, {2, 5}, {1, 3}, {3, 3}}},
        {{0, 0}, {{1, 0}, {0, 1}}},
        {{4, 8}, {{3, 8}, {4, 7}, {3, 7}}},
    };
    for (const auto& [cell, neighbours] : cases) {
        std::vector<PointGame> grouped;
        std::vector<PointGame> oneStepAway;
        for (int index = 0; index < BoardDataBubble::kCellCount; ++index) {
            const PointGame other = BoardDataBubble::cellOf(index);
            BoardDataBubble board;
            board.loadGame({}, {});
            board.updateValue(cell, 2);
            board.updatePoint(cell);
            // The way is asked for while the other cell is still free, as a bubble cannot walk
            // onto an occupied one.
            if (board.setWay(other).size() == 1)
                oneStepAway.push_back(other);
            board.updateValue(other, 2);
            if (board.findGroups({&cell, 1}).front().cells.size() == 2)
                grouped.push_back(other);
        }
        EXPECT_THAT(grouped, UnorderedElementsAreArray(neighbours));
        EXPECT_THAT(oneStepAway, UnorderedElementsAreArray(neighbours));
    }
}

TEST(BoardDataBubble, StartsWithSixBubblesAndSendsFewerAsItFills) {
    BoardDataBubble board;
    board.newGame(BoardDataBubble::Level::Normal);
    // Six of the 45 cells are taken.
    EXPECT_THAT(board.getCells(), AllOf(Contains(0).Times(39), Each(AnyOf(0, 1, 2, 4, 8))));
    EXPECT_EQ(board.countFree(), 39);

    // From 16 free cells on five bubbles are drawn, from 10 on four, and below that three. With
    // two cells free, three are drawn but only two find a place.
    const struct { int free, drawn, placed; } cases[]{{16, 5, 5}, {15, 4, 4}, {10, 4, 4}, {9, 3, 3}, {2, 3, 2}};
    for (const auto& [free, drawn, placed] : cases) {
        Cells cells = crowdBubbles({});
        std::fill_n(cells.begin(), free, 0);
        board.loadGame(cells, {});
        board.randomNextId();
        EXPECT_THAT(board.getNextValues(), SizeIs(drawn)) << free;
        EXPECT_THAT(board.randomNext(), SizeIs(placed)) << free;
        EXPECT_THAT(board.getCells(), Contains(0).Times(free - placed));
    }
}

TEST(BubbleRules, ABubbleWalksAroundOthersButNotThroughThem) {
    BubbleRules rules = gameOn(sketchBubbles({"12.4.", ".2.44"}));
    EXPECT_EQ(rules.touch({2, 5}), BubbleTouch::Ignored);
    EXPECT_EQ(rules.touch({0, 0}), BubbleTouch::Selected);
    EXPECT_EQ(rules.touch({0, 0}), BubbleTouch::Deselected);
    EXPECT_EQ(rules.touch({2, 5}), BubbleTouch::Ignored);

    // Both neighbours of {4, 0} are taken. The refusal keeps the bubble selected, so one more
    // touch is enough to move it.
    EXPECT_EQ(move(rules, {0, 0}, {4, 0}), BubbleTouch::Refused);
    EXPECT_EQ(rules.touch({2, 0}), BubbleTouch::Moved);
    // The walk leaves out the cell it starts from and ends on the target.
    const std::vector<PointGame> walk{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}};
    EXPECT_EQ(rules.getTurn().walk, walk);
    // The game was loaded without next bubbles, so none join after the move.
    EXPECT_EQ(rules.getBoard().getCells(), sketchBubbles({".214.", ".2.44"}));
    EXPECT_FALSE(rules.getSelected());
}

TEST(BubbleRules, GroupsMergeChainAndAreCashedIn) {
    // The bubble comes from (4, 3) to (2, 1).
    const struct {
        const char* name;
        Rows before, after;
        int score;
        std::size_t merges;
    } cases[]{
        {"four", {"222..", ".....", ".....", "....2"}, {".....", "..8.."}, 8, 1},
        {"five", {"1111.", ".....", ".....", "....1"}, {".....", "..4.."}, 9, 1},
        {"six", {"44444", ".....", ".....", "....4"}, {".....", "..a.."}, 60, 1},
        {"seven", {"11111", "1....", ".....", "....1"}, {".....", "..4.."}, 22, 1},
        {"not through another value", {"22212", ".....", ".....", "....2"}, {"...12", "..8.."}, 8, 1},
        {"chain", {"111..", ".4...", "44...", "....1"}, {".....", "..a.."}, 4 + 16, 2},
        {"cash-in", {"ccc.1", ".....", ".....", "....c"}, {"....1"}, 256 + 1024, 1},
        {"chain to a cash-in", {"bbb.1", ".d...", "dd...", "....b"}, {"....1"}, 128 + 512 + 2048, 2},
    };
    const std::vector next{1, 2, 4};
    for (const auto& [name, before, after, score, merges] : cases) {
        SCOPED_TRACE(name);
        BubbleRules rules = gameOn(sketchBubbles(before), next);
        ASSERT_EQ(move(rules, {4, 3}, {2, 1}), BubbleTouch::Moved);
        const Cells expected = sketchBubbles(after);
        EXPECT_EQ(rules.getBoard().getCells(), expected);
        EXPECT_EQ(rules.getBoard().countFree(), std::count(expected.begin(), expected.end(), 0));
        EXPECT_EQ(rules.getScore(), score);
        EXPECT_EQ(rules.getTurn().merges.size(), merges);
        // A move that merges brings no new bubbles, so the next ones stay as they were.
        EXPECT_EQ(rules.getBoard().getNextValues(), next);
    }
}

TEST(BubbleRules, TheLastFreeCellEndsTheGameUnlessItsNewBubbleMerges) {
    // Moving the 8 leaves {3, 0} as the only free cell, so one of the three next bubbles is
    // placed, and there. A 1 fills the board, while a 2 completes four of them and frees three
    // cells.
    for (const int next : {1, 2}) {
        BubbleRules rules = gameOn(crowdBubbles({"2228."}), {next, 4, 4});
        move(rules, {3, 0}, {4, 0});
        EXPECT_EQ(rules.getTurn().placed.size(), 1u);
        EXPECT_EQ(rules.getBoard().getCells(), crowdBubbles({next == 2 ? "...88" : "22218"}));
        EXPECT_EQ(rules.isOver(), next == 1);
    }
}

TEST(BubbleRules, AnEmptyBoardGetsItsNextBubbles) {
    // The four bubbles of 64 are cashed in and would leave nothing to move, so the three next ones
    // come although the move merged. A game loaded without bubbles gets five.
    BubbleRules rules = gameOn(sketchBubbles({"ccc.c"}), {1, 2, 4});
    move(rules, {4, 0}, {3, 0});
    EXPECT_THAT(rules.getBoard().getCells(), AllOf(Contains(0).Times(42), IsSupersetOf({1, 2, 4})));
    EXPECT_EQ(gameOn({}).getBoard().countFree(), 40);
}

} // namespace
