/*
 * Plays a whole turn on the cells at once and records it in a `BattleTurn` for the view. If the
 * moved ball completes no line, the next balls grow, may complete lines themselves, and new ones
 * are drawn.
 */
#include "ballgame/battle/BoardDataBattle.h"

#include "ballgame/battle/BattleOpponent.h"
#include "ballgame/board/EatScore.h"
#include "core/GameUtility.h"

namespace kavrin {

namespace {

constexpr float kStartCellFactor = 0.99999f;

int drawStartColour() {
    // The factor just under 7 keeps even a draw of 1 at colour 7; 0.5 gives 3.49, cut to 3, plus
    // 1: colour 4.
    return static_cast<int>(GameUtility::getRandom() * 6.999999f) + 1;
}

/// Draws its next balls in the same way as its starting balls.
class StartBoard : public BoardData {
public:
    StartBoard() : BoardData({}, {kStartCellFactor, kStartCellFactor, drawStartColour, drawStartColour}) {}
};

} // namespace

std::vector<int> BoardDataBattle::drawStartBoard() {
    StartBoard board;
    board.newGame();
    return board.getCells();
}

BattleTurn BoardDataBattle::moveBall(BattleMove move) {
    BattleTurn turn;
    const int covered = carryBall(move.moveFrom, move.moveTo);
    if (checkEatPoint({&move.moveTo, 1}, turn)) {
        // The line has freed this cell, so the covered next ball can return to it.
        if (isNextBallCode(covered))
            setCode(move.moveTo, covered);
        return turn;
    }

    // The moved ball stays, so the covered next ball needs another cell before the growth below.
    if (isNextBallCode(covered))
        randomReplace(covered);
    turn.grew = true;
    turn.grownBalls = growNextBalls();
    checkEatPoint(turn.grownBalls, turn);
    randomNext();
    return turn;
}

bool BoardDataBattle::checkEatPoint(std::span<const PointGame> through, BattleTurn& turn) {
    turn.eatenBalls = findLines(through);
    for (const PlacedCode& ball : turn.eatenBalls)
        setCode(ball.cell, kFreedCode);
    turn.eatScore = classicEatScore(static_cast<int>(turn.eatenBalls.size()));
    return !turn.eatenBalls.empty();
}

std::optional<BattleMove> BoardDataBattle::getMovePoint() const {
    return BattleOpponent(*this).getMovePoint();
}

} // namespace kavrin
