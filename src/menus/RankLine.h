#pragma once

#include "core/Namespace.h"
#include "engine/math/Color.h"

#include <string>

namespace kavrin {

/// The player's rank as the mode panel words it, such as "Rank: 5(+2)".
struct RankLine {
    static constexpr Color kRisen{34, 224, 18};
    static constexpr Color kFallen{247, 70, 62};

    /// A negative rank stands for none; `previous` is that of the last launch.
    static RankLine of(int rank, int previous);

    std::string text;
    Color color;
};

} // namespace kavrin
