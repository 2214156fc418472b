/*
 * Holds the tiles in one flat array, row by row from the top, and works out where they stand on
 * the board. Rows come and go by rotating that array or by changing the number of the floor's row.
 * Each place is derived from that number and the frames left of a rise, so a whole stack moves
 * without any cell being touched.
 */
#include "numbers/twenty/TwentyStack.h"

#include "core/GameUtility.h"

#include <set>

namespace kavrin {

TwentyStack::TwentyStack(const TwentyGeometry& boardGeometry) : geometry(boardGeometry) {
    // Even cells that never held a tile throw a coin of some colour when a game ends.
    constexpr int kSpareValues = 5;
    for (Cell& cell : grid)
        cell.value = 1 + GameUtility::getRandomIndex(kSpareValues);
}

// Tiles

bool TwentyStack::isOccupied(PointGame cell) const {
    // The bounds come first, because a cell above the stack has a negative row and would index
    // outside the grid.
    return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < kRows && grid[indexOf(cell)].occupied;
}

std::vector<PointGame> TwentyStack::getOccupiedCells() const {
    std::vector<PointGame> cells;
    for (int index = 0; index < kCellCount; ++index)
        if (grid[index].occupied)
            cells.push_back(cellOfIndex(index));
    return cells;
}

bool TwentyStack::hasPair(int highestValue) const {
    std::set<int> seen;
    // An insertion fails at the first value seen twice. Empty cells must be skipped, since they
    // still remember a value.
    return std::any_of(grid.begin(), grid.end(), [&](const Cell& cell) {
        return cell.occupied && cell.value > 0 && cell.value <= highestValue && !seen.insert(cell.value).second;
    });
}

FreeTile TwentyStack::take(PointGame cell) {
    // Clears the flag alone; the value stays readable through valueAt.
    grid[indexOf(cell)].occupied = false;
    return {centreOf(cell), valueAt(cell)};
}

// Rows

void TwentyStack::reset(int bottomRow) {
    for (Cell& cell : grid)
        cell.occupied = false;
    currentRow = bottomRow;
    riseFramesLeft = 0;
}

void TwentyStack::openTopRow() {
    // The array's last row becomes row 0, so it must be empty, or its tiles would reappear on top.
    // The other rows and currentRow all go up by one, which keeps each tile in its place.
    std::rotate(grid.begin(), grid.end() - kColumns, grid.end());
    ++currentRow;
}

void TwentyStack::openBottomRow() {
    ++currentRow;
    // The new row and its full rise cancel out in getStartY, so nothing jumps. After 5 of the 20
    // frames the stack stands a quarter of a square higher.
    riseFramesLeft += kFramesPerRise;
}

void TwentyStack::getFirstVisible() {
    const std::vector<PointGame> cells = getOccupiedCells();
    if (cells.empty())
        return;
    // Cells are listed from the top, so the first one tells how many rows above it are empty. With
    // 2 of them, row 2 becomes row 0 and a current row of 4 becomes 2.
    const int emptyRows = cells.front().y;
    std::rotate(grid.begin(), grid.begin() + indexOf({0, emptyRows}), grid.end());
    currentRow -= emptyRows;
}

float TwentyStack::rise() {
    // Call it only while isRising, as the count is not checked here.
    --riseFramesLeft;
    return geometry.WIDTH_SQUARE / kFramesPerRise;
}

// Places

float TwentyStack::getStartY() const {
    const float rowsToRise = static_cast<float>(riseFramesLeft) / kFramesPerRise;
    return geometry.getBoard().y + geometry.WIDTH_SQUARE * (static_cast<float>(currentRow) - rowsToRise);
}

PointGame TwentyStack::cellAt(Vec2 point) const {
    const float side = geometry.WIDTH_SQUARE;
    // The row is floored so that a point just above row 0 gives -1; a plain cast would give 0.
    return {static_cast<int>((point.x - geometry.START_X) / side),
            static_cast<int>(std::floor((side + getStartY() - point.y) / side))};
}

Rect TwentyStack::boxOf(PointGame cell) const {
    const float side = geometry.WIDTH_SQUARE;
    return {geometry.START_X + side * static_cast<float>(cell.x), getStartY() - side * static_cast<float>(cell.y), side,
            side};
}

} // namespace kavrin
