#pragma once

#include "engine/actions/Action.h"

/// Each of these plays an action in the same time at another pace.
namespace engine {

/// The share of the time raised to `rate`.
Action easeIn(Action action, float rate);
/// The share of the time raised to 1 / `rate`.
Action easeOut(Action action, float rate);

Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);

Action exponentialIn(Action action);
Action exponentialOut(Action action);

/// Draws back before it sets off.
Action backIn(Action action);
/// Overshoots and settles.
Action backOut(Action action);
Action bounceOut(Action action);

} // namespace engine
