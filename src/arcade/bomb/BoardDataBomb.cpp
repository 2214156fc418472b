/*
 * Holds the bomb finder's grid and works out what a tap would open without opening it:
 * `getDataFromPoint` lists the cells, and states change through `setCell`. `setLevel` has to come
 * before `genData` or `loadData`, which fill the squares of the present shape and then derive the
 * numbers from the bombs. `storeGame` writes the board to the settings, with codes of its own for
 * the states.
 */
#include "arcade/bomb/BoardDataBomb.h"

#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "core/IntList.h"
#include "core/Keys.h"

#include <algorithm>

namespace kavrin {

namespace {

constexpr BombLevel kTutorialShape{5, 5, 4};
constexpr std::array<PointGame, kTutorialShape.bombs> kTutorialBombs{{{0, 1}, {2, 0}, {3, 4}, {4, 4}}};

/// Keeps a draw of exactly 1 inside the list.
constexpr double kDrawFactor = 0.9999;

/// The states by their codes in a save, which are not the enumeration's.
constexpr std::array kStoredStates{CellDataState::Closed, CellDataState::Opened, CellDataState::Flagged};

int toStoredCode(CellDataState state) {
    // The code is the position in the list: Opened is saved as 1 and Flagged as 2, though the
    // enumeration has them as 2 and 1.
    return static_cast<int>(std::ranges::find(kStoredStates, state) - kStoredStates.begin());
}

CellDataState fromStoredCode(int code) {
    // Codes outside 0 to 2, such as 3 or -1, read as Closed.
    return code >= 0 && code < std::ssize(kStoredStates) ? kStoredStates[code] : CellDataState::Closed;
}

} // namespace

// Setting up

void BoardDataBomb::setLevel(int newLevel) {
    level = newLevel;
    if (level >= 0 && level < std::ssize(kBombLevels))
        shape = kBombLevels[level];
}

void BoardDataBomb::genData() {
    squares = {};
    if (game->showHelpBomb) {
        // Replaces the level's shape until the next `setLevel` with a known level.
        shape = kTutorialShape;
        for (const PointGame cell : kTutorialBombs)
            at(cell).bomb = true;
    } else {
        scatterBombs();
    }
    countNumbers();
}

void BoardDataBomb::scatterBombs() {
    std::vector<PointGame> free = getCells();
    for (int placed = 0; placed < shape.bombs; ++placed) {
        const float draw = GameUtility::getRandom() * static_cast<float>(free.size());
        // Of 25 free cells, a draw of 0.5 gives index 12, and a draw of 1 gives 24 (24.9975 cut
        // down) instead of 25, the end.
        const auto chosen = free.begin() + static_cast<int>(static_cast<double>(draw) * kDrawFactor);
        at(*chosen).bomb = true;
        // A chosen cell leaves the list, so no two bombs share one; the shape needs at least as
        // many cells as bombs.
        free.erase(chosen);
    }
}

void BoardDataBomb::countNumbers() {
    const auto holdsBomb = [this](PointGame cell) { return hasBomb(cell); };
    for (const PointGame cell : getCells())
        at(cell).number = hasBomb(cell) ? -1 : static_cast<int>(std::ranges::count_if(getNeighbours(cell), holdsBomb));
}

// The saved game

void BoardDataBomb::loadData() {
    for (const PointGame cell : getCells()) {
        at(cell).bomb = game->bombMap[cell.x][cell.y] == 1;
        at(cell).state = fromStoredCode(game->bombCells[cell.x][cell.y]);
    }
    // The saved board has no numbers, so they are counted again from the bombs.
    countNumbers();
}

void BoardDataBomb::storeGame(int seconds) const {
    std::vector<int> states;
    std::vector<int> bombs;
    // Both lists run row by row, so on five columns cell (1, 2) is entry 7.
    for (const PointGame cell : getCells()) {
        states.push_back(toStoredCode(getState(cell)));
        bombs.push_back(hasBomb(cell) ? 1 : 0);
    }
    store(keys::currentTime, seconds);
    store(keys::currentMode, level);
    store(keys::arrCell, joinInts(states));
    store(keys::arrBomb, joinInts(bombs));
    flushSettings();
}

void BoardDataBomb::discardStoredGame() {
    store(keys::currentTime, 0);
    flushSettings();
}

// The cells

bool BoardDataBomb::checkPointInBoard(int row, int column) const {
    return row >= 0 && row < shape.rows && column >= 0 && column < shape.columns;
}

std::vector<PointGame> BoardDataBomb::getCells() const {
    std::vector<PointGame> cells;
    for (int row = 0; row < shape.rows; ++row)
        for (int column = 0; column < shape.columns; ++column)
            cells.push_back({row, column});
    return cells;
}

std::vector<PointGame> BoardDataBomb::getNeighbours(PointGame cell) const {
    std::vector<PointGame> neighbours;
    for (int row = cell.x - 1; row <= cell.x + 1; ++row)
        for (int column = cell.y - 1; column <= cell.y + 1; ++column)
            if (checkPointInBoard(row, column) && cell != PointGame{row, column})
                neighbours.push_back({row, column});
    return neighbours;
}

void BoardDataBomb::setCell(int row, int column, CellDataState state) {
    at({row, column}).state = state;
}

int BoardDataBomb::count(CellDataState state) const {
    return static_cast<int>(std::ranges::count_if(getCells(), [&](PointGame cell) { return getState(cell) == state; }));
}

bool BoardDataBomb::hasExploded() const {
    return std::ranges::any_of(
        getCells(), [this](PointGame cell) { return hasBomb(cell) && getState(cell) == CellDataState::Opened; });
}

// Opening

std::vector<PointGame> BoardDataBomb::getDataFromPoint(PointGame tapped) const {
    // Serves as the queue and as the list of cells seen. It grows during the loop, hence the
    // index, which a reallocation does not upset, and the copy of each cell.
    std::vector<PointGame> reached{tapped};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const PointGame cell = reached[next];
        // Bombs are tested apart, as their number of -1 would pass the flag count. Wrong flags can
        // let the spread reach one; it is then listed but spreads no further.
        if (hasBomb(cell) || !checkOpenAllBomb(cell))
            continue;
        for (const PointGame neighbour : getDataNotiFromPoint(cell))
            if (std::ranges::find(reached, neighbour) == reached.end())
                reached.push_back(neighbour);
    }
    // An open or flagged cell serves as the start but is not listed itself.
    if (getState(tapped) != CellDataState::Closed)
        reached.erase(reached.begin());
    return reached;
}

std::vector<PointGame> BoardDataBomb::getDataNotiFromPoint(PointGame cell) const {
    std::vector<PointGame> closed = getNeighbours(cell);
    std::erase_if(closed, [this](PointGame neighbour) { return getState(neighbour) != CellDataState::Closed; });
    return closed;
}

bool BoardDataBomb::checkOpenAllBomb(PointGame cell) const {
    const auto isFlagged = [this](PointGame neighbour) { return getState(neighbour) == CellDataState::Flagged; };
    // A 0 passes without flags, which is how empty areas open up; a 1 with two flags passes too.
    return std::ranges::count_if(getNeighbours(cell), isFlagged) >= getNumber(cell);
}

} // namespace kavrin
