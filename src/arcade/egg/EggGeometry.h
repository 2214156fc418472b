#pragma once

#include "core/Namespace.h"
#include "engine/math/Geometry.h"

namespace kavrin {

/// The egg shooter's measures on a view of a given size. The place of a ball is always its bottom left corner.
struct EggGeometry {
    /// The pi of every angle in this game.
    static constexpr float kHalfTurn = 3.14f;

    explicit EggGeometry(Size viewSize);

    Vec2 centreOf(Vec2 ballPlace) const { return ballPlace + Vec2{ballWidth, ballWidth} / 2; }

    Size view;
    /// A tall view keeps a band free for the banner, below the cannon.
    bool isTall;

    float ballWidth;
    float rowPitch;
    /// A flying ball touches a hanging one when their centres are nearer than this.
    float contactDistance;
    float leftWall;
    float rightWall;

    /// Of the cannon, and of the holder of the next ball.
    Size standSize;
    float groundY;
    Vec2 arrowBase;
    float arrowWidth;
    Vec2 loadedPlace;
    Vec2 nextPlace;

    float ropeY;
    float ropeHeight;
};

} // namespace kavrin
