#pragma once

/// The proportions of the block puzzle.
namespace kavrin::ConfigData {

/// The scale of a piece in the tray.
inline constexpr float RATE_NEXT_CELL = 0.35f;
/// A previewed or just placed block, as a share of its square.
inline constexpr float RATE_CURRENT_NEXT_CELL = 0.85f;
/// A cell of the board, as a share of its square.
inline constexpr float RATE_NORMAL_CELL = 0.98f;
/// A block at rest, as a share of its square.
inline constexpr float RATE_SETTLED_CELL = RATE_NORMAL_CELL * RATE_CURRENT_NEXT_CELL;

} // namespace kavrin::ConfigData
