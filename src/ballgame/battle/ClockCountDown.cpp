/*
 * Counts down to a fixed moment instead of adding up ticks, so late ticks do not stretch the time.
 * Being hidden is the paused state itself, which `update` and `getTime` both test.
 */
#include "ballgame/battle/ClockCountDown.h"

#include "core/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/WallClock.h"
#include "ui/GameImage.h"

#include <cmath>

namespace kavrin {

namespace {

constexpr double kMsPerSecond = 1000;
constexpr float kTickInterval = 1;
/// Setting the system's date back adds to the remaining time, maybe more than an int holds.
constexpr float kMostSecondsShown = 999;

double nowMs() {
    return std::floor(wallClock().now() * kMsPerSecond);
}

} // namespace

ClockCountDown::ClockCountDown() {
    add<GameImage>("bgClock.png", From::File);
    timeText = add<BattleLook::Figure>(18.0f);
    timeText->setPosition(0, 5);
}

void ClockCountDown::setTime(int seconds) {
    endMs = nowMs() + seconds * kMsPerSecond;
    ticked.reset();
    setPause(false);
    convertTime(seconds);
    schedule("update", kTickInterval, [this] { update(); });
}

float ClockCountDown::getTime() const {
    return isPaused() ? -1 : static_cast<float>(std::round((endMs - nowMs()) / kMsPerSecond));
}

void ClockCountDown::update() {
    if (isPaused())
        return;
    const float remaining = getTime();
    // The rest is rounded, so 0.4 s past the end still counts as 0; the time is up from 0.5 s past
    // it.
    if (remaining < 0) {
        if (onTimeOut)
            onTimeOut();
        // This follows the callback, so a new countdown must not be started from within it.
        setPause(true);
        return;
    }

    const auto seconds = static_cast<int>(std::min(remaining, kMostSecondsShown));
    convertTime(seconds);
    // The first test also keeps the index inside the bitset. Rounding can yield the same second
    // twice, and its bit stops a second sound.
    if (seconds < kAudibleSeconds && !ticked.test(seconds)) {
        ticked.set(seconds);
        GameSound::playCountDown();
    }
}

void ClockCountDown::convertTime(int seconds) {
    timeText->setNumber(seconds);
    timeText->runNamedAction("pulse", sequence(scaleTo(0.2f, 1.2f), bounceOut(scaleTo(0.5f, 1))));
}

} // namespace kavrin
