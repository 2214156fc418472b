#pragma once

#include <array>
#include <string>

namespace kavrin {

/// One step of a line ball tutorial: the cell to touch, and what to tell the player.
struct TutorialData {
    /// Negative for a step that only shows its text.
    int row = 0;
    int column = 0;
    /// Seconds before the step shows.
    float delay = 0;
    std::string text{};
};

/// The steps of the classic tutorial, followed by those of the block mode's.
using TutorialTable = std::array<TutorialData, 12>;
inline constexpr int kFirstChallengeStep = 10;

/// With the texts in the current language.
TutorialTable makeTutorialTable();

} // namespace kavrin
