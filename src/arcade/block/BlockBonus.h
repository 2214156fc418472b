#pragma once

#include <string_view>

namespace kavrin {

/// What clearing a cell can earn: time at raised points, a bomb, a fresh tray, or the wipe of the whole board.
enum class CellBonus { None = 0, X3 = 1, Bomb = 2, Exchange = 3, Extra = 4 };

/// A bonus that lies on a cell.
struct BlockBonus {
    CellBonus kind = CellBonus::None;
    /// It vanishes at this many more drops.
    int lifetime = 0;
};

constexpr std::string_view iconFileOf(CellBonus kind) {
    switch (kind) {
    case CellBonus::Bomb:
        return "480_800/brick/iconBomb.png";
    case CellBonus::Exchange:
        return "480_800/brick/iconExchange.png";
    case CellBonus::Extra:
        return "480_800/brick/iconExtra.png";
    default:
        return "480_800/brick/iconX3.png";
    }
}

} // namespace kavrin
