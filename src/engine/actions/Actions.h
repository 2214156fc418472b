#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <vector>

/// The vocabulary of timed steps. Durations are seconds and may be zero:
///
///     badge->runAction(sequence(bounceOut(scaleTo(0.6f, 1.5f)), delay(2.0f), fadeOut(0.5f), hide()));
namespace engine {

/// Shows a share of a change: 0 at its start, 1 at its end.
using TweenStep = std::function<void(float share)>;

/// Any gradual change. `begin` reads the node when the action's turn comes.
Action tween(float duration, std::function<TweenStep(Node&)> begin);

// Moves add up: whatever else shifts the node meanwhile shifts the rest of its way.
Action moveTo(float duration, Vec2 target);
Action moveBy(float duration, Vec2 offset);
Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 target);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);

/// Turns the shorter way round.
Action rotateTo(float duration, float angle);
Action rotateBy(float duration, float angle);
/// Turns about the x and the y axis.
Action tiltTo(float duration, Vec2 angles);

Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action tintTo(float duration, Color color);

Action delay(float duration);
Action call(std::function<void()> callback);
/// Hands the callback the node that runs the action.
Action call(std::function<void(Node&)> callback);
/// Short for a delay followed by a call.
Action after(float duration, std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// One after the other.
Action sequence(std::vector<Action> steps);
/// Side by side, for as long as the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action body, int times);
Action forever(Action body);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

} // namespace engine
