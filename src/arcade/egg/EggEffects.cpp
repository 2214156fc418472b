/*
 * Plays the short-lived visuals of a game. Three armatures are made once and replayed, while
 * falling balls, dinosaurs and popups come from pools and end their sequences with a hide. A new
 * game calls for clear, which empties the pools and the coins from view; the armatures are hidden
 * by onExit instead.
 */
#include "arcade/egg/EggEffects.h"

#include "arcade/egg/EggPictures.h"
#include "core/GameUtility.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/effects/ParticleEffect.h"

namespace kavrin {

namespace {

constexpr int kPopupZ = 100;
constexpr int kCoins = 10;

constexpr float kGlowFadeIn = 0.3f;
constexpr float kGlowWait = 0.4f;
constexpr float kGlowTime = 1;
constexpr float kFlashTime = 0.8f;
constexpr float kBallFallTime = 1.2f;
constexpr float kDinosaurWait = 0.5f;
constexpr float kDinosaurFallTime = 1;
constexpr float kPopupRiseTime = 0.7f;
constexpr float kPopupFadeTime = 0.5f;

} // namespace

EggEffects::EggEffects(const EggGeometry& measures) : geometry(measures) {
    initArmatures();
}

void EggEffects::initArmatures() {
    armCannon = addEffect(*this, "Vaoban", Vec2{0, geometry.groundY} + geometry.standSize.at(0.99f, 0.99f));
    armCannon->setScale(0.5f);
    armCannon->gotoAndPlay("vaoban");

    armBurst = addEffect(*this, "bom_change");
    armBurst->setScale(0.5f);
    armBurst->setVisible(false);

    loadEffectFrom("effect/SaoBay", "SaobayCard");
    armFire = addEffect(*this, "SaobayCard", geometry.loadedPlace + Vec2{10, 0});
    armFire->setScale(0.8f);
    armFire->setVisible(false);
}

void EggEffects::onExit() {
    for (const auto& armature : {armCannon, armBurst, armFire})
        armature->setVisible(false);
}

void EggEffects::clear() {
    effectBalls.hideAll();
    dinosaurs.hideAll();
    groupScores.hideAll();
    coins.hideAll();
}

void EggEffects::showFiring() {
    // A shot may come while the delays of the last one still run, and an old hide would then cut
    // the new flash short.
    armCannon->stopAllActions();
    armFire->stopAllActions();
    // The cannon glows a moment after the flash, and only with it.
    if (!showEffect(*armFire, "1", -1, -1, 1)) {
        armCannon->setVisible(false);
        return;
    }
    // The flash is hidden at 0.8 seconds, while the glow is shown at 0.4 and hidden at 1.4.
    armFire->runAction(sequence(delay(kFlashTime), hide()));
    armCannon->gotoAndPlay("vaoban", kGlowFadeIn, -1, 1);
    armCannon->runAction(sequence(delay(kGlowWait), show(), delay(kGlowTime), hide()));
}

void EggEffects::showParticle(Vec2 place, int color) {
    // No member keeps the particles, so clear does not reach them.
    const auto particles = ParticleEffect::create("particles/egg1.plist");
    particles->setPicture(EggPictures::ball(color, From::File));
    particles->setPosition(place);
    particles->setAdditive(false);
}

void EggEffects::showBurst(Vec2 place) {
    armBurst->setPosition(place);
    showEffect(*armBurst, "run");
}

void EggEffects::dropBall(const LooseEgg& egg) {
    if (Hush::isOn())
        return;
    Ball& ball = effectBalls.take(*this, geometry.ballWidth);
    // An Egg made from the colour alone has no badge and no wobble, which wipes whatever a used
    // ball showed before.
    ball.show({egg.color});
    ball.setPosition(egg.place);
    ball.runAction(sequence(sineIn(moveBy(kBallFallTime, geometry.view.at(0, -1.1f))), hide()));
}

void EggEffects::dropDinosaur(Vec2 place) {
    if (Hush::isOn())
        return;
    Sprite& dinosaur = dinosaurs.take(*this, EggPictures::named("dinosaur"));
    dinosaur.setPosition(place);
    dinosaur.runAction(sequence(delay(kDinosaurWait), moveBy(kDinosaurFallTime, geometry.view.at(0, -1)), hide()));
}

void EggEffects::effectImage(int color) {
    for (int count = 0; count < kCoins; ++count) {
        const Vec2 from = geometry.view.at(GameUtility::getRandom(), 1);
        ImageEffect& coin = coins.throwCoin(*this, EggPictures::ball(color, From::File), from);
        // Divides by the picture's own width, so the coin ends up as wide as a ball of the field.
        coin.setScale(geometry.ballWidth / coin.getContentSize().width);
    }
}

void EggEffects::showBonusScore(int points, Vec2 place) {
    if (Hush::isOn())
        return;
    GroupScoreEgg& popup = getGroupScore();
    popup.createBonusScore(points);
    raise(popup, place);
}

void EggEffects::showGroupScore(const EggScore& score, Vec2 place) {
    if (Hush::isOn())
        return;
    GroupScoreEgg& popup = getGroupScore();
    popup.createNormalBonusScore(score);
    // Shifts by half the width because raise takes the left corner. The size is read after the
    // popup is filled, since it may depend on the score.
    raise(popup, place - popup.getContentSize().at(0.5f, 0));
}

GroupScoreEgg& EggEffects::getGroupScore() {
    // This node must already have a parent, which is dereferenced here.
    GroupScoreEgg& popup = groupScores.take(*getParent());
    popup.setZOrder(kPopupZ);
    // A popup's rise ends in a fade, so a used one would otherwise stay transparent.
    popup.setOpacity(255);
    return popup;
}

void EggEffects::raise(GroupScoreEgg& popup, Vec2 place) const {
    // Keeps the popup between the side edges: 100 wide on a view of 480, its x stays within 0 to
    // 380. It must not be wider than the view, as std::clamp needs ordered bounds.
    popup.setPosition(std::clamp(place.x, 0.0f, geometry.view.width - popup.getContentSize().width), place.y);
    popup.runAction(
        sequence(backOut(moveBy(kPopupRiseTime, geometry.view.at(0, 0.1f))), fadeOut(kPopupFadeTime), hide()));
}

} // namespace kavrin
