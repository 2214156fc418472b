#pragma once

#include "ui/effects/StarShower.h"

namespace kavrin {

/// Two seconds of confetti, thrown from the node's origin.
class Paper : public StarShower {
public:
    /// Each direction is +1 or -1.
    Paper(float spreadX, float spreadY, int dirX, int dirY);

    void startEffect();

private:
    void effectStar(Sprite& piece) override;
    static void callbackEffectStar(Node& piece);

    Vec2 direction;
};

} // namespace kavrin
