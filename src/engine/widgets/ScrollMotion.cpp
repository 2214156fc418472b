/*
 * Moves a list's offset in two modes, one call per frame. While a finger is down, drags shift the
 * offset at once and their sum becomes a smoothed speed; afterwards that speed carries the list on
 * until friction or the end spring brings it to rest.
 */
#include "engine/widgets/ScrollMotion.h"

#include "engine/math/Geometry.h"

#include <utility>

namespace engine {

namespace {

/// The share of a finger's movement that the list follows beyond an end.
constexpr float kPullPastEnd = 0.4f;

// Rates of exponential decay, per second.
constexpr float kFingerMemory = 25;
constexpr float kGlideFriction = 3;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpring = 12;

// Less than these counts as rest.
constexpr float kRestSpeed = 5;
constexpr float kRestOvershoot = 0.1f;

float keptAfter(float seconds, float decayRate) {
    return std::exp(-decayRate * seconds);
}

} // namespace

void ScrollMotion::jumpBy(float distance) {
    offset = std::clamp(offset + distance, 0.0f, range);
    stop();
}

void ScrollMotion::dragBy(float distance) {
    // The part of the movement that meets no resistance. With range 100 and offset 95, a drag of
    // 10 has 5 free and adds 5 + 5 * 0.4 = 7.
    const float free = std::clamp(offset + distance, std::min(offset, 0.0f), std::max(offset, range)) - offset;
    offset += free + (distance - free) * kPullPastEnd;
    draggedThisFrame += distance;
}

void ScrollMotion::stop() {
    velocity = 0;
    draggedThisFrame = 0;
}

void ScrollMotion::followFinger(float seconds) {
    if (seconds > 0)
        velocity = mix(std::exchange(draggedThisFrame, 0.0f) / seconds, velocity, keptAfter(seconds, kFingerMemory));
}

void ScrollMotion::glide(float seconds) {
    offset += velocity * seconds;
    const float overshoot = offset - std::clamp(offset, 0.0f, range);
    velocity *= keptAfter(seconds, overshoot == 0 ? kGlideFriction : kBrakingPastEnd);
    offset -= overshoot * (1 - keptAfter(seconds, kSpring));
    // Clamps away the last bit of overshoot and zeroes the speed.
    if (std::abs(velocity) < kRestSpeed && std::abs(overshoot) < kRestOvershoot)
        jumpBy(0);
}

} // namespace engine
