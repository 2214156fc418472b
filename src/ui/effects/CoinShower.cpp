#include "ui/effects/CoinShower.h"

#include "core/Hush.h"

namespace kavrin {

ImageEffect& CoinShower::throwCoin(Node& parent, Picture picture, Vec2 from, int respawns) {
    ImageEffect& coin = coins.take(parent);
    coin.setPicture(std::move(picture));
    coin.setOpacity(255);
    coin.initCoin(ImageEffect::TYPE_FLOW, respawns, from.x, from.y);
    // A hushed coin goes back to the pool at once.
    if (Hush::isOn())
        coin.setVisible(false);
    return coin;
}

void CoinShower::update(float dt) {
    for (const auto& coin : coins)
        if (coin->isVisible())
            coin->updateCoin(dt);
}

} // namespace kavrin
