/*
 * Turns a touch into an angle, flies a ball along it and decides in which cell it comes to rest.
 * The caller alternates advance with isLost and getNearBall, passing the centres before and after
 * the step.
 */
#include "arcade/egg/EggShot.h"

namespace kavrin {

namespace {

constexpr float kStep = 0.9f;       // Ball widths a frame.
constexpr float kLostHeight = 1.2f; // View heights.

/// For a ball that has flown into another: the cell half-way back, or else the one it came from.
PointGame backOff(const EggField& field, Vec2 from, Vec2 obstacle) {
    const Vec2 middle = mix(from, obstacle, 0.5f);
    const PointGame between = field.cellAt(std::max(field.rowAt(middle.y), 0), middle.x);
    if (!field.getBall(between))
        return between;

    // A field that sinks fast may have covered that cell too.
    PointGame last = field.cellAt(std::max(field.rowAt(from.y), -1), from.x);
    // Goes down row by row, at the latest to row -1, where no ball can be.
    while (field.getBall(last))
        last = field.cellAt(last.y - 1, from.x);
    return last;
}

} // namespace

Vec2 EggShot::reachOf(const EggGeometry& geometry, Vec2 touch) {
    return Vec2{std::trunc(touch.x) - geometry.arrowWidth / 2, std::trunc(touch.y)} - geometry.arrowBase;
}

float EggShot::angleOf(Vec2 reach) {
    // A touch below is mirrored through the cannon: a reach of (30, -40) counts as (-30, 40),
    // about 37 degrees to the left.
    const float turn = std::atan2(reach.y < 0 ? -reach.x : reach.x, std::abs(reach.y));
    return std::clamp(turn / EggGeometry::kHalfTurn * 180, -kFlattestAngle, kFlattestAngle);
}

Vec2 EggShot::directionOf(float angle) {
    const float turn = angle / 180 * EggGeometry::kHalfTurn;
    return {std::sin(turn), std::cos(turn)};
}

EggShot::EggShot(const EggGeometry& measures, float angle)
    : geometry(measures), place(measures.loadedPlace), speed(directionOf(angle) * (kStep * measures.ballWidth)) {}

void EggShot::advance() {
    place += speed;
    // Tests just the wall ahead, so a ball that has turned is not turned back while still beyond
    // the limit. The right side allows for the ball's width, as place is its left edge.
    if (speed.x > 0 ? geometry.rightWall - place.x <= geometry.ballWidth : place.x <= geometry.leftWall)
        speed.x = -speed.x;
}

bool EggShot::isLost() const {
    return place.y > kLostHeight * geometry.view.height;
}

std::optional<PointGame> EggShot::getNearBall(const EggField& field, Vec2 from, Vec2 to) const {
    const int row = field.rowAt(to.y);
    if (row < -1)
        return std::nullopt;

    const PointGame cell = field.cellAt(row, to.x);
    // A step of 0.9 ball widths can carry the centre right into an occupied cell.
    if (field.getBall(cell))
        return backOff(field, from, geometry.centreOf(field.placeOf(cell)));

    const auto isTouched = [&](PointGame other) { return touches(field, other, to); };
    const std::array<PointGame, 3> lowest{{{cell.x - 1, 0}, {cell.x, 0}, {cell.x + 1, 0}}};
    // Below the field, the three nearest cells of row 0 are tested. The ceiling row holds a ball
    // without any neighbour.
    const bool sticks = row < 0
                            ? std::ranges::any_of(lowest, isTouched)
                            : row == field.getCeilingRow() || std::ranges::any_of(field.neighboursOf(cell), isTouched);
    return sticks ? std::optional(cell) : std::nullopt;
}

bool EggShot::touches(const EggField& field, PointGame cell, Vec2 centre) const {
    return field.getBall(cell) && (geometry.centreOf(field.placeOf(cell)) - centre).length() < geometry.contactDistance;
}

} // namespace kavrin
