/*
 * Tests the rules of Twenty without a screen: touches go in as points on the board and time as
 * calls of update(), and the outcome is read as a text sketch, score, phase and calls to the
 * listener. play() carries a tile along a way, releases it and runs frames until falls and merges
 * are done, while callRow() makes the next row due. The fixture is itself the listener, and its
 * two counters add up over the games started within a test.
 */
#include "numbers/twenty/TwentyRules.h"

#include "core/GameUtility.h"
#include "core/Keys.h"
#include "support/TwentySketch.h"

#include <gtest/gtest.h>

#include <set>

namespace kavrin {
namespace {

constexpr float kFrame = 1.0f / 60;
/// Seven rows in one column; with one more below them the board is full.
const std::string kTower = "......1/......2/......3/......4/......5/......6/......7/";

class TwentyRulesTest : public testing::Test, protected TwentyListener {
protected:
    // maxNumber is the highest number reached so far. It sets the range of new rows and decides
    // whether a merge counts as a new number.
    void start(std::string_view sketch, int maxNumber = 9) { rules.newGame(sketchTwenty(sketch, maxNumber)); }
    std::string board() const { return sketchOf(stack); }

    /// Counts rows from the floor, since lifting a tile may renumber those of the stack.
    Vec2 at(float column, float height) const {
        // The halves lead from a cell's corner to its centre, so at(0, 0) is the middle of the
        // lowest cell on the left. Fractions are allowed: at(2.49f, 0) lies a hundredth of a
        // square left of column 2.
        return Vec2{geometry.START_X, geometry.getBoard().y} +
               Vec2{column + 0.5f, height + 0.5f} * geometry.WIDTH_SQUARE;
    }
    // The tile is still in the hand afterwards, so a test can run frames or save before it calls
    // release().
    void carry(const std::vector<Vec2>& way) {
        rules.pickUp(way.front());
        for (const Vec2 point : way)
            rules.dragTo(point);
    }
    // With the default of 0 the clock for new rows stands still, while falls and rises, which go
    // by frames, carry on.
    void run(int frames, float dt = 0) {
        for (int frame = 0; frame < frames; ++frame)
            rules.update(dt);
    }
    void play(const std::vector<Vec2>& way) {
        carry(way);
        rules.release();
        run(200);
    }
    void callRow() { rules.update(TwentySave::kFirstRowInterval); }

    void onRowEntered() override { ++rowsEntered; }
    void onGameOver() override { ++gamesEnded; }

