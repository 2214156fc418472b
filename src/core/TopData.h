#pragma once

#include "core/ScoreMode.h"

#include <string>

namespace kavrin {

/// One row of an online top list.
struct TopData {
    std::string name{};
    /// The player's device id.
    std::string id{};
    ScoreMode mode = ScoreMode::Normal;
    int score = -1;
    /// Counts from 1; negative while no rank is held.
    int position = -1;

    bool operator==(const TopData&) const = default;
};

} // namespace kavrin
