/*
 * Drives a timed shower from a scheduled tick. start() sets the two timers, and updateEffect()
 * counts them down, handing pooled sprites to the subclass's effectStar() on each beat. A subclass
 * must end each flight with putAway(), or its sprite is not freed for reuse.
 */
#include "ui/effects/StarShower.h"

#include "core/Hush.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr float kUpdateInterval = 0.02f;
constexpr int kStarsPerBeat = 3;
constexpr float kHideWait = 2;

} // namespace

StarShower::StarShower(Size area, std::string_view starFile, float secondsBetween)
    : spread(area), picture(starFile), beat(secondsBetween) {}

void StarShower::start(float wait, float duration) {
    if (Hush::isOn())
        return;
    // A hide still pending from an earlier shower would otherwise cut this one short.
    stopAllActions();
    setVisible(true);
    schedule("updateEffect", kUpdateInterval, [this] { updateEffect(kUpdateInterval); });
    spawnTimer = wait;
    timeLeft = duration;
}

Action StarShower::putAway() {
    return call([](Node& star) {
        // This also stops the sequence that makes the call, so putAway() must come last in it.
        star.stopAllActions();
        star.setVisible(false);
    });
}

void StarShower::updateEffect(float dt) {
    if (timeLeft <= 0)
        return;
    spawnTimer -= dt;
    if (spawnTimer <= 0) {
        for (int i = 0; i < kStarsPerBeat; ++i)
            effectStar(getStar());
        // The overshoot is dropped, so beats fall on whole ticks: a beat of 0.05 with ticks of
        // 0.02 throws at every third tick, 0.06 seconds apart.
        spawnTimer = beat;
    }
    timeLeft -= dt;
    if (timeLeft <= 0)
        runAction(sequence(delay(kHideWait), hide()));
}

} // namespace kavrin
