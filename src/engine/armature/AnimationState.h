#pragma once

#include "engine/armature/ArmatureEvent.h"
#include "engine/armature/SkeletonData.h"

#include <span>

namespace engine {

/// One play of one animation. Its time stands still while it fades in or out.
class AnimationState {
public:
    /// `speed` is in seconds of the animation per second; 0 `playTimes` never end.
    AnimationState(const AnimationData& data, float fadeIn, float speed, int playTimes);

    /// Takes the weight from where it stands to nothing.
    void fadeOut(float seconds);
    std::optional<ArmatureEvent> advanceTime(float seconds);

    /// Moves each driven channel of `poses` by this play's share of the way from its rest value to its keyed one.
    void blendInto(std::span<Pose> poses, std::span<const Pose> restPoses) const;

    bool isFadedOut() const { return targetWeight == 0 && fadeLeft == 0; }

private:
    /// Answers the part of `seconds` that the fade did not need.
    float advanceFade(float seconds);

    const AnimationData* data;
    float speed;
    int playTimes;

    float weight = 0;
    float targetWeight = 1;
    float fadeLeft;

    /// Passes played so far; the fraction is the place within the present one.
    double passes = 0;
    bool complete = false;
};

} // namespace engine
