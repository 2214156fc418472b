/*
 * Chooses a tile's picture from its number and plays two skeletal effects over it on a merge.
 * Small numbers use the base picture and grand ones a second sprite, and only one of the two is
 * visible at a time.
 */
#include "numbers/tiles/ObjectNumber.h"

#include "engine/actions/Actions.h"
#include "numbers/tiles/TileNumbers.h"
#include "skeleton/SkeletalEffects.h"

#include <fmt/core.h>

namespace kavrin {

namespace {

constexpr int kLevelPictures = 10;
constexpr int kEffectZ = 2;
constexpr float kEffectFadeTime = 0.1f;
constexpr float kGlowTime = 0.7f;

void playOnce(ArmatureNode& effect, std::string_view animation, float duration) {
    // A false answer from showEffect leaves the effect's opacity and actions untouched.
    if (!showEffect(effect, animation, kEffectFadeTime, duration, 1))
        return;
    effect.setOpacity(0);
    effect.runNamedAction("appear", sequence(delay(kEffectFadeTime), fadeIn(kEffectFadeTime)));
    effect.hideWhenComplete();
}

} // namespace

ObjectNumber::ObjectNumber()
    : NumberTile("480_800/2.png"), levelPicture(add<Sprite>()),
      mergeGlow(addEffect(*this, "eff_button_daily_gift", {}, kEffectZ)),
      mergeBurst(addEffect(*this, "Oqua", {0, -5}, kEffectZ)) {
    levelPicture->setScale(0.7f);
    mergeGlow->setScale(0.7f, 0.75f);
    mergeBurst->setScale(1.8f, 2.0f);
    // The text already reads 0, but this call picks the picture and hides both effects. It also
    // marks the tile as holding a number, so a board that wants an empty cell has to clear it.
    setNumber(0);
}

void ObjectNumber::setNumber(int number) {
    NumberTile::setNumber(number);
    mergeGlow->setVisible(false);
    mergeBurst->setVisible(false);

    const bool grand = number >= kFirstGrandNumber;
    picture->setVisible(!grand);
    levelPicture->setVisible(grand);
    // Grand pictures repeat every ten numbers: 10 takes level1.png, 19 takes level10.png and 20 is
    // back at level1.png.
    if (grand)
        levelPicture->setPicture(pictureFile(fmt::format("480_800/level{}.png", number % kLevelPictures + 1)));
    else
        picture->setPicture(pictureFile(fmt::format("480_800/{}.png", number)));
}

void ObjectNumber::increaseNumber(int amount) {
    // The number goes first, since setNumber hides both effects and would put out a celebration
    // already begun.
    setNumber(getNumber() + amount);
    playEffect();
}

void ObjectNumber::playEffect() {
    playOnce(*mergeGlow, "vienkhung", kGlowTime);
    playOnce(*mergeBurst, "1", -1);
}

bool ObjectNumber::isEffect() const {
    return mergeGlow->isVisible();
}

Action ObjectNumber::squash(float slideDuration) const {
    // moveDown starts this together with the slide. For a slide of 0.5 s the tile flattens within
    // 0.2 s and then bounces back for 1 s, so it is still settling 0.7 s after it has come home.
    return sequence(scaleTo(0.4f * slideDuration, 1.2f, 0.5f), bounceOut(scaleTo(2 * slideDuration, 1)));
}

} // namespace kavrin
