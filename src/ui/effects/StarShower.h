#pragma once

#include "engine/scene/Sprite.h"
#include "ui/NodePool.h"

namespace kavrin {

/// What confetti and sparks share: for a while the node throws three pooled sprites at a steady beat, then it hides.
class StarShower : public Node {
protected:
    StarShower(Size area, std::string_view starFile, float secondsBetween);

    /// Shows the node and begins, with the first throw after `wait` seconds.
    void start(float wait, float duration);
    Sprite& getStar() { return stars.take(*this, picture); }
    virtual void effectStar(Sprite& star) = 0;
    /// Ends a star's flight: hides it, which frees it for the next throw, and stops what else it runs, which would go
    /// on in the pool for as long as the screen lives.
    static Action putAway();

    /// A shower that was cut off would otherwise hang in the air at the next show.
    void onExit() override { stars.hideAll(); }

    /// How far the stars reach, in points.
    Size spread;

private:
    void updateEffect(float dt);

    std::string picture;
    float beat;
    float spawnTimer = 0;
    float timeLeft = 0;
    NodePool<Sprite> stars;
};

} // namespace kavrin
