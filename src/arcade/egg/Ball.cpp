/*
 * Compares each Egg with what was last shown and touches only the sprites whose colour, badge or
 * wobble differ. The wobble is a chain of short moves on the inner body, each starting the next,
 * until show or onExit stops it.
 */
#include "arcade/egg/Ball.h"

#include "arcade/egg/EggPictures.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr float kWobbleStepTime = 0.05f;
// As shares of the ball's width.
constexpr float kWobbleReach = 0.1f;
constexpr float kBadgeSize = 0.75f;

float randomSway() {
    const float side = GameUtility::getRandom() > 0.5f ? 1 : -1;
    return side * GameUtility::getRandom() * kWobbleReach;
}

} // namespace

Ball::Ball(float side) : body(add<Sprite>()), imgBonus(body->add<Sprite>()) {
    setContentSize({side, side});
    setCascadeOpacity(true);
    body->setPosition(getContentSize().centre());
    imgBonus->setPosition(getContentSize().centre());
    imgBonus->setVisible(false);
}

void Ball::show(const Egg& egg) {
    setVisible(egg.visible);
    if (egg.color != id)
        setId(egg.color);
    if (egg.badge != idBonus)
        setIdBonus(egg.badge);
    // Acts on a change only, as starting the wobble on every call would pile up chains.
    if (egg.isVibrate() && !isVibrate)
        runActionVibrate();
    else if (!egg.isVibrate() && isVibrate)
        stopVibrate();
}

void Ball::setId(int color) {
    id = color;
    body->setPicture(EggPictures::ball(color, From::Sheet));
    body->setContentSize(getContentSize());
}

void Ball::setIdBonus(std::optional<EggBonus> bonus) {
    idBonus = bonus;
    imgBonus->setVisible(bonus.has_value());
    if (!bonus)
        return;
    imgBonus->setPicture(EggPictures::badge(*bonus));
    imgBonus->setContentSize(getContentSize() * kBadgeSize);
}

void Ball::runActionVibrate() {
    isVibrate = true;
    // Each step aims around the centre and not around the last point, so the wobble cannot drift
    // away.
    const Vec2 shares = kCentre + Vec2{randomSway(), randomSway()};
    body->runAction(sequence(moveTo(kWobbleStepTime, getContentSize().at(shares.x, shares.y)),
                             call([this] { runActionVibrate(); })));
}

void Ball::stopVibrate() {
    // With the flag down, the next show of a wobbling egg starts a new chain.
    isVibrate = false;
    body->stopAllActions();
    body->setPosition(getContentSize().centre());
}

} // namespace kavrin
