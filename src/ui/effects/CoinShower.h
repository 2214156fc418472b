#pragma once

#include "ui/NodePool.h"
#include "ui/effects/ImageEffect.h"

namespace kavrin {

/// A game's pool of coins.
class CoinShower {
public:
    /// Throws one coin from a place of the parent, and hands it back for its scale or tint.
    ImageEffect& throwCoin(Node& parent, Picture picture, Vec2 from, int respawns = 0);
    void update(float dt);
    void hideAll() { coins.hideAll(); }

private:
    NodePool<ImageEffect> coins;
};

} // namespace kavrin
