#pragma once

#include <array>

namespace kavrin {

/// The rules of one level of the level mode.
struct LevelData {
    /// The score to reach, counted over all levels so far.
    int targetScore = 0;
    /// Seconds.
    int timeLimit = 0;
    int lineLength = 0;
    int nextBalls = 0;
    int boardSize = 0;

    bool operator==(const LevelData&) const = default;
};

inline constexpr int kLevelCount = 60;

std::array<LevelData, kLevelCount> makeLevelTable();

} // namespace kavrin
