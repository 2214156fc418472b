#pragma once

#include "core/Namespace.h"
#include "core/PointGame.h"
#include "engine/math/Geometry.h"

namespace kavrin {

/// Where the parts of the block puzzle stand in a view: top row, board, bonus row and tray, with equal gaps between.
struct BlockLayout {
    BlockLayout() = default;
    BlockLayout(Size view, float bonusHeight);

    /// The cell whose bottom left corner is nearest, on the board or off it. The first column and the first row also
    /// take what lies up to a cell and a half outside.
    PointGame getPointInBoard(Vec2 point) const;
    Vec2 cornerOf(PointGame cell) const;
    Vec2 centreOf(PointGame cell) const { return cornerOf(cell) + Vec2{cellSize, cellSize} * 0.5f; }

    float topRowY = 0;
    Rect frame;
    /// The bottom left corner of the cells.
    Vec2 origin;
    float cellSize = 0;
    Vec2 bonusRowCentre;
    Rect tray;
};

} // namespace kavrin
