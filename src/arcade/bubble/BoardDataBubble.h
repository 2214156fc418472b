#pragma once

#include "core/PathSearch.h"

#include <array>
#include <bitset>

namespace kavrin {

/// A bubble and its cell.
struct PlacedBubble {
    PointGame cell;
    int value = 0;
};

/// Equal bubbles that touch; the first cell is the one that the search started from.
struct ResultData {
    int value = 0;
    std::vector<PointGame> cells;
};

/// The bubble game's hexagonal grid, whose odd columns sit half a cell higher, and the bubbles that come next. Cells
/// are (column, row) from the bottom left; each holds a power of two, or 0 when it is free.
class BoardDataBubble {
public:
    static constexpr int kRows = 9;
    static constexpr int kColumns = 5;
    static constexpr int kCellCount = kRows * kColumns;
    static constexpr int kMostNext = 5;

    /// Row by row.
    using Cells = std::array<int, kCellCount>;

    /// The tutorial leaves nothing to chance; its second half begins after its first move.
    enum class Level { Normal = 0, TutorialFirstHalf = 3, TutorialSecondHalf = 4 };

    static constexpr int indexOf(PointGame cell) { return cell.y * kColumns + cell.x; }
    static constexpr PointGame cellOf(int index) { return {index % kColumns, index / kColumns}; }
    static bool contains(PointGame cell) { return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < kRows; }

    void newGame(Level startLevel);
    /// Values of 0 or less stand for no bubble.
    void loadGame(const Cells& saved, std::span<const int> savedNext);

    Level getLevel() const { return level; }
    void setLevel(Level value) { level = value; }

    int at(PointGame cell) const { return cells[indexOf(cell)]; }
    const Cells& getCells() const { return cells; }
    void updateValue(PointGame cell, int value);
    int countFree() const { return static_cast<int>(freeCells.size()); }
    bool checkEndGame() const { return freeCells.empty(); }

    const std::vector<int>& getNextValues() const { return nextValues; }
    /// Draws the next values: fewer of them as the board fills.
    void randomNextId();
    /// Puts down as many of the next bubbles as there is room for.
    std::vector<PlacedBubble> randomNext();

    /// Searches the walks from a bubble through the free cells.
    void updatePoint(PointGame start);
    /// The walk of the last search, the target first; empty when the target cannot be reached.
    std::vector<PointGame> setWay(PointGame target) const { return search.pathFrom(target); }

    /// The group around each cell. A cell that is free, or part of an earlier group, gives an empty one.
    std::vector<ResultData> findGroups(std::span<const PointGame> starts) const;

private:
    using Marks = std::bitset<kCellCount>;

    void clear();
    PointGame pickFreeCell() const;
    void getListBall(PointGame cell, ResultData& group, Marks& visited) const;

    Level level = Level::Normal;
    Cells cells{};
    std::vector<int> freeCells;
    std::vector<int> nextValues;
    PathSearch search{PathSearch::hexagonalSteps};
};

} // namespace kavrin
