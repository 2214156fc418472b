#pragma once

#include "ui/GameImage.h"
#include "ui/NodePool.h"

namespace kavrin {

/// Copies of removed balls that swing across the view to a target, where they swell and go.
class FlyingBalls : public Node {
public:
    void fly(int colour, float side, Vec2 from, Vec2 to, float wait);
    void hideAll() { effectBalls.hideAll(); }

private:
    NodePool<GameImage> effectBalls;
};

} // namespace kavrin
