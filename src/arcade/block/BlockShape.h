#pragma once

#include "core/PointGame.h"

#include <array>
#include <vector>

namespace kavrin {

/// The pieces of the block puzzle, by the number that deals them.
enum class BrickKind {
    BigSquareBrick = 1,
    FiveRowBrick = 2,
    FourColumnBrick = 3,
    LBrick = 4,
    LSortBrick = 5,
    OneBrick = 6,
    SquareBrick = 7,
    TBrick = 8,
    ThreeRowBrick = 9,
    TwoColumnBrick = 10,
    BigLBrick = 11,
};

/// What a tray is dealt, from left to right.
using TrayKinds = std::array<BrickKind, 3>;

/// The colour and the cells of a piece.
struct BlockShape {
    /// Any number that names no other piece gives the big L.
    static BlockShape of(BrickKind kind);

    int getWidth() const;
    int getHeight() const;

    int colorId = 0;
    /// Rightwards and upwards from the bottom left corner of the piece's box.
    std::vector<PointGame> offsets;
};

} // namespace kavrin
