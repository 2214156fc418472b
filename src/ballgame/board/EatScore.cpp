#include "ballgame/board/EatScore.h"

#include <algorithm>
#include <cmath>

namespace kavrin {

namespace {

constexpr int kClassicLine = 5;
constexpr int kBallsForTopScore = 15;
constexpr int kTopScore = 200;
/// The level score outgrows an int at about twenty extra balls, which four lines through one cell can hold.
constexpr double kMostLevelPoints = 100'000'000;

} // namespace

int classicEatScore(int balls) {
    if (balls < kClassicLine)
        return 0;
    return balls < kBallsForTopScore ? balls * (balls - kClassicLine + 1) : kTopScore;
}

int largeBoardEatScore(int balls) {
    return classicEatScore(balls - 1);
}

int levelEatScore(int balls, int lineLength) {
    if (balls < lineLength)
        return 0;
    double points = lineLength;
    for (int extra = 1; extra <= balls - lineLength; ++extra)
        points = std::min(std::ceil((extra * 0.1 + 1.5) * points), kMostLevelPoints);
    return static_cast<int>(points);
}

} // namespace kavrin
