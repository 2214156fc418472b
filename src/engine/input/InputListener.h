#pragma once

#include "engine/math/Geometry.h"

#include <functional>
#include <string_view>

namespace engine {

/// One finger. Locations are in the scene's coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 getDelta() const { return location - previous; }
};

enum class Key { Back = 6, Backspace, Enter, Digit1, Digit2 };

/// What a node wants to hear; any handler may stay empty. Only nodes that show in the running scene hear anything.
struct InputListener {
    /// Returns whether the node claims the touch, and so gets its moves and its end. Leaving the scene drops claims.
    std::function<bool(const Touch&)> touchBegan;
    std::function<void(const Touch&)> touchMoved;
    std::function<void(const Touch&)> touchEnded;
    /// The system took the touch away, as when the application goes to the background.
    std::function<void(const Touch&)> touchCancelled;
    /// Whether a claimed touch is kept from the nodes below.
    bool swallowsTouches = true;

    std::function<void(Key)> keyPressed;
    std::function<void(Key)> keyReleased;
    /// Typed or pasted UTF-8.
    std::function<void(std::string_view)> textTyped;
    /// Steps are positive away from the user. Returns whether the turn is kept from the nodes below.
    std::function<bool(Vec2 location, float steps)> wheelTurned;
};

} // namespace engine
