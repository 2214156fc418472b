/*
 * Builds a bone's transform from its pose values, one axis at a time.
 */
#include "engine/armature/Pose.h"

namespace engine {

namespace {

Vec2 direction(float angle) {
    return angle == 0 ? Vec2{1, 0} : Vec2{std::cos(radians(angle)), std::sin(radians(angle))};
}

} // namespace

Transform Pose::toTransform() const {
    using enum PoseChannel;
    const Pose& pose = *this;
    const Vec2 along = direction(pose[Rotation]);
    const Vec2 skewed = pose[Skew] == 0 ? along : direction(pose[Rotation] + pose[Skew]);
    // The second axis is the skewed direction turned by a quarter; without rotation and skew it is
    // (0, ScaleY).
    return {along * pose[ScaleX], Vec2{-skewed.y, skewed.x} * pose[ScaleY], {pose[X], pose[Y]}};
}

} // namespace engine
