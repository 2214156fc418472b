/*
 * Sets up a ball board whose size, line length and number of next balls can be replaced later,
 * while the seven starting balls and the colour draw stay as built.
 */
#include "ballgame/board/ExtraBoardData.h"

#include "core/GameUtility.h"

namespace kavrin {

namespace {

constexpr float kDrawFactor = 0.99999f;
constexpr int kStartBalls = 7;

int drawColour() {
    return GameUtility::getRandomIndex(kBallColours, kDrawFactor) + 1;
}

} // namespace

ExtraBoardData::ExtraBoardData()
    : BoardData({.boardSize = 7, .lineLength = 4, .nextBalls = 3, .startBalls = kStartBalls},
                {kDrawFactor, kDrawFactor, drawColour, drawColour}) {}

void ExtraBoardData::setMeasures(int boardSize, int lineLength, int nextBalls) {
    setRules({boardSize, lineLength, nextBalls, kStartBalls});
}

} // namespace kavrin
