/*
 * Checks the block puzzle's rules and layout without a screen. The rules work directly on the
 * fixture's values array, so a test can sketch a board into it at any time and read the outcome
 * there. Chance comes from a scripted queue of draws, which makes bonuses and trays predictable. A
 * turn runs as place, settle, clear lines and then collect the bonuses of the cleared cells.
 */
#include "arcade/block/BlockRules.h"

#include "arcade/block/BlockLayout.h"
#include "arcade/block/BlockSketch.h"

#include <gtest/gtest.h>

#include <deque>

namespace kavrin {
namespace {

using enum BrickKind;
using Rows = std::vector<std::string_view>;

class BlockRulesTest : public testing::Test {
protected:
    float draw() {
        // Throws when the queue is empty, so a test also fails if the rules draw more often than
        // it scripted.
        const float value = draws.at(0);
        draws.pop_front();
        return value;
    }

    // Does not ask whether the piece fits, so the caller must pick free cells. The returned list
    // has a block at a crossing twice.
    std::vector<ClearedBlock> drop(BrickKind kind, PointGame anchor) {
        const BlockShape shape = BlockShape::of(kind);
        board.place(shape, anchor);
        board.settle();
        return rules.clearLines(shape.colorId);
    }

    CellBonus collect(CellBonus kind) {
        rules.setBonus({}, {kind, 2});
        return rules.collectBonus({});
    }

