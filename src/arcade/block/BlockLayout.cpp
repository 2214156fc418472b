/*
 * Works out every position once, in the constructor, from the view's size; the two lookups then
 * convert between points and cells using only `origin` and `cellSize`. The narrower the view, the
 * larger the share of its width the board takes. Tray and board are sized first, and the bonus row
 * goes in the height left over.
 */
#include "arcade/block/BlockLayout.h"

#include "arcade/block/BlockBoard.h"

namespace kavrin {

namespace {

constexpr float kTopRowHeight = 70;
constexpr float kFrameEdge = 10;

float boardWidthShare(float viewRatio) {
    if (viewRatio >= 0.7475f)
        return 0.7f;
    if (viewRatio >= 0.6633333f)
        return 0.8f;
    return viewRatio >= 0.598f ? 0.9f : 0.95f;
}

} // namespace

BlockLayout::BlockLayout(Size view, float bonusHeight) : topRowY(view.height - kTopRowHeight / 2) {
    const float boardWidth = view.width * boardWidthShare(view.width / view.height);
    const float trayWidth = 1.05f * boardWidth;
    tray = {(view.width - trayWidth) / 2, 0.12f * view.height, trayWidth, 0.25f * trayWidth};

    const float frameSide = boardWidth + 2 * kFrameEdge;
    const float ceiling = view.height - kTopRowHeight;
    // Three gaps: above the frame, between frame and bonus row, and between bonus row and tray. A
    // 480 by 800 view with a bonus height of 50 leaves (730 - 209.4 - 452 - 50) / 3, about 6.2,
    // for each.
    const float gap = (ceiling - tray.top() - frameSide - bonusHeight) / 3;
    frame = {(view.width - frameSide) / 2, ceiling - gap - frameSide, frameSide, frameSide};
    origin = {frame.x + kFrameEdge, frame.y + kFrameEdge};
    cellSize = boardWidth / BlockBoard::kSide;
    bonusRowCentre = {view.width / 2, tray.top() + gap + bonusHeight / 2};
}

PointGame BlockLayout::getPointInBoard(Vec2 point) const {
    // Cut towards zero, not rounded: that gives the first column and row their wider reach.
    const Vec2 offset = point - origin + Vec2{cellSize, cellSize} * 0.5f;
    return {static_cast<int>(offset.x / cellSize), static_cast<int>(offset.y / cellSize)};
}

Vec2 BlockLayout::cornerOf(PointGame cell) const {
    return origin + Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)} * cellSize;
}

} // namespace kavrin
