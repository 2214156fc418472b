/*
 * Lays out the stands, the rope, the arrow and two balls, and redraws the balls from EggRules. The
 * shot ball is placed on each show, but the next ball is not, because its hop and growth move it.
 * The constructor does not place it either: growNextBall or resetNextBall does.
 */
#include "arcade/egg/EggCannon.h"

#include "arcade/egg/EggPictures.h"
#include "arcade/egg/EggRules.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr float kHopTime = 0.5f;
constexpr Vec2 kHopLift{40, 60};
constexpr float kHopScatter = 20;
constexpr float kGrowTime = 0.5f;

} // namespace

EggCannon::EggCannon(const EggGeometry& measures) : geometry(measures) {
    const auto [width, height] = geometry.standSize;
    EggPictures::addOver(*this, "cannon1", {0, geometry.groundY, width, height});
    EggPictures::addOver(*this, "cannon2", {geometry.arrowBase.x - width / 2, geometry.groundY, width, height});
    EggPictures::addOver(*this, "rop",
                         {0, geometry.ropeY - geometry.ropeHeight / 2, geometry.view.width, geometry.ropeHeight});
    arrow = add<Arrow>(geometry);
    ballShoot = add<Ball>(geometry.ballWidth);
    ballNext = add<Ball>(geometry.ballWidth);
}

void EggCannon::show(const EggRules& rules) {
    ballShoot->show(rules.getBallShoot());
    ballShoot->setPosition(rules.getShotPlace());
    ballNext->show(rules.getBallNext());
}

void EggCannon::sendNextBall(std::function<void()> onArrival) {
    const Vec2 from = ballNext->getPosition();
    const Vec2 peak = from + kHopLift - Vec2{GameUtility::getRandom(), GameUtility::getRandom()} * kHopScatter;
    // The callback is the last step of the sequence, so resetting the ball in mid-hop also drops
    // the callback.
    ballNext->runAction(
        sequence(exponentialOut(bezierTo(kHopTime, from, peak, geometry.loadedPlace)), call(std::move(onArrival))));
}

void EggCannon::growNextBall() {
    resetNextBall();
    ballNext->setScale(0);
    ballNext->runAction(bounceOut(scaleTo(kGrowTime, 1)));
}

void EggCannon::resetNextBall() {
    ballNext->stopAllActions();
    ballNext->setPosition(geometry.nextPlace);
    // A growth that is cut short would otherwise leave the ball small.
    ballNext->setScale(1);
}

} // namespace kavrin
