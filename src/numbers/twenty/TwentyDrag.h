#pragma once

#include "numbers/twenty/TwentyStack.h"

#include <optional>

namespace kavrin {

/// One pull of the finger on the held tile: the tile follows in a straight line for as far as the stack lets it.
class TwentyDrag {
public:
    TwentyDrag(const TwentyStack& obstacles, FreeTile held)
        : stack(obstacles), tile(held), start(obstacles.cellAt(held.centre)) {}

    /// Where the tile's centre ends: at the finger, against another tile, or just inside an equal one. It stays where
    /// it is for a finger beside or above the board.
    Vec2 toward(Vec2 finger) const;

private:
    std::optional<Vec2> targetFor(Vec2 finger) const;
    bool isBlocked(PointGame next) const;
    bool checkCanMove(PointGame next, PointGame current) const;
    std::optional<Vec2> contactWith(PointGame obstacle, Vec2 way) const;

    const TwentyStack& stack;
    FreeTile tile;
    PointGame start;
};

} // namespace kavrin
