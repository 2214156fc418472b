#pragma once

#include <algorithm>

namespace engine {

/// The position of a list along one axis: it follows a finger, glides on when let go, and springs back from its ends.
class ScrollMotion {
public:
    /// `excess` is how much longer the list is than its window.
    explicit ScrollMotion(float excess = 0) : range(std::max(0.0f, excess)) {}

    /// From 0 to the excess, and a little outside while it is pulled past an end.
    float getOffset() const { return offset; }

    /// Moves at once, no further than an end, and rests there.
    void jumpBy(float distance);
    void dragBy(float distance);
    void stop();

    /// A frame with the finger down: learns its speed.
    void followFinger(float seconds);
    /// A frame with no finger down.
    void glide(float seconds);

private:
    float range;
    float offset = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
};

} // namespace engine
