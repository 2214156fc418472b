/*
 * Maps each kind to its colour and its cells, and measures the box around them. Every piece
 * touches column 0 and row 0, so the largest offset plus 1 is the size.
 */
#include "arcade/block/BlockShape.h"

#include <algorithm>

namespace kavrin {

BlockShape BlockShape::of(BrickKind kind) {
    switch (kind) {
    case BrickKind::BigSquareBrick:
        return {2, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}};
    case BrickKind::FiveRowBrick:
        return {3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}};
    case BrickKind::FourColumnBrick:
        return {4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}};
    case BrickKind::LBrick:
        return {5, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}};
    case BrickKind::LSortBrick:
        return {6, {{0, 0}, {0, 1}, {1, 1}}};
    case BrickKind::OneBrick:
        return {7, {{0, 0}}};
    case BrickKind::SquareBrick:
        return {8, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    case BrickKind::TBrick:
        return {9, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}};
    case BrickKind::ThreeRowBrick:
        return {10, {{0, 0}, {1, 0}, {2, 0}}};
    case BrickKind::TwoColumnBrick:
        return {11, {{0, 0}, {0, 1}}};
    case BrickKind::BigLBrick:
        // Shares the return below with numbers outside the enum, such as 12. Its colour is 1,
        // where every other piece has its kind plus 1. The big L alone has no block at {0, 0}.
        break;
    }
    return {1, {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}};
}

int BlockShape::getWidth() const {
    // `offsets` must not be empty. The five row reaches x = 4, so it is 5 wide.
    return std::ranges::max(offsets, {}, &PointGame::x).x + 1;
}

int BlockShape::getHeight() const {
    return std::ranges::max(offsets, {}, &PointGame::y).y + 1;
}

} // namespace kavrin
