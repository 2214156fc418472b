/*
 * Copies the stock held in `BlockRules` to three counters. The row only reads the rules and is not
 * told of changes, so the matching update has to be called after each one. The rules must outlive
 * the row.
 */
#include "arcade/block/BonusRow.h"

#include "skeleton/SkeletalEffects.h"

namespace kavrin {

namespace {

constexpr float kPitchInWidths = 1.2f;
constexpr float kGlowScale = 0.43f;

} // namespace

BonusRow::BonusRow(const BlockRules& blockRules)
    : rules(blockRules), exchange(add<BonusCounter>("brick/bonusExchange.png")),
      x3(add<BonusCounter>("brick/bonusX3.png")), bomb(add<BonusCounter>("brick/bonusBomb.png")) {
    const auto glow = addEffect(*x3, "eff_button_daily_gift");
    glow->gotoAndPlay("vienkhung");
    glow->setScale(kGlowScale);
    x3Glow = glow;
}

void BonusRow::layOutAround(Vec2 centre) {
    // Neighbours stand 1.2 widths from the middle: with pictures 100 wide, that is 120 between
    // centres and 20 of space.
    exchange->setPosition(centre - Vec2{kPitchInWidths * exchange->getWidth(), 0});
    x3->setPosition(centre);
    bomb->setPosition(centre + Vec2{kPitchInWidths * bomb->getWidth(), 0});
}

const Ref<BonusCounter>& BonusRow::getCounter(CellBonus kind) const {
    if (kind == CellBonus::Bomb)
        return bomb;
    // Every kind other than bomb and exchange ends up at the X3 counter, even None and Extra.
    return kind == CellBonus::Exchange ? exchange : x3;
}

void BonusRow::updateBomb() {
    bomb->setCount(rules.getNumBomb());
    bomb->setInStock(rules.getNumBomb() > 0);
}

void BonusRow::updateExchange() {
    exchange->setCount(rules.getNumExchange());
    exchange->setInStock(rules.getNumExchange() > 0);
}

void BonusRow::updateX3() {
    showX3Time();
    x3Glow->setVisible(rules.isX3());
    x3->setInStock(rules.isX3());
}

void BonusRow::updateAll() {
    updateBomb();
    updateX3();
    updateExchange();
}

void BonusRow::showX3Time() {
    // Fractions are cut off, so the counter already reads 0 during the last second of X3.
    x3->setCount(static_cast<int>(rules.getX3Time()));
    // Only ever turns the glow off. Lighting it is left to `updateX3` and `showX3Glow`, and the
    // picture is dimmed by `updateX3` alone.
    if (!rules.isX3())
        x3Glow->setVisible(false);
}

void BonusRow::stopPulses() {
    bomb->stopPulse();
    exchange->stopPulse();
}

} // namespace kavrin
