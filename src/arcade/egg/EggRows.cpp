/*
 * Mirrors the field with one ball node per cell, indexed by row and column. effectNewGame must run
 * before show, because show updates existing nodes and makes none.
 */
#include "arcade/egg/EggRows.h"

#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr float kDropHeight = 500;
constexpr float kDropTime = 0.5f;
constexpr float kWaitPerRow = 0.04f;
constexpr float kWaitPerColumn = 0.03f;

} // namespace

void EggRows::effectNewGame(const EggField& field) {
    removeAllChildren();
    rows.resize(field.getRows().size());
    for (int row = 0; row <= field.getCeilingRow(); ++row) {
        for (int column = 0; column < RowBall::kNineRow; ++column) {
            // Row 2, column 5 waits 2 * 0.04 + 5 * 0.03 = 0.23 seconds, so the drop spreads
            // upwards and to the right.
            const float wait = static_cast<float>(row) * kWaitPerRow + static_cast<float>(column) * kWaitPerColumn;
            const auto ball = rows[row][column] = add<Ball>(geometry.ballWidth);
            ball->setPositionY(static_cast<float>(row) * geometry.rowPitch + kDropHeight);
            ball->runAction(sequence(delay(wait), moveBy(kDropTime, {0, -kDropHeight})));
        }
    }
}

void EggRows::show(const EggField& field, bool isLowestRowLit) {
    setPositionY(field.getY());
    for (int row = 0; row <= field.getCeilingRow(); ++row) {
        for (int column = 0; column < RowBall::kNineRow; ++column) {
            Ball& ball = *rows[row][column];
            ball.show(field.getRows()[row].balls[column]);
            // Sets x alone: the drop-in action may still be moving y, and the parent's y carries
            // the sinking.
            ball.setPositionX(field.placeOf({column, row}).x);
        }
    }
    for (const auto& ball : rows.front())
        ball->setOpacity(isLowestRowLit ? 255 : 0);
}

} // namespace kavrin
