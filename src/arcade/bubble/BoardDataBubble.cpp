/*
 * Keeps the bubble grid together with a list of its free cells, which updateValue alone changes
 * once clear has filled it. A turn's new bubbles come in two stages: randomNextId chooses their
 * values, and randomNext later puts them on the board. randomNext leaves nextValues as they are,
 * so randomNextId must run again before the next batch. Outside the Normal level, values and cells
 * come from fixed tables.
 */
#include "arcade/bubble/BoardDataBubble.h"

#include "core/GameUtility.h"

#include <algorithm>
#include <numeric>

namespace kavrin {

namespace {

using Level = BoardDataBubble::Level;

constexpr int kStartBubbles = 6;
constexpr std::array kBubbleValues{1, 2, 4, 8};
/// With no more free cells than each of these, one bubble fewer comes next.
constexpr int kCrowded = BoardDataBubble::kCellCount / 3;
constexpr int kVeryCrowded = BoardDataBubble::kCellCount / 5;

constexpr PlacedBubble kTutorialBoard[]{{{2, 2}, 8}, {{4, 3}, 4}, {{0, 4}, 8}, {{0, 7}, 1}, {{1, 7}, 2}, {{1, 8}, 1}};
constexpr PlacedBubble kFirstTutorialNext[]{{{0, 6}, 1}, {{1, 2}, 8}, {{4, 2}, 4}, {{3, 5}, 1}, {{2, 5}, 8}};
constexpr PlacedBubble kSecondTutorialNext[]{{{1, 4}, 8}, {{2, 3}, 2}, {{3, 3}, 2}, {{0, 2}, 4}, {{2, 1}, 8}};

std::span<const PlacedBubble> tutorialNext(Level level) {
    return level == Level::TutorialFirstHalf ? kFirstTutorialNext : kSecondTutorialNext;
}

int randomValue() {
    return kBubbleValues[GameUtility::getRandomIndex(kBubbleValues.size())];
}

} // namespace

void BoardDataBubble::newGame(Level startLevel) {
    level = startLevel;
    clear();
    if (level == Level::Normal) {
        for (int count = 0; count < kStartBubbles; ++count) {
            const PointGame cell = pickFreeCell();
            updateValue(cell, randomValue());
        }
    } else {
        for (const PlacedBubble& bubble : kTutorialBoard)
            updateValue(bubble.cell, bubble.value);
    }
    // Comes last, because the number of next values depends on the level and on how many cells the
    // starting bubbles have left free.
    randomNextId();
}

void BoardDataBubble::loadGame(const Cells& saved, std::span<const int> savedNext) {
    level = Level::Normal;
    clear();
    for (int index = 0; index < kCellCount; ++index)
        updateValue(cellOf(index), std::max(saved[index], 0));
    nextValues.assign(savedNext.begin(), savedNext.end());
    std::erase_if(nextValues, [](int value) { return value <= 0; });
}

void BoardDataBubble::clear() {
    cells.fill(0);
    freeCells.resize(kCellCount);
    std::iota(freeCells.begin(), freeCells.end(), 0);
}

// The old value is tested before it is overwritten, so that freeCells holds each free index
// exactly once. Clearing an empty cell adds nothing, and replacing one bubble by another leaves
// the list as it was.
void BoardDataBubble::updateValue(PointGame cell, int value) {
    const int index = indexOf(cell);
    if (value > 0)
        std::erase(freeCells, index);
    else if (cells[index] > 0)
        freeCells.push_back(index);
    cells[index] = value;
}

// Next bubbles

void BoardDataBubble::randomNextId() {
    nextValues.clear();
    if (level == Level::Normal) {
        // With 45 cells the limits are 15 and 9: from 16 free cells up there are five values, from
        // 10 to 15 four, and at 9 or fewer three.
        const int count = kMostNext - (countFree() <= kCrowded ? 1 : 0) - (countFree() <= kVeryCrowded ? 1 : 0);
        std::generate_n(std::back_inserter(nextValues), count, randomValue);
    } else {
        for (const PlacedBubble& bubble : tutorialNext(level))
            nextValues.push_back(bubble.value);
    }
}

std::vector<PlacedBubble> BoardDataBubble::randomNext() {
    std::vector<PlacedBubble> placed;
    for (const int value : nextValues) {
        if (freeCells.empty())
            break;
        // In the tutorial the count of bubbles already placed doubles as the index into the table,
        // so value and cell come from the same entry.
        const PointGame cell = level == Level::Normal ? pickFreeCell() : tutorialNext(level)[placed.size()].cell;
        updateValue(cell, value);
        placed.push_back({cell, value});
    }
    return placed;
}

// Needs at least one free cell; randomNext checks for that before each pick.
PointGame BoardDataBubble::pickFreeCell() const {
    return cellOf(freeCells[GameUtility::getRandomIndex(countFree())]);
}

// Searches

void BoardDataBubble::updatePoint(PointGame start) {
    search.run(start, kColumns, kRows, [this](PointGame cell) { return at(cell) == 0; });
}

std::vector<ResultData> BoardDataBubble::findGroups(std::span<const PointGame> starts) const {
    Marks visited;
    std::vector<ResultData> groups;
    // The marks are shared by all starts, so two starts in one cluster do not report it twice: the
    // second gets an empty group. There is still one group per start, in the same order.
    for (const PointGame start : starts)
        getListBall(start, groups.emplace_back(ResultData{at(start), {}}), visited);
    return groups;
}

void BoardDataBubble::getListBall(PointGame cell, ResultData& group, Marks& visited) const {
    // Neighbours may lie off the grid, so contains must come before the lookups by index. The test
    // for 0 keeps free cells from forming a group, and the marks end the recursion.
    if (group.value == 0 || !contains(cell) || visited[indexOf(cell)] || at(cell) != group.value)
        return;
    visited.set(indexOf(cell));
    group.cells.push_back(cell);
    for (const PointGame step : PathSearch::hexagonalSteps(cell))
        getListBall(cell + step, group, visited);
}

} // namespace kavrin
