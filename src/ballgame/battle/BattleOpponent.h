#pragma once

#include "ballgame/battle/BattleMove.h"
#include "ballgame/battle/LineJudge.h"

#include <optional>

namespace kavrin {

/// The computer's search for a move. It looks one move ahead and draws no random numbers: it completes a line if it
/// can, else builds the longest, and of balls that do equally well it moves one near the centre.
class BattleOpponent {
public:
    explicit BattleOpponent(const BoardData& board) : board(board) {}

    /// None when no ball can move.
    std::optional<BattleMove> getMovePoint();

private:
    /// The best that one ball can do.
    struct Plan {
        BattleMove move;
        bool completes = false;
        MaxPoint line{};
    };

    std::optional<Plan> planFor(PointGame ball);
    std::vector<PointGame> findTargets(PointGame ball);
    static bool winsTie(const Plan& plan, PointGame target, const MaxPoint& line);
    std::optional<BattleMove> nearestToCentre(std::span<const BattleMove> pool) const;

    const BoardData& board;
    PathSearch ways;
};

} // namespace kavrin
