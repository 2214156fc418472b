/*
 * Fills and empties one row of balls, where the row's type is also the number of columns that
 * renew fills.
 */
#include "arcade/egg/RowBall.h"

#include "core/GameUtility.h"

#include <algorithm>

namespace kavrin {

void RowBall::newRow(int type) {
    typeRow = type;
    for (Egg& ball : balls)
        ball.hide();
}

void RowBall::renew(int type, int colors) {
    // Hides the whole row first, so columns from type on stay empty.
    newRow(type);
    for (int column = 0; column < type; ++column)
        balls[column].takeOver({GameUtility::getRandomIndex(colors)});
}

bool RowBall::isEmpty() const {
    return std::ranges::none_of(balls, &Egg::visible);
}

} // namespace kavrin
