#pragma once

#include "core/PointGame.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

/// The grid of the drop game and what happens on it: landing, merging, falling, and the draw of the next number.
/// Cells are (column, row) with row 0 at the bottom; 0 is an empty cell.
class DropRules {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 6;
    static constexpr int kCellCount = kColumns * kRows;

    /// What testing one changed cell came to.
    struct Check {
        PointGame cell;
        /// The cell's number before it ate.
        int number = 0;
        std::vector<PointGame> eaten;
        int points = 0;
    };

    struct Fall {
        PointGame from;
        PointGame to;
    };

    static constexpr bool validCoordinate(PointGame cell) {
        return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < kRows;
    }
    /// Counts row by row from the bottom left, as the saved text does.
    static constexpr int indexOf(PointGame cell) { return cell.y * kColumns + cell.x; }
    static constexpr PointGame cellAt(int index) { return {index % kColumns, index / kColumns}; }

    void newGame() { *this = {}; }
    /// Starts on the board on which a 1 dropped into column 2 and then a 2 into column 1 set off a chain.
    void newTutorial();
    /// Starts on a saved board; a text with too few values is no save and leaves an empty one.
    bool loadGame(std::string_view text);
    std::string toText() const;

    int at(PointGame cell) const { return cells[indexOf(cell)]; }
    int getMaxNumber() const { return maxNumber; }

    /// Where a number dropped into the column comes to rest; nowhere when the column is full.
    std::optional<PointGame> landingCell(int column) const;
    void land(PointGame cell, int number);

    /// Lets every cell that changed since the last pass, the latest first, eat its equal neighbours.
    std::vector<Check> checkChanges();
    /// Closes the gaps, column by column and from the bottom up.
    std::vector<Fall> applyGravity();
    /// Plays out at once whatever is left of a chain, falls and merges alike, and answers with the points it makes.
    int settleChain();

    /// Takes note of numbers above the highest so far, and answers with the first cell worth celebrating.
    std::optional<PointGame> raiseMaxNumber();
    /// The number that a draw from [0, 1] stands for.
    int nextNumber(float draw) const;

private:
    static constexpr int kFirstMaxNumber = 5;

    Check checkEat(PointGame cell);
    void pushChange(PointGame cell);

    std::array<int, kCellCount> cells{};
    std::vector<PointGame> changes;
    int maxNumber = kFirstMaxNumber;
};

} // namespace kavrin
