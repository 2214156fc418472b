/*
 * Tints one shared picture by the tile's number and lays further sprites over it: a glaze, a bomb
 * mark and, for a celebration, a border.
 */
#include "numbers/tiles/ObjectNumberPop.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

// The number lies at z-order 1, so the mark and the border cover it, while the glaze keeps the
// default order and stays beneath.
constexpr int kOverTextZ = 2;
constexpr int kMarkOpacity = 50;
constexpr float kMarkFadeTime = 0.5f;

} // namespace

ObjectNumberPop::ObjectNumberPop()
    : NumberTile("480_800/bgNumber2.png"), bombMark(add<Sprite>("480_800/iconBomb.png")) {
    add<Sprite>("480_800/tileGlaze.png");
    bombMark->setZOrder(kOverTextZ);
    bombMark->setScale(1.3f);
    showBomb(false);
    setNumber(0);
}

void ObjectNumberPop::setNumber(int number) {
    NumberTile::setNumber(number);
    picture->setColor(GameUtility::getColorPop(number));
}

void ObjectNumberPop::showBomb(bool on) {
    // Switching on starts from opacity 0 each time, so a repeated call fades the mark in again. It
    // stops at 50, faint enough to leave the number readable.
    bombMark->setVisible(on);
    if (!on)
        return;
    bombMark->setOpacity(0);
    bombMark->runNamedAction("appear", fadeTo(kMarkFadeTime, kMarkOpacity));
}

void ObjectNumberPop::setNewNumber() {
    // The tile is shown at twice its size, and the outline should not double with it.
    valueText->setOutline(kCaptionOutline, 1);
    const auto border = add<Sprite>("480_800/border.png");
    border->setZOrder(kOverTextZ);
    border->setScale(0.75f);
}

Action ObjectNumberPop::squash(float slideDuration) const {
    // The delay waits out the slide that moveDown runs alongside, so the tile squashes only on
    // landing. A slide of 0.5 s is followed by 0.2 s of flattening and 0.3 s of bouncing back, 1 s
    // in all.
    return sequence(delay(slideDuration), scaleTo(0.4f * slideDuration, 1.05f, 0.9f),
                    bounceOut(scaleTo(0.6f * slideDuration, 1)));
}

} // namespace kavrin
