#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An unseen area that one finger at a time can hold. A widget keeps one as a child and hears only that finger.
class Grip : public Node {
public:
    explicit Grip(Size size);

    bool isHeld() const { return held; }

    std::function<void(const Touch&)> onPress = [](const Touch&) {};
    std::function<void(const Touch&)> onDrag = [](const Touch&) {};
    /// Not called when the touch is cancelled, or the grip has been hidden or removed meanwhile.
    std::function<void(const Touch&)> onLift = [](const Touch&) {};

protected:
    void onExit() override { held = false; }

private:
    bool held = false;
};

} // namespace engine
