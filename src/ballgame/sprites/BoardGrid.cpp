/*
 * Converts between cells and points on a square board, and chooses the board's width. Both
 * directions use the same step, a cell plus its gap, counted from `origin`.
 */
#include "ballgame/sprites/BoardGrid.h"

namespace kavrin {

BoardGrid BoardGrid::classic(const Rect& picture) {
    constexpr int kCells = 9;
    return {Vec2{picture.x, picture.y} + picture.size().at(0.005f, 0.005f), kCells, picture.width * 0.99f / kCells};
}

BoardGrid BoardGrid::spaced(const Rect& picture, int boardSize, float cellShare, float gapShare) {
    return {Vec2{picture.x, picture.y} + picture.size().at(0.0122f, 0.011f), boardSize, picture.width * cellShare,
            picture.width * gapShare};
}

std::vector<PointGame> BoardGrid::listCells() const {
    std::vector<PointGame> cells;
    for (int row = 0; row < boardSize; ++row)
        for (int column = 0; column < boardSize; ++column)
            cells.push_back({column, row});
    return cells;
}

Vec2 BoardGrid::centreOf(PointGame cell) const {
    return origin + Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)} * (cellSize + gap) +
           kCentre * cellSize;
}

std::optional<PointGame> BoardGrid::cellAt(Vec2 point) const {
    const Vec2 steps = (point - origin) / (cellSize + gap);
    const auto limit = static_cast<float>(boardSize);
    // The cast below truncates towards zero, so -0.9 becomes column 0, which gives the extra reach
    // on the left. Rows get none, hence the stricter test. A point in a gap belongs to the cell
    // before it.
    if (steps.x <= -1 || steps.y < 0 || steps.x >= limit || steps.y >= limit)
        return std::nullopt;
    return PointGame{static_cast<int>(steps.x), static_cast<int>(steps.y)};
}

float lineBoardWidth(Size view) {
    const float aspect = view.width / view.height;
    if (aspect >= 0.75f)
        return 0.8f * view.width;
    // Falls evenly with the aspect: 0.65 gives 0.84 of the width, and 0.75 would give the 0.8 used
    // above.
    if (aspect > 0.60125f)
        return (0.9f - 0.4f * (aspect - 0.5f)) * view.width;
    return (aspect > 0.59375f ? 0.92f : 0.98f) * view.width;
}

} // namespace kavrin
