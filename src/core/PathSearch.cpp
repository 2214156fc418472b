/*
 * Finds shortest walks over a grid by improving cells recursively from the start. Each improved
 * cell records its distance and the cell it was reached from, and pathFrom later follows those
 * records back from a target. The results stay valid until the next run.
 */
#include "core/PathSearch.h"

#include <bitset>

namespace kavrin {

namespace {

constexpr PointGame kSquareSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr PointGame kOddColumnSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}};
constexpr PointGame kEvenColumnSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, -1}};
// The width of the bitset in relax; a step list longer than this would make it throw.
constexpr std::size_t kMostNeighbours = 8;

} // namespace

std::span<const PointGame> PathSearch::squareSteps(PointGame /*cell*/) {
    return kSquareSteps;
}

std::span<const PointGame> PathSearch::hexagonalSteps(PointGame cell) {
    return cell.x % 2 != 0 ? kOddColumnSteps : kEvenColumnSteps;
}

void PathSearch::run(PointGame start, int columnCount, int rowCount, const Passable& passable) {
    columns = columnCount;
    rows = rowCount;
    startPoint = start;
    ways.resize(static_cast<std::size_t>(columns) * rows);
    // resize keeps the old entries, so each one is cleared for the new search.
    for (Way& way : ways)
        way.reset();
    if (!contains(start))
        return;
    ways[indexOf(start)].distance = 0;
    relax(start, passable);
}

// Depth first, but all neighbours are improved before any is followed. A breadth-first search would find the same
// distances along other walks.
void PathSearch::relax(PointGame cell, const Passable& passable) {
    const auto offsets = steps(cell);
    const int distance = ways[indexOf(cell)].distance + 1;
    std::bitset<kMostNeighbours> improved;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const PointGame neighbour = cell + offsets[i];
        if (!contains(neighbour))
            continue;
        Way& way = ways[indexOf(neighbour)];
        // Only a strictly shorter walk replaces an earlier one, which ends the recursion and lets
        // the first of equal walks stand. On an open 2 by 2 board from (0, 0), cell (1, 1) is
        // reached through (1, 0), as right is tried before up.
        if ((way.distance == Way::kUnreached || way.distance > distance) && passable(neighbour)) {
            way = {distance, cell};
            improved.set(i);
        }
    }
    for (std::size_t i = 0; i < offsets.size(); ++i)
        if (improved.test(i))
            relax(cell + offsets[i], passable);
}

std::vector<PointGame> PathSearch::pathFrom(PointGame target) const {
    std::vector<PointGame> path;
    // The start has distance 0 and an unreached cell -1, so both end the walk.
    for (PointGame cell = target; distanceTo(cell) > 0; cell = wayAt(cell).previous)
        path.push_back(cell);
    return path;
}

} // namespace kavrin
