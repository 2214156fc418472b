/*
 * Keeps the grid together with a queue of changed cells that drives the merging. `land` writes a
 * number and queues its cell, `checkChanges` empties the queue and merges, and `applyGravity`
 * closes the gaps and queues what has moved. A chain is therefore played by turning between the
 * last two until nothing merges, as `settleChain` does. The highest number is tracked apart from
 * this and rises only when `raiseMaxNumber` is called.
 */
#include "numbers/drop/DropRules.h"

#include "core/IntList.h"
#include "core/PathSearch.h"
#include "numbers/tiles/TileNumbers.h"

#include <algorithm>
#include <utility>

namespace kavrin {

namespace {

/// How far the drawn numbers stay below the highest one, once that is grand.
constexpr int kDrawMargin = 4;

} // namespace

void DropRules::newTutorial() {
    newGame();
    // Listed from the bottom row up, so the first 3 is the bottom left corner. The three rows not
    // named are filled with 0.
    cells = {3, 0, 1, 4, 5, //
             4, 0, 0, 3, 4, //
             5, 0, 0, 0, 1};
}

bool DropRules::loadGame(std::string_view text) {
    // Clears first, so a text that is refused leaves neither old tiles nor queued changes behind.
    newGame();
    const std::vector<int> values = parseIntsOrZero(text);
    if (values.size() < cells.size())
        return false;
    std::transform(values.begin(), values.begin() + kCellCount, cells.begin(), toTileNumber);
    // The text holds only the cells, so the highest number is worked out again from them.
    raiseMaxNumber();
    return true;
}

std::string DropRules::toText() const {
    return joinInts(cells);
}

std::optional<PointGame> DropRules::landingCell(int column) const {
    // Searches from the top down, so the number rests on the uppermost tile and never slips into a
    // gap below it.
    int row = kRows;
    while (row > 0 && at({column, row - 1}) == 0)
        --row;
    if (row == kRows)
        return std::nullopt;
    return PointGame{column, row};
}

void DropRules::land(PointGame cell, int number) {
    cells[indexOf(cell)] = number;
    pushChange(cell);
}

std::vector<DropRules::Check> DropRules::checkChanges() {
    // Takes the queue away first, so that cells changed by this pass wait for the next one, after
    // gravity.
    const std::vector<PointGame> changed = std::exchange(changes, {});
    std::vector<Check> checks;
    // A cell eaten earlier in the pass is 0 by now and is passed over.
    for (auto cell = changed.rbegin(); cell != changed.rend(); ++cell)
        if (at(*cell) > 0)
            checks.push_back(checkEat(*cell));
    return checks;
}

// Neighbours are compared with the number from before the meal, though the cell grows with each
// one. A 3 with three equal neighbours scores 3 + 4 + 5 = 12 and ends as a 6.
DropRules::Check DropRules::checkEat(PointGame cell) {
    Check check{cell, at(cell), {}, 0};
    for (const PointGame step : PathSearch::squareSteps(cell)) {
        const PointGame neighbour = cell + step;
        if (!validCoordinate(neighbour) || at(neighbour) != check.number)
            continue;
        cells[indexOf(neighbour)] = 0;
        check.eaten.push_back(neighbour);
        check.points += at(cell);
        land(cell, at(cell) + 1);
    }
    return check;
}

std::vector<DropRules::Fall> DropRules::applyGravity() {
    std::vector<Fall> falls;
    for (int column = 0; column < kColumns; ++column) {
        // `to` is the lowest cell not yet filled and never gets ahead of `from`. In a column of 3,
        // 0, 2 the 2 falls from row 2 to row 1.
        PointGame to{column, 0};
        for (PointGame from = to; from.y < kRows; ++from.y) {
            if (at(from) == 0)
                continue;
            if (from != to) {
                // Landing queues the new place, so a fallen tile is tested against its new
                // neighbours.
                land(to, std::exchange(cells[indexOf(from)], 0));
                falls.push_back({from, to});
            }
            ++to.y;
        }
    }
    return falls;
}

int DropRules::settleChain() {
    int points = 0;
    // Comes to an end because every merge takes at least one tile off the board.
    for (bool merged = true; merged;) {
        applyGravity();
        merged = false;
        for (const Check& check : checkChanges()) {
            points += check.points;
            merged = merged || !check.eaten.empty();
        }
    }
    return points;
}

// Goes on after the first find, so `maxNumber` ends at the board's true maximum while the answer
// stays with the first cell to qualify.
std::optional<PointGame> DropRules::raiseMaxNumber() {
    std::optional<PointGame> celebrated;
    for (int index = 0; index < kCellCount; ++index) {
        if (cells[index] <= maxNumber)
            continue;
        maxNumber = cells[index];
        if (!celebrated && maxNumber >= kFirstGrandNumber)
            celebrated = cellAt(index);
    }
    return celebrated;
}

int DropRules::nextNumber(float draw) const {
    // With a range of 5, a draw of 0.5 gives 3.5, cut to 3; a draw of 0 gives 1.
    const int range = maxNumber < kFirstGrandNumber ? kFirstMaxNumber : maxNumber - kDrawMargin;
    return static_cast<int>(draw * static_cast<float>(range) + 1);
}

// Queues a cell once at most, and one already waiting keeps its place in the order.
void DropRules::pushChange(PointGame cell) {
    if (std::find(changes.begin(), changes.end(), cell) == changes.end())
        changes.push_back(cell);
}

} // namespace kavrin
