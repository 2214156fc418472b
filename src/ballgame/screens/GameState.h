#pragma once

namespace kavrin {

/// Where a line ball game stands. The board takes touches only while idle or with a ball selected.
enum class GameState { Idle = 0, Ended = 2, Selected = 3, Moving = 4, LevelComplete = 6 };

} // namespace kavrin
