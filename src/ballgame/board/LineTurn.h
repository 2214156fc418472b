#pragma once

#include "ballgame/board/BoardData.h"

#include <optional>

namespace kavrin {

/// The rules of one turn, in the steps between which a screen animates: `move`, `land`, without a line `grow` and
/// `refill`, then `findEaten` and `remove`. A turn that the clock plays begins with `pass` and goes on at `grow`.
class LineTurn {
public:
    explicit LineTurn(BoardData& board) : board(board) {}

    /// The board takes the move at once.
    void move(PointGame from, PointGame to);
    void pass();

    /// Whether the moved ball made a line. If not, a next ball that it covered goes to a random free cell.
    bool land();
    std::vector<PointGame> grow();
    void refill() { board.randomNext(); }

    /// The balls in completed lines through the moved ball and those that grew.
    std::vector<PlacedCode> findEaten() { return board.findLines(checkList); }
    /// Frees their cells. Returns whether a covered next ball has come back to its own.
    bool remove(std::span<const PlacedCode> eaten);

private:
    BoardData& board;
    std::vector<PointGame> checkList;
    /// The next ball that stood on the move's target.
    std::optional<PlacedCode> setAside;
};

} // namespace kavrin
