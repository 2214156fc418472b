/*
 * Changes the pace of an action by bending the elapsed time before the action sees it. The public
 * functions hand `ease` a curve from the share of time to the share of progress, and `ease` wraps
 * the action in one of equal length. A curve may leave the range 0 to 1, which lets the inner
 * action overshoot.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;

/// Whatever the curve, the action ends exactly at its end.
Action ease(Action action, std::function<double(double)> curve) {
    const double length = action.getDuration();
    // An endless action has no share of time to bend and comes back unchanged.
    if (!std::isfinite(length))
        return action;
    return {length, [action = std::move(action), curve = std::move(curve), length](Action::Run& run) {
                return [inner = action.start(run), curve, length](double elapsed) {
                    // The end bypasses the curve: `exponentialOut` by itself would stop 1/1024
                    // short. With a length of zero, an `elapsed` of 0 also takes this way and
                    // nothing is divided.
                    inner(elapsed >= length ? length : curve(std::max(elapsed / length, 0.0)) * length);
                };
            }};
}

double drawBack(double t) {
    constexpr double kTenPercentOvershoot = 1.70158;
    // The result is negative until `t` reaches about 0.63; at 0.5 it is about -0.088.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// A fall followed by three bounces, each half as long as the one before.
double bounce(double t) {
    // Time is measured in first falls: 1 for the fall, then bounces of 1, 0.5 and 0.25, together
    // 2.75. At `t` = 0.8 this gives 2.2; past the fall and the first bounce 0.2 is left, so the
    // answer is 1 + 0.2 * (0.2 - 0.5) = 0.94.
    double time = t * 2.75;
    if (time < 1)
        return time * time;
    time -= 1;
    double halfFlight = 0.5;
    // The lower limit keeps rounding near the end from opening a fourth bounce.
    while (time > 2 * halfFlight && halfFlight > 0.125) {
        time -= 2 * halfFlight;
        halfFlight /= 2;
    }
    return 1 + time * (time - 2 * halfFlight);
}

} // namespace

Action easeIn(Action action, float rate) {
    return ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

Action sineIn(Action action) {
    return ease(std::move(action), [](double t) { return 1 - std::cos(t * kPi / 2); });
}

Action sineOut(Action action) {
    return ease(std::move(action), [](double t) { return std::sin(t * kPi / 2); });
}

Action sineInOut(Action action) {
    return ease(std::move(action), [](double t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action exponentialIn(Action action) {
    return ease(std::move(action), [](double t) { return std::exp2(10 * (t - 1)); });
}

Action exponentialOut(Action action) {
    return ease(std::move(action), [](double t) { return 1 - std::exp2(-10 * t); });
}

Action backIn(Action action) {
    return ease(std::move(action), drawBack);
}

Action backOut(Action action) {
    return ease(std::move(action), [](double t) { return 1 - drawBack(1 - t); });
}

Action bounceOut(Action action) {
    return ease(std::move(action), bounce);
}

} // namespace engine
