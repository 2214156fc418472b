/*
 * Moves a shown level towards the target that points set, one step a frame, and reports a bomb
 * when the shown level reaches a capacity.
 */
#include "numbers/pop/BombMeter.h"

#include <algorithm>
#include <cmath>

namespace kavrin {

namespace {

constexpr float kCapacityPerNumber = 30;
constexpr float kDrainPerFrame = 0.02f;
constexpr float kClimbFrames = 20;

} // namespace

void BombMeter::addPoints(int points) {
    aimAt(mana + static_cast<float>(points));
}

bool BombMeter::step(int maxNum) {
    if (mana == manaShown) {
        mana = manaShown -= kDrainPerFrame;
    } else if ((mana - manaShown) * manaStep < 0) {
        // The step has carried the shown level past its target, so it lands exactly there and the
        // next frame can drain.
        manaShown = mana;
        manaStep = 0;
    } else {
        manaShown += manaStep;
    }
    manaShown = std::max(manaShown, 0.0f);

    // A highest number of 5 gives a capacity of 150.
    const float capacity = kCapacityPerNumber * static_cast<float>(maxNum);
    percent = manaShown / capacity * 100;
    if (percent < 100)
        return false;
    manaShown = capacity - 1;
    aimAt(mana - std::trunc(mana));
    return true;
}

void BombMeter::aimAt(float target) {
    mana = target;
    manaStep = (mana - manaStep) / kClimbFrames;
}

} // namespace kavrin
