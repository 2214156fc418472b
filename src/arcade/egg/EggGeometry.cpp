/*
 * Derives the measures from the view's size, mostly through the ball's width. The order of the
 * assignments matters, as later ones read earlier ones.
 */
#include "arcade/egg/EggGeometry.h"

#include "arcade/egg/RowBall.h"

namespace kavrin {

namespace {

constexpr float kTallShape = 0.6666667f;
// Height over width, as the pictures are drawn.
constexpr float kStandShape = 70.0f / 98;
constexpr float kRopeShape = 12.0f / 480;

} // namespace

EggGeometry::EggGeometry(Size viewSize) : view(viewSize), isTall(view.width / view.height < kTallShape) {
    ballWidth = 0.8f * view.width / RowBall::kNineRow;
    rowPitch = 0.85f * ballWidth;
    contactDistance = 0.9f * ballWidth;
    leftWall = 0.1f * view.width;
    // The widest row spans 0.8 of the view, so this wall stands at 0.9.
    rightWall = leftWall + RowBall::kNineRow * ballWidth;

    standSize = Size{1, kStandShape} * (2.3f * ballWidth);
    groundY = isTall ? 0.12f * view.height : 0;
    arrowBase = {view.width / 2, groundY + 1.05f * standSize.height};
    arrowWidth = 0.7f * ballWidth;
    // Half a ball back from the base, so that the loaded ball is centred on it.
    loadedPlace = arrowBase - Vec2{ballWidth, ballWidth} / 2;
    nextPlace = Vec2{0, groundY} + standSize.at(0.8f, 0.8f);

    ropeY = loadedPlace.y + 1.5f * ballWidth;
    ropeHeight = kRopeShape * view.width;
}

} // namespace kavrin
