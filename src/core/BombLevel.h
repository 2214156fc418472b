#pragma once

#include <array>

namespace kavrin {

/// The board of one level of the bomb finder.
struct BombLevel {
    int rows = 0;
    int columns = 0;
    int bombs = 0;
};

inline constexpr std::array<BombLevel, 4> kBombLevels{{{10, 10, 12}, {18, 14, 40}, {20, 16, 80}, {25, 20, 120}}};

inline constexpr int kBombGridSide = 25;

/// Room for a board of any level, indexed [row][column].
using BombGrid = std::array<std::array<int, kBombGridSide>, kBombGridSide>;

} // namespace kavrin
