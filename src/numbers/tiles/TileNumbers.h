#pragma once

#include <algorithm>

namespace kavrin {

/// A new highest number from this one up is celebrated, and its tile takes a grander picture.
inline constexpr int kFirstGrandNumber = 10;

/// No game comes near this number; holding stored ones below it keeps every sum of points far from overflowing.
inline constexpr int kLargestTileNumber = 9999;

/// A stored value as the number of a tile, 0 being an empty cell.
constexpr int toTileNumber(int stored) {
    return std::clamp(stored, 0, kLargestTileNumber);
}

} // namespace kavrin
