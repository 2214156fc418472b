/*
 * Runs one play of an animation, made of a weight that fades and a count of passes. `advanceTime`
 * spends its seconds on the fade first and plays with what is left. `blendInto` adds the weighted
 * distance from rest to poses that start at rest, so several plays can overlap.
 */
#include "engine/armature/AnimationState.h"

namespace engine {

namespace {

/// A stepped channel cannot be shared between plays: it follows the one that weighs more than this.
constexpr float kLeadingWeight = 0.5f;

} // namespace

AnimationState::AnimationState(const AnimationData& data, float fadeIn, float speed, int playTimes)
    : data(&data), speed(speed), playTimes(playTimes), fadeLeft(fadeIn) {}

void AnimationState::fadeOut(float seconds) {
    targetWeight = 0;
    fadeLeft = seconds;
}

float AnimationState::advanceFade(float seconds) {
    const float used = std::min(seconds, fadeLeft);
    // Mixing over the fade that is left keeps an even pace: with 0.4 seconds left, steps of 0.1
    // take the weight from 0 to 0.25 and then to 0.5. At the end of the fade the target is set
    // outright, which also avoids dividing 0 by 0.
    weight = used == fadeLeft ? targetWeight : mix(weight, targetWeight, used / fadeLeft);
    fadeLeft -= used;
    return seconds - used;
}

std::optional<ArmatureEvent> AnimationState::advanceTime(float seconds) {
    const double played = advanceFade(seconds);
    // A play that is complete or fading out stays where it is and raises no event.
    if (complete || targetWeight == 0)
        return std::nullopt;

    const double passesEnded = std::floor(passes);
    passes += played * speed / data->duration;
    complete = playTimes > 0 && passes >= playTimes;
    if (complete)
        return ArmatureEvent{ArmatureEventType::Complete, data->name};
    // A step that passes over several ends still raises a single event.
    if (passes >= passesEnded + 1)
        return ArmatureEvent{ArmatureEventType::LoopComplete, data->name};
    return std::nullopt;
}

void AnimationState::blendInto(std::span<Pose> poses, std::span<const Pose> restPoses) const {
    const float duration = data->duration;
    // A complete play holds its last moment; the fraction of a whole number of passes would put it
    // back at the start.
    const float now = complete ? duration : static_cast<float>(passes - std::floor(passes)) * duration;
    for (const TrackData& track : data->tracks) {
        for (const TrackTarget& target : track.targets) {
            // A late copy is still finishing the pass before, so that a loop of copies has no seam.
            const float late = now - target.delay;
            // With a duration of 2 and a delay of 0.5, a `now` of 0.2 gives -0.3, which becomes
            // 1.7.
            const float time = late >= 0 ? late : late - std::floor(late / duration) * duration;
            for (const KeyCurve& curve : track.curves) {
                float& value = poses[target.pose][curve.channel];
                if (!isStepped(curve.channel))
                    value += weight * (curve.valueAt(time) - restPoses[target.pose][curve.channel]);
                else if (weight > kLeadingWeight)
                    value = curve.valueAt(time);
            }
        }
    }
}

} // namespace engine
