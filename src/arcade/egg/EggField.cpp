/*
 * Stores rows of balls and one height, y, from which the places on the screen follow. Neighbouring
 * rows alternate in width and indent, and both the placing and the links rely on this. Removal
 * spreads through a colour group and asks isConnect which other balls have come loose. When rows
 * are given up at either end, y is adjusted so that the remaining balls stay where they were on
 * the screen.
 */
#include "arcade/egg/EggField.h"

#include <functional>
#include <utility>

namespace kavrin {

namespace {

// As shares of the view's height.
constexpr float kStartHeight = 0.5f;
constexpr float kFieldHeight = 0.73f;

std::vector<RowBall> randomRows(const EggGeometry& geometry, int colors) {
    // Cut down to whole rows: 584 / 36 gives 16. At least one is kept, since the code reads the
    // front and back rows unchecked.
    const float count = std::max(kFieldHeight * geometry.view.height / geometry.rowPitch, 1.0f);
    std::vector<RowBall> rows(static_cast<std::size_t>(count));
    int type = RowBall::kNineRow;
    for (RowBall& row : rows) {
        row.renew(type, colors);
        type = RowBall::otherType(type);
    }
    return rows;
}

} // namespace

EggField::EggField(const EggGeometry& measures, int colors) : EggField(measures, randomRows(measures, colors)) {}

EggField::EggField(const EggGeometry& measures, std::vector<RowBall> rows)
    : geometry(measures), arrayRow(std::move(rows)), y(kStartHeight * measures.view.height) {}

const Egg* EggField::getBall(PointGame cell) const {
    // Lets the searches ask about neighbours beyond the edges without checks of their own.
    if (cell.y < 0 || cell.y > getCeilingRow() || cell.x < 0 || cell.x >= widthOf(cell.y))
        return nullptr;
    const Egg& ball = arrayRow[cell.y].balls[cell.x];
    return ball.visible ? &ball : nullptr;
}

EggField::Cells EggField::getBalls() const {
    Cells cells;
    for (int row = 0; row <= getCeilingRow(); ++row)
        for (int column = 0; column < widthOf(row); ++column)
            if (getBall({column, row}))
                cells.push_back({column, row});
    return cells;
}

int EggField::widthOf(int row) const {
    return row < 0 ? RowBall::otherType(arrayRow.front().typeRow) : arrayRow[row].typeRow;
}

// On the screen

Vec2 EggField::placeOf(PointGame cell) const {
    const float across = static_cast<float>(cell.x) + RowBall::indentOf(widthOf(cell.y));
    return {geometry.leftWall + across * geometry.ballWidth, y + static_cast<float>(cell.y) * geometry.rowPitch};
}

int EggField::rowAt(float height) const {
    // Floored rather than cast, so that 10 below the field with a pitch of 36, or -0.28, gives row
    // -1 and not 0.
    return std::min(static_cast<int>(std::floor((height - y) / geometry.rowPitch)), getCeilingRow());
}

PointGame EggField::cellAt(int row, float x) const {
    const float across = (x - placeOf({0, row}).x) / geometry.ballWidth;
    return {std::clamp(static_cast<int>(across), 0, widthOf(row) - 1), row};
}

// Links

std::array<PointGame, 6> EggField::neighboursOf(PointGame cell) const {
    const auto [column, row] = cell;
    // Column 3 of a wide row touches columns 2 and 3 of the rows above and below; column 3 of the
    // other kind touches 3 and 4.
    const int diagonal = widthOf(row) == RowBall::kNineRow ? column - 1 : column + 1;
    return {{{column - 1, row},
             {column + 1, row},
             {column, row - 1},
             {column, row + 1},
             {diagonal, row - 1},
             {diagonal, row + 1}}};
}

template <class Test>
void EggField::explore(PointGame cell, const Test& passes, Cells& reached) const {
    // Listed before its neighbours are tried, so the recursion cannot come back to it.
    reached.push_back(cell);
    for (const PointGame next : neighboursOf(cell)) {
        const Egg* ball = getBall(next);
        if (ball && std::ranges::find(reached, next) == reached.end() && passes(*ball))
            explore(next, passes, reached);
    }
}

EggField::Cells EggField::findGroup(PointGame cell) const {
    // The cell must hold a ball, as getBall gives null for an empty one.
    const auto isAlike = [color = getBall(cell)->color](const Egg& ball) { return ball.color == color; };
    Cells group;
    explore(cell, isAlike, group);
    return group;
}

// A removal asks this of every ball of another colour that it passes, on a field of a hundred balls and more: so it
// stops at the first ball of the ceiling row, and marks the cells it has been to rather than searching a list of them.
bool EggField::isConnect(PointGame cell) const {
    std::vector<std::array<bool, RowBall::kNineRow>> reached(arrayRow.size());
    reached[cell.y][cell.x] = true;
    Cells pending{cell};
    while (!pending.empty()) {
        const PointGame next = pending.back();
        pending.pop_back();
        if (next.y == getCeilingRow())
            return true;
        // Cells are marked when queued, so none is queued twice.
        for (const PointGame around : neighboursOf(next))
            if (getBall(around) && !std::exchange(reached[around.y][around.x], true))
                pending.push_back(around);
    }
    return false;
}

// Changes

void EggField::removeBall(PointGame cell) {
    // Hidden first, so that isConnect no longer counts this ball as a link. Its colour survives
    // hiding and is still compared below.
    at(cell).hide();
    for (const PointGame next : neighboursOf(cell)) {
        const Egg* ball = getBall(next);
        // A loose ball also takes neighbours of its own colour, but these are loose too, or they
        // would have held it.
        if (ball && (ball->color == at(cell).color || !isConnect(next)))
            removeBall(next);
    }
}

void EggField::addLowestRow() {
    // The old ceiling row is reused with the width that alternates with the lowest one. The others
    // move up an index while y drops a pitch, so they stay in place.
    arrayRow.back().newRow(widthOf(-1));
    std::rotate(arrayRow.begin(), arrayRow.end() - 1, arrayRow.end());
    y -= geometry.rowPitch;
}

void EggField::updateArrayBall(int colors) {
    // If row 2 of ten is the highest empty one, kept is row 3: y rises three pitches, row 3
    // becomes row 0, and rows 7 to 9 are fresh. With no empty row nothing changes.
    const auto kept = std::find_if(arrayRow.rbegin(), arrayRow.rend(), std::mem_fn(&RowBall::isEmpty)).base();
    y += static_cast<float>(kept - arrayRow.begin()) * geometry.rowPitch;

    // Read before the rows move, because the first fresh row must alternate with the old ceiling
    // row.
    int type = arrayRow.back().typeRow;
    std::reverse(arrayRow.begin(), kept);
    for (auto row = std::rotate(arrayRow.begin(), kept, arrayRow.end()); row != arrayRow.end(); ++row) {
        type = RowBall::otherType(type);
        row->renew(type, colors);
    }
}

} // namespace kavrin
