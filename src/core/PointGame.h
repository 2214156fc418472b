#pragma once

namespace kavrin {

/// A cell of a board. Most boards read it as (column, row); those that differ say so.
struct PointGame {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const PointGame&) const = default;
    constexpr PointGame operator+(PointGame other) const { return {x + other.x, y + other.y}; }
    constexpr PointGame operator-(PointGame other) const { return {x - other.x, y - other.y}; }
};

} // namespace kavrin
