#pragma once

#include "core/Namespace.h"
#include "engine/math/Geometry.h"

namespace kavrin {

/// Where the twenty game's board lies in the view, and how large its cells and tiles are, in points.
struct TwentyGeometry {
    static constexpr int NUM_ROW = 8;
    static constexpr int NUM_COLUMN = 7;

    /// Hangs the board a little below `ceiling`. A squat view gets a narrower board, so that it still fits.
    TwentyGeometry(Size view, float ceiling) {
        const bool squat = view.width / view.height >= 0.75f;
        WIDTH_SQUARE = (squat ? 0.84f : 0.96f) * view.width / NUM_COLUMN;
        WIDTH_BALL = 0.9f * WIDTH_SQUARE;
        START_X = (squat ? 0.08f : 0.02f) * view.width;
        LIMIT_Y = ceiling - (squat ? 0.3f : 0.4f) * WIDTH_SQUARE;
    }

    Rect getBoard() const {
        return {START_X, LIMIT_Y - NUM_ROW * WIDTH_SQUARE, NUM_COLUMN * WIDTH_SQUARE, NUM_ROW * WIDTH_SQUARE};
    }

    /// The square that a tile covers.
    Rect boxAround(Vec2 centre) const {
        return {centre.x - WIDTH_BALL / 2, centre.y - WIDTH_BALL / 2, WIDTH_BALL, WIDTH_BALL};
    }

    /// The side of a cell and of a tile.
    float WIDTH_SQUARE;
    float WIDTH_BALL;
    /// The board's left edge and its top edge.
    float START_X;
    float LIMIT_Y;
};

} // namespace kavrin
