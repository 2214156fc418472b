#pragma once

#include "numbers/twenty/TwentyStack.h"

#include <optional>

namespace kavrin {

/// A twenty game at rest, as the settings store keeps it.
struct TwentySave {
    static constexpr int kEmpty = -1;
    static constexpr int kFirstMaxNumber = 5;
    /// The wait for a game's first row, in seconds; no later one is as long.
    static constexpr float kFirstRowInterval = 10;

    /// None when there is no game to resume, or none that could have been played.
    static std::optional<TwentySave> read();
    void write() const;
    static void erase();

    int getCurrentRow() const { return static_cast<int>(rows.size()) - 1; }
    bool operator==(const TwentySave&) const = default;

    /// From the top of the stack down.
    std::vector<std::array<int, TwentyStack::kColumns>> rows;
    int maxNumber = kFirstMaxNumber;
    int score = 0;
    float rowInterval = kFirstRowInterval;
};

} // namespace kavrin
