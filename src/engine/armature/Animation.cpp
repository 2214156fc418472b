/*
 * Keeps the list of plays that together make up an armature's pose. `gotoAndPlay` fades out the
 * plays already there and appends a new one, `advanceTime` moves them on and drops those that have
 * faded out, and `computePoses` adds their shares to the rest pose. The newest play must stay last
 * in the list.
 */
#include "engine/armature/Animation.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kShortestFade = 0.01f;

} // namespace

bool Animation::gotoAndPlay(std::string_view name, float fadeIn, float duration, int playTimes) {
    const AnimationData* data = findNamed(armature->animations, name);
    if (!data) {
        logWarning("Armature \"{}\" has no animation \"{}\"", armature->name, name);
        return false;
    }
    const float askedFade = fadeIn < 0 ? data->fadeIn : fadeIn;
    const float fade = askedFade > 0 ? askedFade : kShortestFade;
    // An animation of 2 seconds asked to pass in 0.5 runs at speed 4; without a duration, a
    // `timeScale` of 2 runs it at half speed.
    const float speed = duration > 0 ? data->duration / duration : 1 / data->timeScale;

    for (AnimationState& state : states)
        state.fadeOut(fade);
    states.emplace_back(*data, fade, speed, playTimes < 0 ? data->playTimes : playTimes);
    stopped = false;
    return true;
}

void Animation::play() {
    stopped = false;
    if (states.empty() && !armature->animations.empty())
        gotoAndPlay(armature->animations.front().name);
}

void Animation::rewind() {
    // The list is emptied first, because `play` starts an animation only when it finds none.
    states.clear();
    play();
}

std::optional<ArmatureEvent> Animation::advanceTime(float seconds) {
    std::optional<ArmatureEvent> event;
    // The last play has the final word on `event`; those before it are fading out and raise none.
    for (AnimationState& state : states)
        event = state.advanceTime(seconds);
    std::erase_if(states, [](const AnimationState& state) { return state.isFadedOut(); });
    return event;
}

void Animation::computePoses(std::vector<Pose>& poses) const {
    poses = armature->restPoses;
    for (const AnimationState& state : states)
        state.blendInto(poses, armature->restPoses);
}

} // namespace engine
