#include "core/IntList.h"
#include "core/Keys.h"
#include "numbers/drop/GUIMerge.h"
#include "numbers/drop/GroupCenter.h"
#include "numbers/pop/BoardPop.h"
#include "numbers/pop/GUIPop.h"
#include "numbers/twenty/GUIGameTwenty.h"
#include "support/Tour.h"
#include "support/TurnWatch.h"
#include "support/TwentySketch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kavrin {
namespace {

using testing::IsSupersetOf;

/// One scoring turn of a number game, played from a save.
struct Turn {
    const char* name;
    const char* tour;
    std::function<void()> prepare;
    /// Makes the move and waits for the turn to end.
    std::function<void(Player&)> play;
    /// What the turn stores: its score, best, board, pieces and flags.
    std::vector<std::string> keys;
    /// Some of the values that the whole turn leaves.
    StoredKeys ending;
};

// The drop game

const GroupCenter& dropBoard() {
    return gui<GUIMerge>().getBoard();
}

/// Cells from the bottom row up.
void prepareDrop(std::vector<int> cells) {
    cells.resize(DropRules::kCellCount);
    store(keys::isTutorial, false);
    store(keys::saveScoreMerge, 5);
    store(keys::highscoreMerge, 5);
    store(keys::dataMerge, joinInts(cells));
}

void dropInto(Player& player, int column) {
    player.tap(dropBoard().toWorld(dropBoard().centreOf({column, 3})));
    player.wait(2);
}

const std::vector<std::string> kDropKeys{"isTutorial", "saveScoreMerge", "highscoreMerge", "dataMerge"};

// The pop game

const BoardPop& popBoard() {
    return gui<GUIPop>().getBoard();
}

/// The given cells of the bottom row; the rest of the first square is a chequer of numbers that are never drawn.
void preparePop(const std::vector<int>& bottomRow, int bombs) {
    std::vector<int> cells(BoardDataPop::kCellCount);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            cells[BoardDataPop::indexOf({x, y})] =
                y == 0 && x < std::ssize(bottomRow) ? bottomRow[x] : 20 + (x + 2 * y) % 5;
    store(keys::dataPop, joinInts(cells));
    store(keys::saveScorePop, 10);
    store(keys::highscorePop, 10);
    store(keys::maxNum, 4);
    store(keys::numBomb, bombs);
}

void tapPop(Player& player, PointGame cell) {
    player.tap(popBoard().toWorld(popBoard().centreOf(cell)));
    player.wait(1);
}

const std::vector<std::string> kPopKeys{"saveScorePop", "highscorePop", "dataPop", "maxNum", "numBomb"};

// The twenty game

void prepareTwenty(std::string_view sketch, int maxNumber, int score) {
    store(keys::firstTimeTwenty, false);
    store(keys::highscoreSumTwenty, 1005);
    store(keys::highscoreTwenty, 8);
    sketchTwenty(sketch, maxNumber, score).write();
}

/// Counts rows from the floor.
Vec2 twentyCell(int column, int height) {
    const TwentyStack& stack = gui<GUIGameTwenty>().getRules().getStack();
    return stack.centreOf({column, stack.getCurrentRow() - height});
}

void dragTwenty(Player& player, Vec2 from, Vec2 to) {
    player.drag(from, to);
    player.wait(1);
}

std::vector<std::string> twentyKeys() {
    std::vector<std::string> names{"currentRowTwenty", "maxNumberTwenty",    "timeTwenty",
                                   "saveScoreTwenty",  "highscoreSumTwenty", "highscoreTwenty"};
    for (int cell = 0; cell < TwentyStack::kCellCount; ++cell)
        names.push_back(keys::numTwenty(cell).name.text());
    return names;
}

std::vector<Turn> scoringTurns() {
    return {
        {"a drop whose merge sets off another",
         "drop",
         [] {
             prepareDrop({0, 2, 1});
         },
         [](Player& player) { dropInto(player, 2); },
         kDropKeys,
         {{"saveScoreMerge", "8"}, {"highscoreMerge", "8"}}},
        {"a drop onto a full column",
         "drop",
         [] { prepareDrop({6, 0, 0, 0, 0, 7, 0, 0, 0, 0, 6, 0, 0, 0, 0, 7, 0, 0, 0, 0, 6, 0, 0, 0, 0, 7}); },
         [](Player& player) { dropInto(player, 0); },
         kDropKeys,
         {{"saveScoreMerge", "0"}}},
        {"a pop of three",
         "pop",
         [] {
             preparePop({1, 1, 1}, 1);
         },
         [](Player& player) {
             tapPop(player, {0, 0});
         },
         kPopKeys,
         {{"saveScorePop", "12"}, {"highscorePop", "12"}}},
        {"a bomb",
         "pop",
         [] {
             preparePop({1, 2, 2}, 2);
         },
         [](Player& player) {
             player.tapButton(GUIPop::kBombButton);
             tapPop(player, {0, 0});
         },
         kPopKeys,
         {{"saveScorePop", "10"}, {"numBomb", "1"}}},
        {"a drag whose merge lets a tile fall onto its equal",
         "twenty",
         [] { prepareTwenty("55.66.8/1212128", 8, 1000); },
         [](Player& player) { dragTwenty(player, twentyCell(0, 1), twentyCell(1, 1)); },
         twentyKeys(),
         {{"saveScoreTwenty", "1026"}, {"highscoreSumTwenty", "1026"}, {"highscoreTwenty", "9"}}},
        {"a drag that reaches a threshold, and its OK",
         "twenty",
         [] { prepareTwenty("99.1244", 9, 1000); },
         [](Player& player) {
             dragTwenty(player, twentyCell(0, 0), twentyCell(1, 0));
             player.wait(2);
             player.tapButton(GUIGameTwenty::Button::Ok);
             player.wait(3);
         },
         twentyKeys(),
         {{"saveScoreTwenty", "1118"}, {"highscoreSumTwenty", "1118"}, {"highscoreTwenty", "10"}}},
        {"a drag that fills the board",
         "twenty",
         [] { prepareTwenty("......1/......2/......3/......4/......5/......6/......7/99....8", 9, 1000); },
         [](Player& player) { dragTwenty(player, twentyCell(0, 0), twentyCell(1, 0)); },
         twentyKeys(),
         {{"currentRowTwenty", "-1"}, {"highscoreSumTwenty", "1018"}, {"highscoreTwenty", "10"}}},
    };
}

// Each write is what a kill right after it would leave: it must hold the turn before, or the whole turn.
TEST(TurnWrite, EveryWriteOfATurnHoldsTheTurnBeforeOrTheWholeTurn) {
    for (const Turn& turn : scoringTurns()) {
        SCOPED_TRACE(turn.name);
        Player player({.prepare = turn.prepare});
        findTour(turn.tour).open(player);
        flushSettingsToDisk();
        TurnWatch watch(turn.keys);
        watch.begin();

        turn.play(player);
        EXPECT_FALSE(engine::settings().isHeld());
        watch.expectWholeTurn(turn.name);
        EXPECT_THAT(watch.keysInStore(), IsSupersetOf(turn.ending));

        // Nothing of the turn is left out of its write.
        const std::size_t writes = watch.getWrites().size();
        flushSettingsToDisk();
        EXPECT_EQ(watch.getWrites().size(), writes);
    }
}

} // namespace
} // namespace kavrin
