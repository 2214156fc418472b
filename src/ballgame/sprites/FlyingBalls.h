#pragma once

#include "ui/GameImage.h"
#include "ui/NodePool.h"

namespace kavrin {

/// Copies of removed balls that swing across the view to a target, where they swell and go.
class FlyingBalls : public Node {
public:
    /// Without a scale to land at, a ball swells by a fifth.
    explicit FlyingBalls(std::optional<float> landingScale = std::nullopt) : landingScale(landingScale) {}

    void fly(int colour, float side, Vec2 from, Vec2 to, float wait);
    void hideAll() { effectBalls.hideAll(); }

private:
    std::optional<float> landingScale;
    NodePool<GameImage> effectBalls;
};

} // namespace kavrin
