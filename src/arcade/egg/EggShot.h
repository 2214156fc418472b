#pragma once

#include "arcade/egg/EggField.h"

namespace kavrin {

/// A ball in flight: it moves a fixed step every frame, rebounds from the walls, and finds its cell in the field.
class EggShot {
public:
    /// No shot is flatter than this many degrees from straight up, so every shot comes to an end.
    static constexpr float kFlattestAngle = 85;

    /// From the cannon to a touch, as the aim counts it.
    static Vec2 reachOf(const EggGeometry& geometry, Vec2 touch);
    /// Degrees to the right of straight up. A touch below the cannon aims away from itself.
    static float angleOf(Vec2 reach);
    /// One point's length at such an angle.
    static Vec2 directionOf(float angle);

    EggShot(const EggGeometry& measures, float angle);

    Vec2 getPlace() const { return place; }
    void advance();
    bool isLost() const;

    /// Where a ball lands whose centre has just moved between two points, if it does. Row -1 is a new lowest row.
    std::optional<PointGame> getNearBall(const EggField& field, Vec2 from, Vec2 to) const;

private:
    bool touches(const EggField& field, PointGame cell, Vec2 centre) const;

    EggGeometry geometry;
    Vec2 place;
    Vec2 speed;
};

} // namespace kavrin
