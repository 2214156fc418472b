#pragma once

#include "arcade/egg/Egg.h"

#include <array>

namespace kavrin {

/// One row of the egg shooter's field. Rows of nine cells and of eight, set in by half a cell, take turns.
struct RowBall {
    static constexpr int kNineRow = 9;
    static constexpr int kEightRow = 8;

    static constexpr int otherType(int type) { return kNineRow + kEightRow - type; }
    /// How far a row of that width is set in, in cells.
    static constexpr float indentOf(int type) { return type == kEightRow ? 0.5f : 0; }

    /// Becomes an empty row of that width.
    void newRow(int type);
    /// Becomes a full row of that width, in random colours.
    void renew(int type, int colors);
    bool isEmpty() const;

    /// The number of cells in use; a ball beyond them is always hidden.
    int typeRow = kNineRow;
    std::array<Egg, kNineRow> balls{};
};

} // namespace kavrin
