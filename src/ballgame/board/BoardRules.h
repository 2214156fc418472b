#pragma once

namespace kavrin {

/// How a board turns random draws into cells and colours.
struct BoardDraws {
    /// Scale a draw before it picks a free cell: for the balls of a new game, and for everything after.
    float startCellFactor;
    float cellFactor;
    /// Each draws a colour from 1 to 7.
    int (*startColour)();
    int (*nextColour)();
};

/// The numbers in which the line ball boards differ. The defaults are the classic game's.
struct BoardRules {
    int boardSize = 9;
    /// The least number of equal balls in a line that is removed.
    int lineLength = 5;
    /// Next balls placed in a turn.
    int nextBalls = 3;
    int startBalls = 5;
};

} // namespace kavrin
