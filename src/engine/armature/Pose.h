#pragma once

#include "engine/math/Geometry.h"

#include <array>
#include <cstddef>

namespace engine {

/// One value of a bone or a slot that an animation can drive.
enum class PoseChannel { X, Y, Rotation, Skew, ScaleX, ScaleY, Alpha, Red, Green, Blue, Display, Depth };

/// Whether the channel jumps from key to key instead of gliding.
constexpr bool isStepped(PoseChannel channel) {
    return channel == PoseChannel::Display || channel == PoseChannel::Depth;
}

/// How a bone stands and how a slot looks: y down, angles in degrees clockwise, colours from 0 to 1.
class Pose {
public:
    float& operator[](PoseChannel channel) { return values[static_cast<std::size_t>(channel)]; }
    float operator[](PoseChannel channel) const { return values[static_cast<std::size_t>(channel)]; }

    /// The map from a bone in this pose to its parent.
    Transform toTransform() const;

private:
    std::array<float, 12> values{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};
};

} // namespace engine
