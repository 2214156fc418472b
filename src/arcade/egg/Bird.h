#pragma once

#include "arcade/egg/EggGeometry.h"

namespace kavrin {

/// The bird that zigzags up the screen with a ball of a new colour. Every time its ball is shot it comes back faster.
class Bird {
public:
    /// Its width and its height.
    static constexpr float kSize = 84;
    static constexpr int kFrames = 16;

    explicit Bird(const EggGeometry& measures) : geometry(measures) {}

    /// Sets off from below the screen, at an angle to the right of straight up.
    void launch(float angle);
    /// One frame. True when the bird has just got away with its ball.
    bool act(float dt);
    void loseBall() { carrying = false; }

    bool isFlying() const { return flying; }
    bool isCarrying() const { return carrying; }
    bool isFacingRight() const { return degree > 0; }
    int getFrame() const { return frame; }
    Vec2 getPosition() const { return position; }
    Vec2 getBallPlace() const { return position - Vec2{0, 0.75f * kSize}; }

private:
    void setDegree(float angle);
    void updatePosition(float dt);
    bool isHeadingIntoWall() const;

    EggGeometry geometry;
    bool flying = false;
    bool carrying = false;
    Vec2 position;
    Vec2 speed;
    float degree = 0;
    /// Appearances since the last escape.
    int count = 0;
    float timeFrame = 0;
    int frame = 0;
};

} // namespace kavrin
