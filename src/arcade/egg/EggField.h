#pragma once

#include "arcade/egg/EggGeometry.h"
#include "arcade/egg/RowBall.h"
#include "core/PointGame.h"

#include <vector>

namespace kavrin {

/// The balls that hang from the ceiling row, and where on the screen they hang. A cell is (column, row), with row 0
/// the lowest; the number of rows never changes.
class EggField {
public:
    using Cells = std::vector<PointGame>;

    /// Full rows of random colours, from the middle of the view upwards.
    EggField(const EggGeometry& measures, int colors);
    EggField(const EggGeometry& measures, std::vector<RowBall> rows);

    const std::vector<RowBall>& getRows() const { return arrayRow; }
    int getCeilingRow() const { return static_cast<int>(arrayRow.size()) - 1; }
    Egg& at(PointGame cell) { return arrayRow[cell.y].balls[cell.x]; }
    /// None for an empty cell, and outside the field.
    const Egg* getBall(PointGame cell) const;
    /// Every cell that holds a ball, the lowest row first.
    Cells getBalls() const;

    // On the screen

    /// Of the bottom of row 0.
    float getY() const { return y; }
    void moveBy(float rise) { y += rise; }
    Vec2 placeOf(PointGame cell) const;
    /// Negative below the field, and never above the ceiling row.
    int rowAt(float height) const;
    /// The row's cell nearest to x. Any row below the field has the width that a new lowest row would.
    PointGame cellAt(int row, float x) const;

    // Links

    /// The six cells around one of the field, in the order in which searches and the cascade visit them.
    std::array<PointGame, 6> neighboursOf(PointGame cell) const;
    /// The ball and all of its colour that it reaches through that colour, depth first.
    Cells findGroup(PointGame cell) const;
    /// Whether balls of any colour link the ball to the ceiling row.
    bool isConnect(PointGame cell) const;

    // Changes

    /// Removes the ball's group and the balls found loose on the way. One that floats elsewhere is not looked at.
    void removeBall(PointGame cell);
    /// Gives up the ceiling row for an empty row below all others.
    void addLowestRow();
    /// Gives up the highest empty row and all below it for fresh rows on top.
    void updateArrayBall(int colors);

private:
    /// Depth first from a ball through the neighbours that pass the test.
    template <class Test>
    void explore(PointGame cell, const Test& passes, Cells& reached) const;
    int widthOf(int row) const;

    EggGeometry geometry;
    std::vector<RowBall> arrayRow;
    float y;
};

} // namespace kavrin
