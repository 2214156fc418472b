#pragma once

#include "engine/armature/Pose.h"

#include <vector>

namespace engine {

/// How a value arrives at a keyframe from the one before.
enum class KeyEase { Linear, In, Out, InOut, Back, Burst, Step };

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyEase ease = KeyEase::Linear;
};

/// The course of one channel through an animation.
struct KeyCurve {
    PoseChannel channel = PoseChannel::X;
    /// At least one, in order of time.
    std::vector<Keyframe> keys;

    /// Outside the keys, the nearest one holds.
    float valueAt(float time) const;
};

} // namespace engine
