/*
 * Builds the basic actions that change a node over time or act on it at one moment. The gradual
 * ones go through `tween`, which pairs a length with a `begin` function; `begin` runs when the
 * action starts, reads the node and returns a step that shows a given share of the change. Moves
 * share `follow`, which lets several of them run on one node at once. The momentary ones go
 * through `call`, an action of no duration. The steps hold the node by reference, so it must
 * outlive the playheads that move it.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

/// Follows a path while keeping every shift that others give the node.
TweenStep follow(Node& node, std::function<Vec2(float)> path) {
    return [&node, path = std::move(path), placed = node.getPosition(), shift = Vec2{}](float share) mutable {
        // `placed` is where this step last put the node, so a difference found now came from
        // elsewhere. Halfway through a move from 0 to 100 the node is put at 50; if something else
        // takes it to 60, `shift` becomes 10 and the move ends at 110.
        shift += node.getPosition() - placed;
        placed = path(share) + shift;
        node.setPosition(placed);
    };
}

TweenStep moveStraight(Node& node, Vec2 target) {
    const Vec2 from = node.getPosition();
    // The end is returned as given, because `from + (target - from)` may round to a neighbouring
    // value.
    return follow(node, [=](float share) { return share == 1 ? target : from + (target - from) * share; });
}

TweenStep scale(Node& node, Vec2 target) {
    return [&node, target, from = Vec2{node.getScaleX(), node.getScaleY()}](float share) {
        const Vec2 now = mix(from, target, share);
        node.setScale(now.x, now.y);
    };
}

TweenStep rotate(Node& node, float from, float turn) {
    return [&node, from, turn](float share) { node.setRotation(from + turn * share); };
}

} // namespace

Action tween(float duration, std::function<TweenStep(Node&)> begin) {
    // A negative duration counts as zero.
    const double length = std::max(duration, 0.0f);
    return {length, [length, begin = std::move(begin)](Action::Run& run) -> Action::Playhead {
                return [length, step = begin(run.node)](double elapsed) {
                    // A zero length goes straight to the end instead of dividing 0 by 0. An easing
                    // may hand in an `elapsed` below zero or beyond the length, so the share can
                    // leave the range 0 to 1.
                    step(length > 0 ? static_cast<float>(elapsed / length) : 1);
                };
            }};
}

Action moveTo(float duration, Vec2 target) {
    return tween(duration, [target](Node& node) { return moveStraight(node, target); });
}

Action moveBy(float duration, Vec2 offset) {
    // The target is worked out at the start, so each pass of a repeated `moveBy` goes on from
    // where the last one ended.
    return tween(duration, [offset](Node& node) { return moveStraight(node, node.getPosition() + offset); });
}

Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 target) {
    return tween(duration, [=](Node& node) {
        return follow(node, [=, from = node.getPosition()](float share) {
            // Mixing neighbouring points again and again gives the cubic curve; the controls are
            // positions, not offsets. On one axis with the points 0, 0, 100 and 100, half the way
            // gives 50 for `middle`, then 25 and 75, and at last 50.
            const Vec2 middle = mix(control1, control2, share);
            return mix(mix(mix(from, control1, share), middle, share), mix(middle, mix(control2, target, share), share),
                       share);
        });
    });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) { return scale(node, {scaleX, scaleY}); });
}

Action scaleBy(float duration, float factor) {
    return tween(duration, [=](Node& node) { return scale(node, Vec2{node.getScaleX(), node.getScaleY()} * factor); });
}

Action rotateTo(float duration, float angle) {
    return tween(duration, [angle](Node& node) {
        // Whole turns are dropped first, so a node at 710 counts as standing at 350.
        const float from = std::fmod(node.getRotation(), 360.0f);
        float turn = angle - from;
        // From 350 to 10 the plain difference is -340; adding a full circle makes it 20, and the
        // node ends at 370.
        if (std::abs(turn) > 180)
            turn -= std::copysign(360.0f, turn);
        return rotate(node, from, turn);
    });
}

Action rotateBy(float duration, float angle) {
    // The angle is taken as it stands, so 720 makes two full turns.
    return tween(duration, [angle](Node& node) { return rotate(node, node.getRotation(), angle); });
}

Action tiltTo(float duration, Vec2 angles) {
    return tween(duration, [angles](Node& node) {
        return [&node, angles, from = node.getTilt()](float share) { node.setTilt(mix(from, angles, share)); };
    });
}

Action fadeTo(float duration, int opacity) {
    return tween(duration, [to = static_cast<float>(opacity)](Node& node) {
        // Each frame mixes from the opacity found at the start, so the rounding of one frame does
        // not carry over into the next.
        return [&node, to, from = static_cast<float>(node.getOpacity())](float share) {
            node.setOpacity(toChannel(mix(from, to, share)));
        };
    });
}

Action fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action tintTo(float duration, Color color) {
    return tween(duration, [color](Node& node) {
        return [&node, color, from = node.getColor()](float share) {
            node.setColor({toChannel(mix(from.r, color.r, share)), toChannel(mix(from.g, color.g, share)),
                           toChannel(mix(from.b, color.b, share))});
        };
    });
}

Action delay(float duration) {
    return tween(duration, [](Node&) { return [](float) {}; });
}

Action call(std::function<void(Node&)> callback) {
    return {0, [callback = std::move(callback)](Action::Run& run) -> Action::Playhead {
                // The callback runs whenever the playhead is called; `Succession` makes it run
                // once by dropping a step that has finished.
                return [&run, callback](double) { callback(run.node); };
            }};
}

Action call(std::function<void()> callback) {
    // The lambda takes a node, so this picks the other overload and does not call itself.
    return call([callback = std::move(callback)](Node&) { callback(); });
}

Action after(float duration, std::function<void()> callback) {
    return sequence(delay(duration), call(std::move(callback)));
}

Action show() {
    return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