    // The order of these members matters: rules is built from geometry, and stack is a reference
    // taken from rules.
    TwentyGeometry geometry{{480, 800}, 690};
    TwentyRules rules{geometry, *this};
    const TwentyStack& stack = rules.getStack();
    int rowsEntered = 0;
    int gamesEnded = 0;
};

TEST_F(TwentyRulesTest, NewGameDealsTwoLowRowsAndWaitsTenSecondsForOneMore) {
    rules.newGame();
    // These 500 frames are 8.3 seconds. If the second newGame() kept their time, a row would come
    // during the 595 frames below, which are 9.9 seconds. The 400 after those pass the ten-second
    // mark.
    run(500, kFrame);
    rules.newGame();
    ASSERT_EQ(stack.getOccupiedCells().size(), 14u);
    for (const PointGame cell : stack.getOccupiedCells()) {
        EXPECT_TRUE(stack.valueAt(cell) >= 1 && stack.valueAt(cell) <= 3);
        EXPECT_FALSE(stack.holds(TwentyStack::above(cell), stack.valueAt(cell)));
    }
    run(595, kFrame);
    EXPECT_EQ(rowsEntered, 0);
    run(400, kFrame);
    EXPECT_EQ(rowsEntered, 1);
}

TEST_F(TwentyRulesTest, NewRowsFollowTheHighestNumber) {
    // In the cases from 11 on, the interval falls by 0.1 for each further number: 9.3 at 11, 9.1
    // at 13 and 7.4 at 30.
    const struct {
        int maxNumber, lowest, highest;
        float interval;
    } cases[] = {{5, 1, 2, 7}, {9, 1, 6, 7}, {10, 2, 7, 7}, {11, 2, 8, 9.3f}, {13, 3, 10, 9.1f}, {30, 11, 27, 7.4f}};
    for (const auto& test : cases) {
        std::set<int> values;
        for (int round = 0; round < 50; ++round) {
            // The new row comes in at the bottom as row 1 and the old one becomes row 0. At a
            // highest number of 5 just 1 and 2 are dealt, and a tile must differ from the one
            // above it, so 1212121 gets 2121212 below it.
            start("1212121", test.maxNumber);
            callRow();
            for (int column = 0; column < TwentyStack::kColumns; ++column) {
                values.insert(stack.valueAt({column, 1}));
                EXPECT_NE(stack.valueAt({column, 1}), stack.valueAt({column, 0}));
            }
        }
        // The values are random, so 50 rows, or 350 tiles, are gathered to meet both ends of the
        // range.
        EXPECT_EQ(*values.begin(), test.lowest);
        EXPECT_EQ(*values.rbegin(), test.highest);
        EXPECT_NEAR(rules.toSave()->rowInterval, test.interval, 1e-4);
    }
}

TEST_F(TwentyRulesTest, MovesMergeFallAndChain) {
    // A merge earns twice the number on either tile. In the last case the 1s give 2, then the 2s
    // 4, the 3s 6 and the 4s 8, together 20. A pair is left over in the other boards, which keeps
    // a new row from being called.
    const struct {
        const char* what;
        const char* before;
        std::vector<Vec2> way;
        const char* after;
        int score;
    } cases[] = {
        {"dragged into an equal", "6.6..88", {at(0, 0), at(2, 0)}, "..7..88", 12},
        {"merges with the first on its way", "6.6.6.7", {at(0, 0), at(4, 0)}, "..7.6.7", 12},
        {"dropped on an equal", "2.2..88", {at(0, 0), at(0, 5), at(2, 5)}, "..3..88", 4},
        {"dropped on another", "2.3..88", {at(0, 0), at(0, 5), at(2.3f, 5)}, "..2/..3..88", 0},
        {"dropped down a shaft", "14/25.6/37.8.88", {at(0, 2), at(0, 4), at(2, 4)}, ".4/25.6/3718.88", 0},
        {"pulled from under a column", "1/2/3....88", {at(0, 0), at(2, 0)}, "1/2.3..88", 0},
        {"equals meet when the one between goes", "5/2/3/2....88", {at(0, 1), at(2, 1)}, "5/3.3..88", 4},
        {"a chain down a column", "1/2/3/4.1..88", {at(2, 0), at(2, 5), at(0, 5)}, "5....88", 20},
    };
    for (const auto& test : cases) {
        start(test.before);
        play(test.way);
        EXPECT_EQ(board(), test.after) << test.what;
        EXPECT_EQ(rules.getScore(), test.score) << test.what;
    }
}

TEST_F(TwentyRulesTest, DragStopsAtWallsAndCorners) {
    // The end is the centre of the held tile. Beside an obstacle it stops a hundredth of a square
    // short, and at the floor it may sink by a twentieth. With the finger above or beside the
    // board, the tile stays where it was.
    const struct {
        const char* what;
        const char* board;
        Vec2 from, finger, end;
    } cases[] = {
        {"to the right", "1..2", at(0, 0), at(5, 0), at(2.49f, 0)},
        {"to the left", "..2..1", at(5, 0), at(0, 0), at(2.51f, 0)},
        {"straight up", "3/1/2", at(0, 1), at(0, 5), at(0, 1.49f)},
        {"straight down", "1/2/1", at(0, 2), at(0, 0), at(0, 1.51f)},
        {"past the corner of a neighbour", "12", at(0, 0), at(1, 1.5f), at(0.49f, 0.735f)},
        {"across an open corner", "1.2", at(0, 0), at(1, 1.5f), at(1, 1.5f)},
        {"below the floor", "1", at(0, 0), at(3, -2), at(3, -0.05f)},
        {"above the board", "1", at(0, 0), at(3, 7.6f), at(0, 0)},
        {"beside the board", "1", at(0, 0), at(6.2f, 3), at(0, 0)},
    };
    for (const auto& test : cases) {
        start(test.board);
        rules.pickUp(test.from);
        rules.dragTo(test.finger);
        ASSERT_TRUE(rules.getHeldTile()) << test.what;
        EXPECT_LT((rules.getHeldTile()->centre - test.end).length(), 1.1f) << test.what;
    }
}

TEST_F(TwentyRulesTest, FallingTileIsCaughtAndASecondFingerDropsIt) {
    start("1.3..88");
    carry({at(0, 0), at(0, 6)});
    rules.release();
    run(10);
    const Vec2 inTheAir = rules.getFallingTiles().front().centre;
    // The touch goes to where the tile is at this moment, between two cells, and the tile must
    // then hang there.
    rules.pickUp(inTheAir);
    run(100);
    ASSERT_TRUE(rules.getHeldTile());
    EXPECT_EQ(rules.getHeldTile()->centre, inTheAir);

    // The second touch lets go of the 1 and does not pick up the 3.
    rules.pickUp(at(2, 0));
    run(100);
    EXPECT_FALSE(rules.getHeldTile());
    EXPECT_EQ(board(), "1.3..88");
}

TEST_F(TwentyRulesTest, RiseTakesTwentyFramesAndCarriesTheHeldTile) {
    start("8/9");
    callRow();
    // The 8 is lifted, so row 0 is now that of the 9. It climbs from height 0 to 0.5 in ten frames
    // and to 1 in twenty, while the held 8 goes from 1 to 2.
    rules.pickUp(at(0, 1));
    run(10);
    EXPECT_NEAR(stack.centreOf({0, 0}).y, at(0, 0.5f).y, 0.01);
    run(10);
    EXPECT_FALSE(stack.isRising());
    EXPECT_NEAR(stack.centreOf({0, 0}).y, at(0, 1).y, 0.01);
    EXPECT_NEAR(rules.getHeldTile()->centre.y, at(0, 2).y, 0.01);
}

TEST_F(TwentyRulesTest, TileOvertakenByTheStackOrByAFallingTileIsKept) {
    start("79");
    callRow();
    // The 7 is let go above the 9 at a height that the rising 9 is about to reach. It must end on
    // top of it. The third row is random, so just the first two are compared.
    carry({at(0, 0), at(0, 0.7f), at(0, 1), at(1, 0.7f)});
    rules.release();
    run(100);
    EXPECT_EQ(board().substr(0, 6), ".7/.9/");

    // The 1 falls down column 1 while the 4 is held on the floor there. The 1 ends on the floor
    // and the 4, once released, on top of it, with nothing merged or lost.
    start("1/2.3/4.5..88");
    carry({at(0, 2), at(0, 4), at(1, 4)});
    rules.release();
    carry({at(0, 0), at(1, 0)});
    run(100);
    rules.release();
    run(100);
    EXPECT_EQ(board(), ".43/215..88");
    EXPECT_EQ(rules.getScore(), 0);
}

TEST_F(TwentyRulesTest, MergeThatLeavesNoPairCallsARow) {
    // The 2 that comes of the merge and the 3 are no pair, so a row comes without any time
    // passing.
    start("11.3");
    play({at(0, 0), at(1, 0)});
    EXPECT_EQ(rowsEntered, 1);

    // The 1 on the floor and the 1 at the top are still a pair, so no row is called on the full
    // board. In the next game that pair is missing, and the called row ends it.
    start(kTower + "88.1..a", 11);
    play({at(0, 0), at(1, 0)});
    EXPECT_EQ(gamesEnded, 0) << "one of the pair is in the eighth row";

    start(kTower + "88....a", 11);
    play({at(0, 0), at(1, 0)});
    EXPECT_EQ(gamesEnded, 1);
    EXPECT_FALSE(rules.toSave());
}

TEST_F(TwentyRulesTest, FullBoardEndsWithTheNextRowUnlessItsTopIsTakenDown) {
    start(kTower + "......8");
    callRow();
    // A further call after the end must not report it again: the listener has been told once.
    callRow();
    EXPECT_EQ(rules.getPhase(), TwentyPhase::GameOver);
    EXPECT_EQ(gamesEnded, 1);

    start(kTower + "......8");
    // Takes the 1 out of the eighth row and drops it in column 3, so the next row fits.
    play({at(6, 7), at(3, 7)});
    callRow();
    EXPECT_EQ(rules.getPhase(), TwentyPhase::Playing);
}

TEST_F(TwentyRulesTest, ThresholdPausesTheGameAndThenClearsTheLowTiles) {
    const struct {
        const char* before;
        int maxNumber;
        const char* after;
        int score;
    } cases[] = {{"...5/99.1244", 9, ".a.5244", 18 + 100}, {"...5/cc.1244", 12, ".d.5.44", 24 + 169}};
    for (const auto& test : cases) {
        start(test.before, test.maxNumber);
        play({at(0, 0), at(1, 0)});
        // While the game waits in NewNumber, neither the time for a row nor a touch has any
        // effect.
        callRow();
        rules.pickUp(at(5, 0));
        EXPECT_EQ(rules.getPhase(), TwentyPhase::NewNumber);
        EXPECT_EQ(rowsEntered, 0);
        EXPECT_FALSE(rules.getHeldTile());

        // Taken before the tiles are cleared, yet equal to the save afterwards, so leaving during
        // the pause costs nothing of the reward.
        const auto savedMeanwhile = rules.toSave();
        rules.showNextNumber();
        run(100);
        EXPECT_EQ(board(), test.after);
        EXPECT_EQ(rules.getScore(), test.score);
        EXPECT_EQ(savedMeanwhile, rules.toSave());
    }
}

TEST_F(TwentyRulesTest, TileInHandIsLetGoWhenAFallingOneReachesAThreshold) {
    // The first 9 falls towards the other while the 5 is held. The 10 they make pauses the game,
    // and the 5 has to be back on the floor of column 4.
    start("9.9.544");
    carry({at(0, 0), at(0, 5), at(2, 5)});
    rules.release();
    carry({at(4, 0), at(4, 3)});
    run(100);
    EXPECT_EQ(rules.getPhase(), TwentyPhase::NewNumber);
    EXPECT_FALSE(rules.getHeldTile());
    EXPECT_EQ(board(), "..a.544");
}

TEST_F(TwentyRulesTest, ClearingTheTopOfAFullBoardMakesRoomForARow) {
    // The 10 clears the 1s, among them the one in the eighth row. The 4s keep a pair on the board,
    // so the merge itself does not call a row.
    start(kTower + "99.44.8");
    play({at(0, 0), at(1, 0)});
    rules.showNextNumber();
    callRow();
    EXPECT_EQ(rowsEntered, 1);
    EXPECT_EQ(gamesEnded, 0);
}

TEST_F(TwentyRulesTest, SaveKeepsHeldAndFallingTilesAndLeavesTheGameAlone) {
    start("1/2/3....88");
    carry({at(0, 0), at(2, 0), at(2, 6)});
    ASSERT_FALSE(rules.getFallingTiles().empty());
    rules.toSave()->write();
    // The save shows the tiles where they will land: the held 3 on the floor of column 2, the
    // falling 1 and 2 in column 0.
    EXPECT_EQ(TwentySave::read(), sketchTwenty("1/2.3..88"));
    // Cells are numbered row by row from the top, so 9 is row 1, column 2: 1 * 7 + 2.
    EXPECT_EQ(load(keys::numTwenty(9)), 3);
    EXPECT_TRUE(rules.getHeldTile());
}

TEST_F(TwentyRulesTest, SaveOutOfRangeIsNoSave) {
    // One damage is done to a fresh valid save at a time. Rows are numbered 0 to 7, so 8 is the
    // first value past the end.
    const std::function<void()> damages[] = {
        [] { TwentySave::erase(); },
        [] { store(keys::currentRowTwenty, 8); },
        [] { store(keys::maxNumberTwenty, 4); },
        [] { store(keys::maxNumberTwenty, 104); },
        [] { store(keys::timeTwenty, 0); },
        [] { store(keys::timeTwenty, 1e9f); },
    };
    for (const auto& damage : damages) {
        sketchTwenty("12").write();
        ASSERT_TRUE(TwentySave::read());
        damage();
        EXPECT_FALSE(TwentySave::read());
    }
}

/// A merge makes one tile of twice the weight out of two, so only rows and clearings may change the total.
TEST_F(TwentyRulesTest, RandomFingersNeverLoseATileOrMergeUnequalOnes) {
    // A tile weighs 2 to the power of its number: two 3s weigh 8 + 8 = 16, as does the 4 they
    // make. Held and falling tiles are counted too, because they are not in the stack.
    const auto weigh = [this] {
        long total = rules.getHeldTile() ? 1L << rules.getHeldTile()->value : 0;
        for (const PointGame cell : stack.getOccupiedCells())
            total += 1L << stack.valueAt(cell);
        for (const FreeTile& tile : rules.getFallingTiles())
            total += 1L << tile.value;
        return total;
    };
    using GameUtility::getRandom;
    for (int step = 0; step < 50'000; ++step) {
        // Starts over after an end and also after a new number, so showNextNumber() is not needed
        // here.
        if (rules.getPhase() != TwentyPhase::Playing)
            rules.newGame();
        const long before = weigh();
        const int rowsBefore = rowsEntered;
        const Vec2 finger = at(9 * getRandom() - 1, 10 * getRandom() - 1);
        if (step % 5 == 0)
            rules.pickUp(finger);
        rules.dragTo(finger);
        rules.update(kFrame);
        // A new row adds weight, and a new number or the end changes the phase, so those steps are
        // left out.
        if (rowsEntered == rowsBefore && rules.getPhase() == TwentyPhase::Playing) {
            ASSERT_EQ(weigh(), before) << step;
        }
    }
    // Shows that the random play did fill boards to the end.
    EXPECT_GT(gamesEnded, 0);
}

} // namespace
} // namespace kavrin
