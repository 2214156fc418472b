/*
 * Finds the two keys around a moment and blends their values by the ease of the later one.
 */
#include "engine/armature/KeyCurve.h"

namespace engine {

namespace {

/// Carries `KeyEase::Back` a tenth of the way past its key.
constexpr float kOvershoot = 1.7f;

float eased(KeyEase ease, float share) {
    const float rest = 1 - share;
    switch (ease) {
    case KeyEase::In:
        return share * share;
    case KeyEase::Out:
        return 1 - rest * rest;
    case KeyEase::InOut:
        return share * share * (3 - 2 * share);
    case KeyEase::Back:
        // Halfway, the result is 1 - 0.25 * (0.5 - 0.85) = 1.0875, past the key; at share 1 `rest`
        // is 0 and the result exactly 1.
        return 1 - rest * rest * (rest - kOvershoot * share);
    case KeyEase::Burst:
        return 1 - rest * rest * rest * rest;
    case KeyEase::Step:
        return 0;
    case KeyEase::Linear:
        break;
    }
    return share;
}

} // namespace

float KeyCurve::valueAt(float time) const {
    // The comparison is strict, so a moment exactly on a key gives that key's value, and the two
    // times divided by below always differ.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Keyframe& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    const float share = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * eased(next->ease, share);
}

} // namespace engine
