#include "ui/effects/CoinShower.h"

namespace kavrin {

ImageEffect& CoinShower::throwCoin(Node& parent, Picture picture, Vec2 from, int respawns) {
    ImageEffect& coin = coins.take(parent);
    coin.setPicture(std::move(picture));
    coin.setOpacity(255);
    coin.initCoin(ImageEffect::TYPE_FLOW, respawns, from.x, from.y);
    return coin;
}

void CoinShower::update(float dt) {
    for (const auto& coin : coins)
        if (coin->isVisible())
            coin->updateCoin(dt);
}

} // namespace kavrin
