/*
 * Keeps the codes in one row-by-row array, and beside it the list of indices that random draws
 * pick from. The two must change together: updateValue does this for single cells, while the draws
 * take an index off the list first and then write its code directly. Moves go through findPath and
 * carryBall, next balls through randomNext and growNextBalls, and findLines then reports completed
 * lines without removing them. Path and line results stay in members until the next search.
 */
#include "ballgame/board/BoardData.h"

#include "core/GameUtility.h"

#include <algorithm>
#include <numeric>

namespace kavrin {

namespace {

// The cast cuts off the fraction: a draw of 0.5 gives 3.4999995, then 3, then colour 4. The factor
// just under 7 keeps even a draw of 1 at colour 7.
constexpr BoardDraws kClassicDraws{
    .startCellFactor = 0.99999f,
    .cellFactor = 0.999999f,
    .startColour = [] { return static_cast<int>(GameUtility::getRandom() * 6.999999f) + 1; },
    .nextColour = [] { return GameUtility::getRandomIndex(kBallColours) + 1; },
};

/// The row, the column and the two diagonals, each by the side that is walked first.
constexpr PointGame kLineSteps[] = {{1, 0}, {0, 1}, {-1, 1}, {-1, -1}};

} // namespace

BoardData::BoardData() : BoardData({}, kClassicDraws) {}

BoardData::BoardData(BoardRules rules, BoardDraws draws) : rules(rules), draws(draws) {
    reset();
}

void BoardData::setRules(BoardRules newRules) {
    rules = newRules;
    reset();
}

std::vector<PlacedCode> BoardData::findCells(bool (*matches)(int code)) const {
    std::vector<PlacedCode> found;
    for (int index = 0; index < std::ssize(cells); ++index)
        if (matches(cells[index]))
            found.push_back({cellAt(index), cells[index]});
    return found;
}

int BoardData::getNumBall() const {
    return static_cast<int>(std::ssize(cells) - std::ranges::count_if(cells, isFreeCode));
}

bool BoardData::checkEndGame() const {
    return std::ranges::all_of(cells, isSolidCode);
}

bool BoardData::canMove() const {
    for (const PlacedCode& ball : findCells(isBallCode))
        for (const PointGame step : PathSearch::squareSteps(ball.cell))
            if (contains(ball.cell + step) && !isSolidCode(codeAt(ball.cell + step)))
                return true;
    return false;
}

void BoardData::reset() {
    cells.assign(static_cast<std::size_t>(getSize()) * getSize(), kEmptyCode);
    emptyCells.resize(cells.size());
    std::iota(emptyCells.begin(), emptyCells.end(), 0);
}

void BoardData::newGame() {
    reset();
    // No check for room is made here, so the rules must not ask for more start balls than the
    // board has cells.
    for (int placed = 0; placed < rules.startBalls; ++placed) {
        const int index = takeEmptyCell(draws.startCellFactor);
        cells[index] = draws.startColour();
    }
    randomNext();
}

// A short snapshot leaves the remaining cells empty, and the surplus of a long one is ignored.
void BoardData::loadGame(std::span<const int> snapshot) {
    reset();
    for (int index = 0; index < std::min(std::ssize(cells), std::ssize(snapshot)); ++index)
        if (isKnownCode(snapshot[index]))
            setCode(cellAt(index), snapshot[index]);
}

void BoardData::loadGameData(std::span<int> stored) {
    loadGame(stored);
    // Codes that were refused are overwritten as empty in the stored board too. Of 100 stored
    // entries on a board of 81 cells, the last 19 stay untouched.
    std::copy_n(cells.begin(), std::min(cells.size(), stored.size()), stored.begin());
}

void BoardData::randomNext() {
    for (int placed = 0; placed < rules.nextBalls && !emptyCells.empty(); ++placed) {
        // The cell leaves the list as it is drawn, so no two picks of a turn can share one.
        const int index = takeEmptyCell(draws.cellFactor);
        cells[index] = drawNextCode();
    }
}

int BoardData::drawNextCode() {
    return nextBallCodeOf(draws.nextColour());
}

void BoardData::randomReplace(int code) {
    if (!emptyCells.empty())
        cells[takeEmptyCell(draws.cellFactor)] = code;
}

// The list must not be empty. Erasing keeps the order of the rest, on which later draws depend:
// picking position 1 of {3, 7, 9} returns 7 and leaves {3, 9}.
int BoardData::takeEmptyCell(float factor) {
    const auto picked = emptyCells.begin() + GameUtility::getRandomIndex(static_cast<int>(emptyCells.size()), factor);
    const int index = *picked;
    emptyCells.erase(picked);
    return index;
}

// The row comes first here, but the column comes first in a PointGame. An occupied cell goes back
// on the list only for a code below kEmptyCode, and it goes to the end.
void BoardData::updateValue(int row, int column, int code) {
    const int index = indexOf({column, row});
    const bool wasFree = isFreeCode(cells[index]);
    if (wasFree && !isFreeCode(code))
        std::erase(emptyCells, index);
    else if (!wasFree && code < kEmptyCode)
        emptyCells.push_back(index);
    cells[index] = code;
}

// Both codes are read before either cell is written, and the start is freed before the target is
// filled. So a ball carried to its own cell is still there afterwards. The covered code is no
// longer on the board; placing it elsewhere is up to the caller.
int BoardData::carryBall(PointGame from, PointGame to) {
    const int ball = codeAt(from);
    const int covered = codeAt(to);
    setCode(from, kFreedCode);
    setCode(to, ball);
    return covered;
}

std::vector<PointGame> BoardData::growNextBalls() {
    std::vector<PointGame> grown;
    // findCells returns copies, so the cells can be changed while its result is walked.
    for (const auto& [cell, code] : findCells(isNextBallCode)) {
        setCode(cell, colourOfCode(code));
        grown.push_back(cell);
    }
    return grown;
}

void BoardData::updatePoint(int column, int row) {
    ways.run({column, row}, getSize(), getSize(), [this](PointGame cell) { return !isSolidCode(codeAt(cell)); });
}

void BoardData::setWay(int row, int column) {
    pathCells = ways.pathFrom({column, row});
}

// The ways are measured afresh on each call, whereas setWay alone relies on the last updatePoint
// and does not see later changes to the board. The returned reference is overwritten by the next
// search.
const std::vector<PointGame>& BoardData::findPath(PointGame from, PointGame to) {
    updatePoint(from.x, from.y);
    setWay(to.y, to.x);
    return pathCells;
}

// The centre belongs to every run through it, hence the search for duplicates: a row of 5 and a
// column of 5 that cross give 9 cells, not 10. Without a clear, results add up over several calls,
// which findLines uses.
void BoardData::getListBall(int row, int column) {
    const PointGame centre{column, row};
    if (!isBallCode(codeAt(centre)))
        return;
    for (const PointGame step : kLineSteps) {
        const std::vector<PointGame> run = runThrough(centre, step);
        if (std::ssize(run) < rules.lineLength)
            continue;
        for (const PointGame cell : run)
            if (std::ranges::find(eatList, cell) == eatList.end())
                eatList.push_back(cell);
    }
}

std::vector<PointGame> BoardData::runThrough(PointGame centre, PointGame step) const {
    std::vector<PointGame> run{centre};
    // Codes are compared whole, so a next ball does not lengthen a run of balls of its colour.
    for (const PointGame outward : {step, PointGame{} - step})
        for (PointGame cell = centre + outward; contains(cell) && codeAt(cell) == codeAt(centre); cell = cell + outward)
            run.push_back(cell);
    return run;
}

std::vector<PlacedCode> BoardData::findLines(std::span<const PointGame> through) {
    eatList.clear();
    for (const PointGame cell : through)
        getListBall(cell.y, cell.x);

    std::vector<PlacedCode> balls;
    balls.reserve(eatList.size());
    for (const PointGame cell : eatList)
        balls.push_back({cell, codeAt(cell)});
    return balls;
}

} // namespace kavrin
