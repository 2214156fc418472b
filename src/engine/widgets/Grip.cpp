/*
 * Claims one touch at a time and hands its press, moves and lift to replaceable callbacks.
 */
#include "engine/widgets/Grip.h"

namespace engine {

Grip::Grip(Size size) {
    Node::setContentSize(size);
    InputListener& input = listen();
    input.touchBegan = [this](const Touch& touch) {
        if (held || !covers(touch.location))
            return false;
        held = true;
        onPress(touch);
        return true;
    };
    input.touchMoved = [this](const Touch& touch) { onDrag(touch); };
    input.touchEnded = [this](const Touch& touch) {
        // Cleared before the callback and even off screen, so `onLift` already sees a free grip.
        held = false;
        if (isOnScreen())
            onLift(touch);
    };
    input.touchCancelled = [this](const Touch&) { held = false; };
}

} // namespace engine
