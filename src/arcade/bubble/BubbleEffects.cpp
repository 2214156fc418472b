/*
 * Shows short-lived labels and particle bursts at a given place. Merge values and praise fly on
 * labels taken from a pool, while the cash-in prize is one label, built with its plate in the
 * constructor and used again for each call. Both kinds go through the same setup, run a flight
 * that ends by hiding the label, and are hidden early by `clear`.
 */
#include "arcade/bubble/BubbleEffects.h"

#include "core/GameUtility.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "ui/CScaleSprite.h"
#include "ui/effects/ParticleEffect.h"

namespace kavrin {

namespace {

constexpr Vec2 kPopupAnchor{0.5f, 0.75f};
constexpr float kPraiseTime = 1.2f;
/// Keeps the praise above the number that rises from the same cell.
constexpr Vec2 kPraiseLift{0, 56};

// A label that has flown before is left with opacity 0, and after praise with scale 0.8, so both
// are put back here.
void setUp(LabelBM& popup, const std::string& text, Vec2 place) {
    popup.setText(text);
    popup.setAnchorPoint(kPopupAnchor);
    popup.setPosition(place);
    popup.setOpacity(255);
    popup.setScale(1);
}

// Takes 0.3 + 0.7 + 0.5 = 1.5 seconds; the fade begins only when the rise is over.
Action riseAndFade() {
    return sequence(delay(0.3f), backOut(moveBy(0.7f, {0, 100})), fadeOut(0.5f), hide());
}

Ref<ParticleSystem> startParticles(std::string_view file, Vec2 place) {
    auto particles = ParticleEffect::create(file);
    particles->setPosition(place);
    particles->setAdditive(false);
    return particles;
}

} // namespace

BubbleEffects::BubbleEffects() : prize(add<LabelBM>("0000", FontType::Bold80)) {
    // A prize's colour may be as dark as the board.
    const auto plate = prize->add<Sprite>("480_800/bubble/bgPrize.png");
    plate->setZOrder(-1);
    // Measured once, with "0000" as the text: a label 80 high and a plate 40 high give 80 / 40 *
    // 1.7 = 3.4.
    plate->setScale(prize->getContentSize().height / plate->getContentSize().height * 1.7f);
    plate->setPosition(prize->getContentSize().at(0.5f, 0.68f));
    // Lets the plate fade out together with the number.
    prize->setCascadeOpacity(true);
    prize->setZOrder(1);
}

LabelBM& BubbleEffects::getLabelEffect(const std::string& text, Vec2 place) {
    LabelBM& popup = popups.take(*this, text, FontType::Bold80);
    setUp(popup, text, place);
    return popup;
}

void BubbleEffects::showMerged(Vec2 place, int value) {
    if (Hush::isOn())
        return;
    getLabelEffect(GameUtility::toString(value), place).runAction(riseAndFade());
}

void BubbleEffects::showExcellent(Vec2 place) {
    if (Hush::isOn())
        return;
    const Action flight = spawn(scaleTo(kPraiseTime, 0.8f), moveBy(kPraiseTime, {0, 160}), fadeOut(kPraiseTime));
    getLabelEffect("Excellent", place + kPraiseLift).runAction(sequence(flight, hide()));
}

void BubbleEffects::showCashedIn(Vec2 place, int points) {
    // A hushed one takes the place of the last, as any other would, and is not seen.
    if (Hush::isOn()) {
        // Otherwise a rise that is still running would go on moving the hidden label.
        prize->stopAllActions();
        prize->setVisible(false);
        return;
    }
    setUp(*prize, GameUtility::toString(points), place);
    prize->setColor(GameUtility::getColor(points));
    // The last rise ended in `hide`.
    prize->setVisible(true);
    prize->runNamedAction("rise", riseAndFade());
}

void BubbleEffects::clear() {
    popups.hideAll();
    prize->setVisible(false);
}

void BubbleEffects::showSmoke(Vec2 place) {
    startParticles("particles/smoke.plist", place);
}

void BubbleEffects::showParticle(Vec2 place, int value) {
    startParticles("particles/explode.plist", place)
        ->setPicture(findPicture(GameUtility::getTextureColor(value), From::File));
}

} // namespace kavrin
