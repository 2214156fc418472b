/*
 * Carries what a turn must remember between its steps: the cells whose lines are to be checked,
 * and a next ball covered by the move, which ends up in a random cell or back in its own.
 */
#include "ballgame/board/LineTurn.h"

namespace kavrin {

void LineTurn::move(PointGame from, PointGame to) {
    pass();
    checkList.push_back(to);
    if (const int covered = board.carryBall(from, to); isNextBallCode(covered))
        setAside = PlacedCode{to, covered};
}

void LineTurn::pass() {
    checkList.clear();
    setAside.reset();
}

bool LineTurn::land() {
    if (!findEaten().empty())
        return true;
    if (setAside)
        board.randomReplace(setAside->code);
    setAside.reset();
    return false;
}

std::vector<PointGame> LineTurn::grow() {
    std::vector<PointGame> grown = board.growNextBalls();
    checkList.insert(checkList.end(), grown.begin(), grown.end());
    return grown;
}

bool LineTurn::remove(std::span<const PlacedCode> eaten) {
    for (const PlacedCode& ball : eaten)
        board.setCode(ball.cell, kFreedCode);
    if (!setAside)
        return false;
    // Has to follow the loop, which would otherwise overwrite this cell with the freed code.
    board.setCode(setAside->cell, setAside->code);
    setAside.reset();
    return true;
}

} // namespace kavrin