    // Declared before the rules, which keep working on this array, as the lambda does on the
    // queue.
    BlockBoard::Values values{};
    std::deque<float> draws;
    BlockRules rules{values, [this] { return draw(); }};
    BlockBoard& board = rules.getBoard();
};

TEST_F(BlockRulesTest, EachKindHasItsShapeAndColour) {
    // Listed in the order of the enum, which starts at 1. The last two kinds share one shape and
    // colour.
    const std::vector<std::pair<int, Rows>> kinds{{2, {"###", "###", "###"}},
                                                  {3, {"#####"}},
                                                  {4, {"#", "#", "#", "#"}},
                                                  {5, {"#..", "###"}},
                                                  {6, {"##", "#."}},
                                                  {7, {"#"}},
                                                  {8, {"##", "##"}},
                                                  {9, {".#.", "###"}},
                                                  {10, {"###"}},
                                                  {11, {"#", "#"}},
                                                  {1, {"###", "..#", "..#"}},
                                                  {1, {"###", "..#", "..#"}}};
    int number = 0;
    for (const auto& [colour, rows] : kinds) {
        const BlockShape shape = BlockShape::of(BrickKind{++number});
        BlockBoard::Values expected = sketchBlocks(rows);
        // A sketch marks filled cells with 1, so multiplying by the colour gives the settled
        // values.
        for (int& value : expected)
            value *= colour;
        rules.newGame();
        board.place(shape, {});
        board.settle();
        EXPECT_EQ(values, expected) << number;
        EXPECT_EQ(shape.getWidth(), std::ssize(rows[0])) << number;
        EXPECT_EQ(shape.getHeight(), std::ssize(rows)) << number;
    }
    // A draw of 0 gives the first kind and 0.5 the sixth, the single block.
    draws = {0, 0.5f, 0.99f};
    EXPECT_EQ(rules.drawTray(), (TrayKinds{BigSquareBrick, OneBrick, BigLBrick}));
}

TEST_F(BlockRulesTest, APieceFitsOnFreeCellsOfTheBoardOnly) {
    values = sketchBlocks({"##", "##"});
    // Previewed and placed blocks both count as taken, which the last two cases check.
    board.preview(BlockShape::of(OneBrick), {7, 0});
    board.place(BlockShape::of(OneBrick), {7, 1});
    const struct {
        BrickKind kind;
        PointGame anchor;
        // The big L fits at {0, 0} although the square of four blocks lies within its outline:
        // just its own cells have to be free.
        bool fits;
    } cases[]{{FourColumnBrick, {3, 4}, true}, {FourColumnBrick, {3, 5}, false}, {FiveRowBrick, {3, 7}, true},
              {FiveRowBrick, {4, 7}, false},   {OneBrick, {-1, 3}, false},       {OneBrick, {3, -1}, false},
              {BigLBrick, {0, 0}, true},       {SquareBrick, {1, 1}, false},     {OneBrick, {7, 0}, false},
              {OneBrick, {7, 1}, false}};
    for (const auto& test : cases)
        EXPECT_EQ(board.fits(BlockShape::of(test.kind), test.anchor), test.fits) << &test - cases;

    // A cell holds its state along with the colour: for colour 7, a preview reads 27 and a placed
    // but unsettled block 47. Clearing the preview leaves placed blocks alone.
    EXPECT_EQ(board.at({7, 0}), 27);
    board.clearPreview();
    EXPECT_EQ(board.at({7, 0}), 0);
    EXPECT_EQ(board.at({7, 1}), 47);
}

// Points are 1 + 2 + ... + n for n cleared blocks. In the third case a row and a column cross at
// {0, 0}: 15 cells are cleared, but the corner counts twice, so n is 16 and the points are 136.
TEST_F(BlockRulesTest, FullLinesClearAndACrossingCountsTwice) {
    const struct {
        Rows before;
        BrickKind kind;
        int points;
        Rows after;
    } cases[]{
        {{".######."}, OneBrick, 0, {"#######."}},
        {{"..#", ".#######"}, OneBrick, 36, {"..#", ""}},
        {{"#", "#", "#", "#", "#", "#", "##", ".#######"}, OneBrick, 136, {".#", ""}},
        {{"...#####", "...#####", "...#####"}, BigSquareBrick, 300, {}},
        {{".#######", ".#######", ".#######", ".#######"}, FourColumnBrick, 528, {}},
    };
    for (const auto& test : cases) {
        values = sketchBlocks(test.before);
        EXPECT_EQ(BlockRules::pointsFor(static_cast<int>(drop(test.kind, {}).size())), test.points);
        BlockBoard::Values after = sketchBlocks(test.after);
        EXPECT_EQ(board.filledCells(), BlockBoard(after).filledCells()) << test.points;
    }
}

TEST_F(BlockRulesTest, TheChanceOfABonusGrowsWithEveryMiss) {
    // The bar that a draw has to pass, by the number of misses so far. It falls by 0.15 a miss and
    // stops at 0.1, and a bonus sets it back to 1. With misses = 2, the draws 1 and 0.84 fail and
    // 0.71 passes the bar of 0.7.
    const float bars[]{1, 0.85f, 0.7f, 0.55f, 0.4f, 0.25f, 0.1f, 0.1f};
    for (int misses = 1; misses < std::ssize(bars); ++misses) {
        for (int miss = 0; miss < misses; ++miss) {
            draws = {miss == 0 ? 1 : bars[miss] - 0.01f};
            EXPECT_FALSE(rules.drawBonus({{}})) << miss;
        }
        // A hit takes three more draws for the cell, the kind and the lifetime, while a miss takes
        // none.
        draws = {bars[misses] + 0.01f, 0, 0, 0};
        EXPECT_TRUE(rules.drawBonus({{}})) << misses;
    }
}

TEST_F(BlockRulesTest, ThreeDrawsPickTheCellKindAndLifetimeOfABonus) {
    const struct {
        float draw;
        int column;
        CellBonus kind;
        int lifetime;
    } cases[]{{0, 0, CellBonus::X3, 2},         {0.39f, 0, CellBonus::X3, 3},       {0.41f, 0, CellBonus::Bomb, 3},
              {0.77f, 1, CellBonus::Bomb, 4},   {0.79f, 1, CellBonus::Exchange, 4}, {0.92f, 1, CellBonus::Exchange, 4},
              {0.9999f, 1, CellBonus::Extra, 4}};
    for (const auto& test : cases) {
        // The 0 is spent on a miss, which lowers the bar to 0.85, so that the 1 then brings a
        // bonus. The same number then serves all three picks: 0.77 gives the second of two cells,
        // a bomb and the longest lifetime, 4.
        draws = {0, 1, test.draw, test.draw, test.draw};
        rules.drawBonus({{}});
        EXPECT_EQ(rules.drawBonus({{0, 3}, {1, 3}}), (PointGame{test.column, 3})) << test.draw;
        EXPECT_EQ(rules.getBonus({test.column, 3}).kind, test.kind) << test.draw;
        EXPECT_EQ(rules.getBonus({test.column, 3}).lifetime, test.lifetime) << test.draw;
    }
}

TEST_F(BlockRulesTest, EveryDropAgesTheBonusesThatItDoesNotClear) {
    values = sketchBlocks({"#", ".#######"});
    rules.setBonus({0, 1}, {CellBonus::X3, 2});
    rules.setBonus({5, 0}, {CellBonus::Bomb, 2});
    // Clears nothing, so both bonuses go from 2 to 1. The next drop ends the X3, but the bomb lies
    // in the cleared row, does not age and can still be collected.
    drop(OneBrick, {5, 5});
    EXPECT_EQ(rules.getBonus({0, 1}).kind, CellBonus::X3);
    drop(OneBrick, {0, 0});
    EXPECT_EQ(rules.collectBonus({0, 1}), CellBonus::None);
    EXPECT_EQ(rules.collectBonus({5, 0}), CellBonus::Bomb);
}

TEST_F(BlockRulesTest, TheWaysOutComeInOrderAndAreSpent) {
    values = sketchBlocks({"###"});
    rules.setBonus({2, 0}, {CellBonus::Bomb, 3});
    collect(CellBonus::Exchange);
    collect(CellBonus::Bomb);
    EXPECT_EQ(rules.getWayOut(), CellBonus::Bomb);
    // A bomb aimed at a free cell or off the board is not spent, so the single one still works on
    // {0, 0}. After that even a filled cell is refused.
    EXPECT_FALSE(rules.useBomb({3, 0}));
    EXPECT_FALSE(rules.useBomb({-1, 0}));
    EXPECT_TRUE(rules.useBomb({0, 0}));
    EXPECT_FALSE(rules.useBomb({1, 0}));

    EXPECT_EQ(collect(CellBonus::Extra), CellBonus::Extra);
    // While one wipe is due, a second one is not granted.
    EXPECT_EQ(collect(CellBonus::Extra), CellBonus::None);
    EXPECT_EQ(rules.getWayOut(), CellBonus::Extra);
    board.preview(BlockShape::of(SquareBrick), {4, 4});
    // Two of the three blocks are left after the bomb, and the previewed square does not count.
    // The wipe also takes the bonus that lay on {2, 0}.
    EXPECT_EQ(rules.wipe().size(), 2);
    EXPECT_EQ(rules.getBonus({2, 0}).kind, CellBonus::None);

    EXPECT_EQ(rules.getWayOut(), CellBonus::Exchange);
    EXPECT_TRUE(rules.useExchange());
    EXPECT_FALSE(rules.useExchange());
    EXPECT_EQ(rules.getWayOut(), CellBonus::None);
}

TEST_F(BlockRulesTest, OnlyTheFirstPassingOfAnEarlierBestIsANewBest) {
    // A best of 0 means that there is none to pass, and drawing level is not passing.
    EXPECT_FALSE(rules.checkIsNewBest(5, 0));
    EXPECT_FALSE(rules.checkIsNewBest(5, 5));
    EXPECT_TRUE(rules.checkIsNewBest(6, 5));
    rules.addScore(6);
    EXPECT_FALSE(rules.checkIsNewBest(6, 6));
    rules.newGame();
    EXPECT_TRUE(rules.checkIsNewBest(7, 6));
}

TEST(BlockLayout, FollowsTheViewAndForgivesTheLeftAndBottomEdges) {
    for (const auto& [view, share] :
         {std::pair<Size, float>{{600, 800}, 0.7f}, {{540, 800}, 0.8f}, {{480, 800}, 0.9f}, {{480, 1040}, 0.95f}}) {
        const BlockLayout layout(view, 60);
        EXPECT_FLOAT_EQ(8 * layout.cellSize, share * view.width);
        EXPECT_GT(layout.frame.y, layout.bonusRowCentre.y + 30);
        const auto cellAt = [&](Vec2 cells) { return layout.getPointInBoard(layout.origin + cells * layout.cellSize); };
        // Half a cell is added and the rest cut off towards zero: -1.4 becomes -0.9 and then 0,
        // -1.6 becomes -1.1 and then -1. A piece nearly one and a half cells too far left or down
        // thus still lands in the first column or row. At the top there is no such slack: 7.6
        // gives 8, which is off the board.
        EXPECT_EQ(cellAt({-1.4f, -1.6f}), (PointGame{0, -1}));
        EXPECT_EQ(cellAt({2.4f, 7.6f}), (PointGame{2, 8}));
    }
}

} // namespace
} // namespace kavrin
