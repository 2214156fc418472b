#include "ballgame/battle/BattleOpponent.h"

#include <cmath>
#include <utility>

namespace kavrin {

namespace {

/// From this length on, a line is worth a little more if building it pushes a foreign next ball out of its way.
constexpr int kShortestDefendedLine = 3;
constexpr int kFarAway = 1000;

} // namespace

std::optional<BattleMove> BattleOpponent::getMovePoint() {
    std::vector<BattleMove> pool;
    std::pair poolRank{false, 0};
    for (const PlacedCode& ball : board.findCells(isBallCode)) {
        const std::optional<Plan> plan = planFor(ball.cell);
        if (!plan)
            continue;
        const std::pair rank{plan->completes, plan->line.value};
        if (rank > poolRank) {
            pool.clear();
            poolRank = rank;
        }
        if (rank == poolRank)
            pool.push_back(plan->move);
    }
    return nearestToCentre(pool);
}

std::optional<BattleOpponent::Plan> BattleOpponent::planFor(PointGame ball) {
    const std::vector<PointGame> targets = findTargets(ball);
    if (targets.empty())
        return std::nullopt;

    const LineJudge judge(board, ball);
    // A target must beat the line that the ball stands in, or else the first line that it was found to complete.
    int base = judge.getPointBall(ball, 0).value;
    Plan plan{.move = {ball, targets.front()}};
    for (const PointGame target : targets) {
        const MaxPoint line = judge.getPointBall(target, base);
        const int run = judge.getPointSameMax(target);
        const bool completes = run >= board.getRules().lineLength;
        if (completes && !plan.completes) {
            plan = {{ball, target}, true, {.value = run}};
            base = run;
            continue;
        }
        if (line.value == 0 || completes != plan.completes)
            continue;

        // The bonus is not remembered, so of two equal lines that have it the later wins.
        const bool hasBonus = line.value >= kShortestDefendedLine && judge.displacesNextBall(target);
        const bool isAsLong = line.value == plan.line.value;
        if (line.value > plan.line.value || (isAsLong && (hasBonus || winsTie(plan, target, line))))
            plan = {{ball, target}, completes, line};
    }
    return plan;
}

std::vector<PointGame> BattleOpponent::findTargets(PointGame ball) {
    const int side = board.getSize();
    ways.run(ball, side, side, [this](PointGame cell) { return !isSolidCode(board.codeAt(cell)); });
    std::vector<PointGame> targets;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            if (ways.distanceTo({column, row}) > 0)
                targets.push_back({column, row});
    return targets;
}

bool BattleOpponent::winsTie(const Plan& plan, PointGame target, const MaxPoint& line) {
    if (plan.completes || line.direction != plan.line.direction || line.connect <= plan.line.connect)
        return false;
    switch (line.direction) {
    case LineDirection::Row:
        return target.y == plan.move.moveTo.y;
    case LineDirection::Column:
        return target.x == plan.move.moveTo.x;
    default:
        return line.direction == LineDirection::RisingDiagonal;
    }
}

// The distance to beat is rounded down, so a later ball wins only from a ring further in.
std::optional<BattleMove> BattleOpponent::nearestToCentre(std::span<const BattleMove> pool) const {
    const PointGame centre{board.getSize() / 2, board.getSize() / 2};
    std::optional<BattleMove> chosen;
    int nearest = kFarAway;
    for (const BattleMove& move : pool) {
        const PointGame offset = move.moveFrom - centre;
        const auto distance = static_cast<int>(std::sqrt(offset.x * offset.x + offset.y * offset.y));
        if (distance < nearest) {
            chosen = move;
            nearest = distance;
        }
    }
    return chosen;
}

} // namespace kavrin
