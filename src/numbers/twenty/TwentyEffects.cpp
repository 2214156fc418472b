/*
 * Plays the short effects of a merge on three levels: pooled smoke sprites, a node for the puffs
 * and, on top, a single label for points. Smoke and points check Hush here before they touch a
 * sprite. Each effect runs by its own actions and needs no update call; clear, which also runs on
 * leaving the scene, takes away smoke, puffs and points.
 */
#include "numbers/twenty/TwentyEffects.h"

#include "core/GameUtility.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "numbers/twenty/Number.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/LabelBM.h"
#include "ui/effects/ParticleEffect.h"

namespace kavrin {

namespace {

constexpr float kPointsFadeTime = 2.5f;
constexpr float kPointsRiseTime = 0.6f;
constexpr Vec2 kPointsRise{0, 80};

constexpr float kSmokeWait = 0.05f;
constexpr float kSmokeGrowTime = 0.3f;
constexpr float kSmokeFadeTime = 0.6f;
constexpr float kSmokeCells = 1.6f;
constexpr int kSmokeOpacity = 250;
constexpr Vec2 kSmokeRise{0, 50};

constexpr Vec2 kPuffOffset{0, -30};
constexpr float kPuffFadeInTime = 0.5f;

} // namespace

TwentyEffects::TwentyEffects(const TwentyGeometry& boardGeometry)
    : geometry(boardGeometry), armatures(add<Node>()), pointsLabel(add<LabelBM>("", FontType::Bold80)) {
    armatures->setZOrder(1);
    pointsLabel->setZOrder(2);
}

void TwentyEffects::showPoints(Vec2 place, int points) {
    // A hushed one takes the place of the last, as any other would, and is not seen.
    if (Hush::isOn()) {
        pointsLabel->stopAllActions();
        pointsLabel->setVisible(false);
        return;
    }
    pointsLabel->setText(GameUtility::toString(points));
    pointsLabel->setPosition(place);
    pointsLabel->setVisible(true);
    // The one label serves every merge. The last fade has left it partly or wholly transparent,
    // and its old actions would go on moving and fading the new number.
    pointsLabel->setOpacity(255);
    pointsLabel->stopAllActions();
    pointsLabel->runAction(spawn(fadeOut(kPointsFadeTime), backOut(moveBy(kPointsRiseTime, kPointsRise))));
}

void TwentyEffects::playParticle(Vec2 place, int value) {
    const Color tint = GameUtility::getColorTwenty(value);

    const auto shards = ParticleEffect::create("particles/particle_texture.plist");
    shards->setPosition(place);
    shards->setColors(tint.withAlpha(0), tint);
    shards->setPicture(twentyPicture(value));

    const auto sparks = ParticleEffect::create("particles/smallStar.plist");
    sparks->setPosition(place);
    sparks->setColors(tint, tint);

    // The smoke starts at the middle of the tile's lower edge and rises from there.
    playSmoke(place - Vec2{0, geometry.WIDTH_BALL / 2}, tint);
}

void TwentyEffects::playSmoke(Vec2 place, Color tint) {
    if (Hush::isOn())
        return;
    Sprite& smoke = smokes.take(*this, "480_800/smoke.png");
    // Multiplies the smoke with what is behind it and adds that on top, so it brightens the
    // picture underneath and leaves black as it is.
    smoke.setBlend({BlendFactor::DestinationColor, BlendFactor::One});
    smoke.setColor(tint);
    smoke.setPosition(place);
    // A pooled sprite may come back with the size and opacity of its last use, so both start again
    // from zero.
    smoke.setScale(0);
    smoke.setOpacity(0);

    // Makes the smoke 1.6 cells wide whatever the picture's size: with cells of 60 points and a
    // picture 120 wide, the scale is 96 / 120 = 0.8.
    const float fullScale = kSmokeCells * geometry.WIDTH_SQUARE / smoke.getContentSize().width;
    // Lasts 0.05 + 0.3 + 0.6 = 0.95 seconds and ends hidden.
    smoke.runAction(sequence(delay(kSmokeWait),
                             spawn(backOut(scaleTo(kSmokeGrowTime, fullScale)), fadeTo(kSmokeGrowTime, kSmokeOpacity),
                                   backOut(moveBy(kSmokeGrowTime, kSmokeRise))),
                             fadeOut(kSmokeFadeTime), hide()));
}

void TwentyEffects::playBadgeChange(Vec2 badgePlace) {
    playEffectOnce(*armatures, "bom_change", "run", badgePlace + kPuffOffset, kPuffFadeInTime);
}

void TwentyEffects::clear() {
    smokes.hideAll();
    armatures->removeAllChildren();
    pointsLabel->setVisible(false);
}

} // namespace kavrin
