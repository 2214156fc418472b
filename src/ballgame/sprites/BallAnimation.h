#pragma once

#include "ballgame/sprites/BallSprite.h"

namespace kavrin {

/// A ball of the old look, animated by stepping through the 22 numbered frames of its colour.
class BallAnimation : public BallSprite {
public:
    BallAnimation();

    void setIdBall(int code) override;
    void setState(BallState next) override;
    /// The ball vanishes.
    void effectEndGame(float wait) override;

    /// One frame of the game; a hidden ball stands still.
    void update(float dt);

private:
    void showFrame(int frame);

    std::string frameBase = "balls4";
    float elapsed = 0;
    int frameIndex = 0;
};

} // namespace kavrin
