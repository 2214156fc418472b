/*
 * Works out where one pull of the finger takes the held tile, without changing the stack. The way
 * to the goal from targetFor is walked in small straight steps, and each step's cell is tested
 * with isBlocked. At an obstacle, contactWith looks for a point closer to it than the last free
 * step. Rows count downwards, so a larger cell y lies lower on the screen.
 */
#include "numbers/twenty/TwentyDrag.h"

namespace kavrin {

namespace {

constexpr float kFewestSteps = 10;
// In cells.
constexpr float kLongestStep = 0.4f;
constexpr float kContactGap = 0.01f;

} // namespace

Vec2 TwentyDrag::toward(Vec2 finger) const {
    const std::optional<Vec2> target = targetFor(finger);
    if (!target)
        return tile.centre;

    const Vec2 way = *target - tile.centre;
    // Sideways steps stay within 0.4 of a cell, so no column is skipped: 6 cells across take 15
    // steps, while 2 cells would need 5 and get the minimum of 10.
    const float steps = std::max(kFewestSteps, std::abs(way.x) / (kLongestStep * stack.getGeometry().WIDTH_SQUARE));
    Vec2 reached = tile.centre;
    for (int step = 1; step <= static_cast<int>(std::ceil(steps)); ++step) {
        // A count of 12.5 makes 13 steps; the cap keeps the last from overshooting.
        const Vec2 offset = way * std::min(static_cast<float>(step) / steps, 1.0f);
        const PointGame next = stack.cellAt(tile.centre + offset);
        if (isBlocked(next))
            return contactWith(next, offset).value_or(reached);
        reached = tile.centre + offset;
        if (next != start && stack.holds(next, tile.value))
            break;
    }
    return reached;
}

std::optional<Vec2> TwentyDrag::targetFor(Vec2 finger) const {
    const Rect board = stack.getGeometry().getBoard();
    const float halfTile = stack.getGeometry().WIDTH_BALL / 2;
    const float lowest = stack.boxOf({0, stack.getCurrentRow()}).y + halfTile;

    Vec2 target{finger.x, std::trunc(finger.y)};
    // A finger below the floor still pulls along the bottom row: a lowest centre of 120.4 gives
    // 121.
    if (target.y < lowest)
        target.y = std::trunc(lowest) + 1;
    if (target.x <= board.x + halfTile || target.x >= board.right() - halfTile || target.y >= board.top())
        return std::nullopt;
    return target;
}

/// The tile may always leave the cell it is in, even when another has fallen into it meanwhile.
bool TwentyDrag::isBlocked(PointGame next) const {
    return next != start && (!checkCanMove(next, start) || stack.blocks(next, tile.value));
}

/// No slanting move passes the corner of a neighbour.
bool TwentyDrag::checkCanMove(PointGame next, PointGame current) const {
    if (next.x == current.x || next.y == current.y)
        return true;
    // From (3, 4) to (4, 5), both (4, 4) and (3, 5) must be empty; even an equal tile there stops
    // the move.
    const PointGame beside{current.x + (next.x > current.x ? 1 : -1), current.y};
    const PointGame ahead = next.y > current.y ? TwentyStack::below(current) : TwentyStack::above(current);
    return !stack.isOccupied(beside) && !stack.isOccupied(ahead);
}

/// The point of the way just short of the obstacle, provided that it is free and in line with the start.
std::optional<Vec2> TwentyDrag::contactWith(PointGame obstacle, Vec2 way) const {
    const Rect box = stack.boxOf(obstacle);
    const float gap = kContactGap * box.width;
    const auto shareOf = [](float part, float whole) { return std::min(std::abs(part / whole), 1.0f); };

    Vec2 contact;
    if (obstacle.x != start.x) {
        contact.x = obstacle.x > start.x ? box.x - gap : box.right() + gap;
        // The height follows the line: contact after 20 of 40 points across adds half of way.y.
        contact.y = tile.centre.y + way.y * shareOf(contact.x - tile.centre.x, way.x);
    } else {
        contact.y = obstacle.y > start.y ? box.top() + gap : box.y - gap;
        contact.x = tile.centre.x + way.x * shareOf(contact.y - tile.centre.y, way.y);
    }

    // After a refusal here, toward keeps its last free step.
    const PointGame cell = stack.cellAt(contact);
    if ((cell.x != start.x && cell.y != start.y) || stack.blocks(cell, tile.value))
        return std::nullopt;
    return contact;
}

} // namespace kavrin
