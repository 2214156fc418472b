#pragma once

#include <array>

namespace kavrin {

/// The line ball modes that have a best score and an online top list.
enum class ScoreMode { Normal = 0, Time = 1, Extra = 2, Level = 3, Block = 4 };

inline constexpr std::array kScoreModes{ScoreMode::Normal, ScoreMode::Time, ScoreMode::Extra, ScoreMode::Level,
                                        ScoreMode::Block};

/// One `T` for each score mode.
template <class T>
struct PerScoreMode {
    std::array<T, kScoreModes.size()> values{};

    constexpr T& operator[](ScoreMode mode) { return values[static_cast<int>(mode)]; }
    constexpr const T& operator[](ScoreMode mode) const { return values[static_cast<int>(mode)]; }
};

} // namespace kavrin
