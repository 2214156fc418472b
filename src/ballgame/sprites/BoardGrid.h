#pragma once

#include "core/Namespace.h"
#include "core/PointGame.h"
#include "engine/math/Geometry.h"

#include <optional>
#include <vector>

namespace kavrin {

/// Where the cells of a square board lie.
struct BoardGrid {
    /// The bottom left corner of the first cell.
    Vec2 origin;
    int boardSize = 0;
    float cellSize = 0;
    float gap = 0;

    /// Nine cells side by side across the foot of a board picture.
    static BoardGrid classic(const Rect& picture);
    /// Cells with gaps between them, both given as shares of the picture's width.
    static BoardGrid spaced(const Rect& picture, int boardSize, float cellShare, float gapShare);

    /// Row by row.
    std::vector<PointGame> listCells() const;
    Vec2 centreOf(PointGame cell) const;
    /// The first column reaches one cell further to the left, where a thumb slips off the board.
    std::optional<PointGame> cellAt(Vec2 point) const;
};

/// How wide a line ball board is drawn: the squatter the view, the smaller its share.
float lineBoardWidth(Size view);

} // namespace kavrin
