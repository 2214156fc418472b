/*
 * Moves one coin by hand, without actions for its flight. initCoin() sets the throw, and
 * updateCoin() then advances it until it has bounced and sunk out of sight. There repeat() either
 * drops it again from above or hides it, which ends its updates in a loop that skips hidden coins.
 */
#include "ui/effects/ImageEffect.h"

#include "core/GameUtility.h"

namespace kavrin {

using GameUtility::getRandom;

namespace {

constexpr float kSlowestThrow = 800;

float randomWithin(float limit) {
    return (2 * getRandom() - 1) * limit;
}

} // namespace

ImageEffect::ImageEffect() : Sprite("480_800/lineBall_0_0.png") {
    Node::setVisible(false);
}

void ImageEffect::initCoin(int type, int respawnCount, float x, float y) {
    landed = false;
    respawns = respawnCount;
    if (type != TYPE_FLOW)
        return;
    velocity.x = randomWithin(RATE_SPEED_X);
    // The sideways part is taken out of the whole speed, so the angle varies but the speed stays
    // at 800 or more. At speed 800 with 350 sideways, the coin rises at about 719.
    const float speed = kSlowestThrow * (1 + getRandom());
    velocity.y = std::sqrt(speed * speed - velocity.x * velocity.x);
    spin = randomWithin(RATE_SPEED_R);
    setPosition(x, y);
}

void ImageEffect::updateCoin(float dt) {
    setPosition(getPosition() + velocity * dt);
    velocity.y -= GRAVITY * dt;
    setRotation(getRotation() + spin);

    const float height = getContentSize().height;
    if (!landed && getPositionY() < height / 2) {
        landed = true;
        // The fall speed is negative here, so the sign flip sends the coin up, at no more than
        // half its speed: falling at 1000 with a draw of 0.6, it rebounds at 300. The sideways
        // motion ends.
        velocity = {0, velocity.y * -RATE_JUMP_BACK * getRandom()};
    } else if (landed && getPositionY() + height * getScale() < 0) {
        repeat();
    }
}

void ImageEffect::repeat() {
    if (respawns <= 0) {
        setVisible(false);
        stopAllActions();
        return;
    }
    --respawns;
    // Without this the coin would fall straight through the bottom edge, with no second bounce.
    landed = false;
    velocity = {0, RATE_SPEED_X * getRandom()};
    spin = randomWithin(RATE_SPEED_R);
    setRotation(360 * getRandom());
    const Size area = getParent()->getContentSize();
    setPosition({area.width * getRandom(), area.height + getContentSize().height + RATE_Position_Y * getRandom()});
}

} // namespace kavrin
