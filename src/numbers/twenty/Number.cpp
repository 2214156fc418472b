/*
 * Draws a numbered tile scaled to a given side, and shakes or grows it around a place that may
 * itself be moving. The effects work in relative steps, so a new place shifts a running shake
 * instead of breaking it, and stopEffects brings the tile back to its place and full size.
 */
#include "numbers/twenty/Number.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "numbers/tiles/TileMotion.h"
#include "ui/CScaleSprite.h"
#include "ui/LabelBM.h"

namespace kavrin {

namespace {

constexpr int kPictureCount = 25;
constexpr float kLabelDrop = 10;
constexpr float kOneDigitScale = 1.8f;
constexpr float kTwoDigitScale = 1.6f;

constexpr float kSwell = 1.1f;
constexpr float kSwellTime = 0.1f;
constexpr int kEatShakes = 4;
constexpr float kEatShakeTime = 0.05f;
constexpr float kEatShakeSpread = 4;

} // namespace

Picture twentyPicture(int value) {
    // The pictures repeat after 25 numbers: 25 shows 0.png again and 27 shows 2.png, while the
    // label keeps the true number.
    return findPicture(GameUtility::toString(value % kPictureCount) + ".png", From::File);
}

Number::Number(float side)
    : picture(add<Sprite>(twentyPicture(0))), label(add<LabelBM>("", FontType::Bold80)),
      fullScale(side / picture->getContentSize().width) {
    label->setPositionY(-kLabelDrop);
    Node::setScale(fullScale);
}

void Number::setNumber(int number) {
    if (std::exchange(value, number) == number)
        return;
    picture->setPicture(twentyPicture(number));
    label->setText(GameUtility::toString(number));
    label->setScale(number > 9 ? kTwoDigitScale : kOneDigitScale);
}

void Number::setPlace(Vec2 centre) {
    // The present distance from the old place is carried over. A tile shaken to x 103 around 100
    // goes to 203 when its place becomes 200.
    setPosition(centre + (getPosition() - place));
    place = centre;
}

void Number::stopEffects() {
    stopAllActions();
    setPosition(place);
    setScale(fullScale);
}

void Number::effectNewGame() {
    // Stopping comes first, because it restores the full scale and would undo the 0 set next.
    stopEffects();
    setScale(0);
    runAction(TileMotion::growTo(fullScale));
}

void Number::effectEat() {
    stopEffects();
    // Four shakes of 0.05 s run beside a swell and return of 0.1 s each, so both take 0.2 s. The
    // last call ends in stopEffects, which restores place and size whichever finishes first.
    doEffectEat(kEatShakes);
    runAction(sequence(scaleTo(kSwellTime, kSwell * fullScale), scaleTo(kSwellTime, fullScale)));
}

void Number::doEffectEat(int shakeCount) {
    if (shakeCount < 1) {
        stopEffects();
        return;
    }
    runAction(sequence(moveBy(kEatShakeTime, stepToNearPlace(kEatShakeSpread)),
                       call([this, shakeCount] { doEffectEat(shakeCount - 1); })));
}

void Number::effectEndGame() {
    const Vec2 step = stepToNearPlace(TileMotion::kTrembleSpread);
    // Each step starts the next, so the trembling goes on until the actions are stopped.
    runAction(sequence(moveBy(TileMotion::drawTrembleTime(), step), call([this] { effectEndGame(); })));
}

/// A step rather than a target, since the place may move before the action starts.
Vec2 Number::stepToNearPlace(float spread) const {
    // Taking off the present position makes each step end near the place, so the steps never add
    // up to a drift. At x 102 with a place of 100 and a random offset of -1, the step is -3 and
    // ends at 99.
    return place + TileMotion::randomOffset(spread) - getPosition();
}

} // namespace kavrin
