/*
 * Mixes bricks into the stream of next balls. Every draw goes through one counter: below the
 * threshold it counts up and passes the draw to the base class, otherwise it returns a brick and
 * sets a new threshold that grows with the bricks already standing.
 */
#include "ballgame/board/BoardDataChallenge.h"

#include <algorithm>
#include <limits>

namespace kavrin {

namespace {

constexpr int kLeastThreshold = 20;
constexpr int kThresholdPerBrick = 15;
/// Past the threshold, so that a game opens with a brick.
constexpr int kStartCounter = 30;

// clang-format off
constexpr int kTutorialBoard[] = {
    2, 0, 1, 0, 0, 0, 0, 0,  0,
    0, 5, 0, 0, 0, 0, 0, 0,  0,
    9, 0, 0, 0, 0, 0, 0, 4,  0,
    0, 0, 0, 0, 0, 0, 0, 10, 0,
    3, 3, 3, 3, 0, 3, 0, 0,  0,
    0, 0, 0, 0, 0, 0, 0, 4,  0,
    0, 0, 0, 0, 0, 0, 4, 0,  0,
    0, 0, 0, 0, 3, 4, 0, 0,  0,
    0, 0, 0, 0, 0, 0, 0, 0,  kBrickCode,
};
// clang-format on
constexpr PointGame kTutorialReservedCell{0, 7};

} // namespace

void BoardDataChallenge::newGame() {
    // Set ahead of the base call, so that a draw made while dealing finds 30 against 20.
    setBrickCounter(kStartCounter, kLeastThreshold);
    BoardData::newGame();
}

void BoardDataChallenge::newGameTutorial() {
    loadGame(kTutorialBoard);
    reserve(kTutorialReservedCell);
}

void BoardDataChallenge::setBrickCounter(int placed, int threshold) {
    numNoBrick = placed;
    targetSpecial = threshold;
}

int BoardDataChallenge::drawNextCode() {
    if (numNoBrick < targetSpecial) {
        ++numNoBrick;
        return BoardData::drawNextCode();
    }
    // Counted before the new brick is handed out, so it is not included: with two standing, the
    // next threshold is 2 × 15 + 20 = 50.
    const auto standing = static_cast<int>(std::ranges::count(getCells(), kBrickCode));
    setBrickCounter(0, standing * kThresholdPerBrick + kLeastThreshold);
    return kBrickCode;
}

PointGame BoardDataChallenge::getBreakPoint(PointGame rowAndColumn) const {
    PointGame nearest = kNoBrick;
    int leastSquare = std::numeric_limits<int>::max();
    for (const PlacedCode& brick : findCells(isBrickCode)) {
        // Cells are (column, row) but this method speaks (row, column), hence the swap.
        const PointGame place{brick.cell.y, brick.cell.x};
        const PointGame apart = place - rowAndColumn;
        if (const int square = apart.x * apart.x + apart.y * apart.y; square < leastSquare) {
            leastSquare = square;
            nearest = place;
        }
    }
    return nearest;
}

} // namespace kavrin
