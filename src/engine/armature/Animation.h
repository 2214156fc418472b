#pragma once

#include "engine/armature/AnimationState.h"

namespace engine {

/// Stands for the value that the skeleton gives, in place of a fade-in, a duration or a number of plays.
inline constexpr int kFromSkeleton = -1;

/// Plays the animations of one armature, one at a time, each cross-fading from the one before.
class Animation {
public:
    explicit Animation(const ArmatureData& armature) : armature(&armature) {}

    /// Starts an animation after `fadeIn` seconds of blending, with passes of `duration` seconds; 0 `playTimes` never
    /// end. An unknown name is logged, changes nothing and answers false.
    bool gotoAndPlay(std::string_view name, float fadeIn = kFromSkeleton, float duration = kFromSkeleton,
                     int playTimes = kFromSkeleton);
    /// Goes on after `stop`; with nothing played yet, starts the first animation.
    void play();
    /// Holds the present pose.
    void stop() { stopped = true; }
    /// Starts the first animation afresh, with nothing to blend from.
    void rewind();

    bool isStopped() const { return stopped; }

    std::optional<ArmatureEvent> advanceTime(float seconds);
    /// Writes the present pose of every bone and slot.
    void computePoses(std::vector<Pose>& poses) const;

private:
    const ArmatureData* armature;
    /// The last is the play asked for; the others are fading out.
    std::vector<AnimationState> states;
    bool stopped = false;
};

} // namespace engine
