#pragma once

#include "core/PointGame.h"

// A cell of a line ball board holds one integer, which is also what a saved board stores: 0 empty, -1 freed during
// play, 1 to 7 a ball of that colour, 8 to 14 the small next ball of colour code - 7, and 100 a brick.

namespace kavrin {

inline constexpr int kBallColours = 7;
inline constexpr int kEmptyCode = 0;
inline constexpr int kFreedCode = -1;
inline constexpr int kBrickCode = 100;

constexpr bool isFreeCode(int code) {
    return code <= kEmptyCode;
}

constexpr bool isBallCode(int code) {
    return code >= 1 && code <= kBallColours;
}

constexpr bool isNextBallCode(int code) {
    return code > kBallColours && code <= 2 * kBallColours;
}

constexpr bool isBrickCode(int code) {
    return code >= kBrickCode;
}

/// Whether the cell stops a path, and counts as full.
constexpr bool isSolidCode(int code) {
    return isBallCode(code) || isBrickCode(code);
}

/// The colour, 1 to 7, of a ball or a next ball.
constexpr int colourOfCode(int code) {
    return (code - 1) % kBallColours + 1;
}

constexpr int nextBallCodeOf(int colour) {
    return colour + kBallColours;
}

/// A cell (column, row) with what it holds.
struct PlacedCode {
    PointGame cell;
    int code = kEmptyCode;
};

} // namespace kavrin
