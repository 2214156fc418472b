#pragma once

#include "core/Way.h"

#include <functional>
#include <span>
#include <vector>

namespace kavrin {

/// Shortest walks from one cell (column, row) to all that it can reach. Among equally short walks the order of the
/// neighbours decides, and the player sees which one was taken.
class PathSearch {
public:
    /// The steps that lead from a cell to its neighbours, in the order they are tried.
    using Steps = std::span<const PointGame> (*)(PointGame cell);
    using Passable = std::function<bool(PointGame cell)>;

    /// Right, left, up, down.
    static std::span<const PointGame> squareSteps(PointGame cell);
    /// The square steps, then the right and left diagonals of a grid whose odd columns sit half a cell higher.
    static std::span<const PointGame> hexagonalSteps(PointGame cell);

    explicit PathSearch(Steps steps = squareSteps) : steps(steps) {}

    /// Forgets the last search and runs another. The start itself need not be passable; `passable` is only asked about
    /// cells of the board.
    void run(PointGame start, int columnCount, int rowCount, const Passable& passable);

    PointGame getStart() const { return startPoint; }

    /// A cell outside the board is unreached.
    Way wayAt(PointGame cell) const { return contains(cell) ? ways[indexOf(cell)] : Way{}; }
    int distanceTo(PointGame cell) const { return wayAt(cell).distance; }

    /// The target first and the start's neighbour last; empty when the target is unreached or is the start.
    std::vector<PointGame> pathFrom(PointGame target) const;

private:
    void relax(PointGame cell, const Passable& passable);
    bool contains(PointGame cell) const { return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows; }
    int indexOf(PointGame cell) const { return cell.y * columns + cell.x; }

    Steps steps;
    int columns = 0;
    int rows = 0;
    PointGame startPoint;
    std::vector<Way> ways;
};

} // namespace kavrin
