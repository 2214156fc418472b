#pragma once

#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

/// One coin of a shower: it is thrown up, falls, bounces once and hides below the bottom edge.
class ImageEffect : public Sprite {
public:
    static constexpr int TYPE_FLOW = 0;
    static constexpr float RATE_SPEED_X = 350;
    static constexpr float RATE_SPEED_R = 10;
    static constexpr float GRAVITY = 2300;
    static constexpr float RATE_JUMP_BACK = 0.5f;
    static constexpr float RATE_Position_Y = 1000;

    /// Starts hidden.
    ImageEffect();

    /// Throws the coin from (x, y). It comes back from above `respawnCount` times.
    void initCoin(int type, int respawnCount, float x, float y);
    /// The owner calls this every frame while the coin is visible.
    void updateCoin(float dt);

private:
    void repeat();

    int respawns = 0;
    bool landed = false;
    Vec2 velocity;
    float spin = 0; ///< Degrees a frame.
};

} // namespace kavrin
