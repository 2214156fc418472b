/*
 * Sends blinking sparks up along random curves. startEffect() starts the steady beat of StarShower
 * and adds ten sparks at once, so that the area is not empty during the first wait. Each spark
 * flies, fades and blinks until putAway() returns it to the pool.
 */
#include "ui/effects/StarFly.h"

#include "core/GameUtility.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"

namespace kavrin {

using GameUtility::getRandom;

namespace {

constexpr float kBeat = 0.2f;
constexpr float kFirstWait = 0.1f;
constexpr float kDuration = 100;
constexpr int kOpeningSparks = 10;

} // namespace

StarFly::StarFly(float spreadX, float spreadY) : StarShower({spreadX, spreadY}, "particles/spark.png", kBeat) {}

void StarFly::startEffect() {
    start(kFirstWait, kDuration);
    // Hushed, the opening sparks are still drawn, so that the numbers dealt after them are those that they would be.
    for (int i = 0; i < kOpeningSparks; ++i) {
        Sprite& spark = getStar();
        effectStar(spark);
        // start() does nothing under a hush, but the loop still runs, so its sparks are put away
        // here by hand.
        if (Hush::isOn()) {
            spark.stopAllActions();
            spark.setVisible(false);
        }
    }
}

void StarFly::effectStar(Sprite& spark) {
    const auto randomPoint = [this](float lowest, float range) {
        return Vec2{spread.width * getRandom(), spread.height * (lowest + range * getRandom())};
    };
    const Vec2 from = randomPoint(0, 0.2f);
    const float flight = 4 + 2 * getRandom();
    spark.setPosition(from);
    spark.setScale(0.6f + 0.6f * getRandom());
    spark.setOpacity(255);

    const float blink = 0.1f + getRandom();
    const Vec2 highPoint = randomPoint(0.8f, 0.2f);
    // Adding a random point of the area to this corner gives a point in an equal area centred on
    // the midpoint. With a spread of 400 by 800, `from` (100, 80) and `highPoint` (200, 700), the
    // midpoint is (150, 390) and the corner (-50, -10).
    const Vec2 corner = mix(from, highPoint, 0.5f) - spread.centre();
    const Vec2 control2 = corner + randomPoint(0, 1);
    const Vec2 end = corner + randomPoint(0, 1);
    spark.runAction(sequence(spawn(bezierTo(flight, highPoint, control2, end), fadeOut(flight)), putAway()));
    spark.runAction(forever(sequence(fadeIn(blink), fadeOut(blink))));
}

} // namespace kavrin
