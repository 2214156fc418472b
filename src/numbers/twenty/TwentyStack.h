#pragma once

#include "core/PointGame.h"
#include "numbers/twenty/TwentyGeometry.h"

#include <array>
#include <vector>

namespace kavrin {

/// A tile outside the stack: in the player's hand or falling.
struct FreeTile {
    Vec2 centre;
    int value = 0;
};

/// The rows of tiles that stand on the floor of the twenty game's board. Cells are (column, row); row 0 is the top of
/// the stack, wherever that is, and rows above it are negative. Every cell outside the stack counts as empty.
class TwentyStack {
public:
    static constexpr int kRows = TwentyGeometry::NUM_ROW;
    static constexpr int kColumns = TwentyGeometry::NUM_COLUMN;
    static constexpr int kCellCount = kRows * kColumns;
    static constexpr int kFramesPerRise = 20;

    explicit TwentyStack(const TwentyGeometry& boardGeometry);

    static constexpr int indexOf(PointGame cell) { return cell.y * kColumns + cell.x; }
    static constexpr PointGame cellOfIndex(int index) { return {index % kColumns, index / kColumns}; }
    static constexpr PointGame above(PointGame cell) { return {cell.x, cell.y - 1}; }
    static constexpr PointGame below(PointGame cell) { return {cell.x, cell.y + 1}; }

    // Tiles

    bool isOccupied(PointGame cell) const;
    bool holds(PointGame cell, int value) const { return isOccupied(cell) && valueAt(cell) == value; }
    /// Whether a tile of that value is kept out of the cell by one of another.
    bool blocks(PointGame cell, int value) const { return isOccupied(cell) && valueAt(cell) != value; }
    /// For any cell of the eight rows; an empty one remembers the last value it held.
    int valueAt(PointGame cell) const { return grid[indexOf(cell)].value; }
    /// Row by row from the top left.
    std::vector<PointGame> getOccupiedCells() const;
    bool hasPair(int highestValue) const;

    void put(PointGame cell, int value) { grid[indexOf(cell)] = {value, true}; }
    FreeTile take(PointGame cell);

    // Rows

    /// The row that stands on the floor.
    int getCurrentRow() const { return currentRow; }
    bool isFull() const { return currentRow == kRows - 1; }

    /// Empties the stack, and leaves it at rest with rows 0 to `bottomRow`.
    void reset(int bottomRow);
    /// Adds an empty row on top, which renumbers the others.
    void openTopRow();
    /// Adds an empty row under the floor, and starts the rise that brings it up.
    void openBottomRow();
    /// Gives up the empty rows at the top. No tile moves, but the rows are renumbered.
    void getFirstVisible();

    bool isRising() const { return riseFramesLeft > 0; }
    /// One frame of the rise; answers with how far the stack went up.
    float rise();

    // Places

    const TwentyGeometry& getGeometry() const { return geometry; }
    /// A point less than a cell to the left of the board still counts as column 0.
    PointGame cellAt(Vec2 point) const;
    Rect boxOf(PointGame cell) const;
    Vec2 centreOf(PointGame cell) const { return boxOf(cell).centre(); }
    /// The bottom left corner of a tile at rest in the cell.
    Vec2 cornerOf(PointGame cell) const { return centreOf(cell) - kCentre * geometry.WIDTH_BALL; }

private:
    struct Cell {
        int value = 0;
        bool occupied = false;
    };

    /// The lower edge of row 0.
    float getStartY() const;

    TwentyGeometry geometry;
    std::array<Cell, kCellCount> grid;
    int currentRow = 0;
    int riseFramesLeft = 0;
};

} // namespace kavrin
