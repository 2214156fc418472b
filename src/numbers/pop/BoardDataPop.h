#pragma once

#include "core/PathSearch.h"

#include <array>
#include <vector>

namespace kavrin {

/// The numbers of the pop game: a 10 by 10 grid whose lower left square is in play and grows with the highest number.
/// Cells are (column, row) with row 0 at the bottom; 0 is an empty cell.
class BoardDataPop {
public:
    static constexpr int kSide = 10;
    static constexpr int kCellCount = kSide * kSide;

    /// A number that fell, or came in from a cell above the used square.
    struct Refill {
        PointGame origin;
        PointGame target;
    };

    /// Counts row by row from the bottom left, as the saved text does.
    static constexpr int indexOf(PointGame cell) { return cell.y * kSide + cell.x; }
    static constexpr PointGame cellAt(int index) { return {index % kSide, index / kSide}; }

    void newGame();
    /// Reads the stored board; cells that it lacks are empty.
    void loadGame();

    int at(PointGame cell) const { return cells[indexOf(cell)]; }
    void empty(PointGame cell) { cells[indexOf(cell)] = 0; }
    int getMaxNum() const { return maxNum; }
    /// The side of the used square.
    int getSize() const;
    /// Row by row from the bottom left.
    std::vector<PointGame> usedCells() const;

    /// Makes the cell the current one and answers with the others of its group: the equal numbers linked to it.
    std::vector<PointGame> updatePoint(PointGame cell);
    PointGame getCurrent() const { return ways.getStart(); }
    /// Plans the walk of a member of the group, and answers with the cells that it steps on; the last is the current
    /// one.
    std::vector<PointGame> setWay(PointGame member) const;

    /// Raises the current cell by one. True when that makes a new highest number worth celebrating.
    bool updateValueCurrent();
    /// Lets the numbers of the used square fall and fills it up from above.
    std::vector<Refill> renewBall();
    bool checkNoMove() const;

private:
    int drawValue() const;

    std::array<int, kCellCount> cells{};
    PathSearch ways;
    int maxNum = 3;
};

} // namespace kavrin
