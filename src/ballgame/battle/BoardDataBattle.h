#pragma once

#include "ballgame/battle/BattleMove.h"
#include "ballgame/board/BoardData.h"

#include <optional>

namespace kavrin {

/// What one turn did, for the view to show afterwards.
struct BattleTurn {
    /// The moved ball made no line, so the next balls grew.
    bool grew = false;
    std::vector<PointGame> grownBalls;
    /// The removed balls, with the codes they had.
    std::vector<PlacedCode> eatenBalls;
    int eatScore = 0;
};

/// One side's board in a race: the classic board, which plays a whole turn at once.
class BoardDataBattle : public BoardData {
public:
    /// The codes that both sides start from: five balls and three next balls.
    static std::vector<int> drawStartBoard();

    /// Plays a turn, whether or not the ball has a way to its target.
    BattleTurn moveBall(BattleMove move);
    /// The computer's choice; none when no ball can move.
    std::optional<BattleMove> getMovePoint() const;

private:
    /// Removes and scores the lines through these cells. Returns whether there were any.
    bool checkEatPoint(std::span<const PointGame> through, BattleTurn& turn);
};

} // namespace kavrin
