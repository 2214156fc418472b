/*
 * Keeps a tile's number, its home and whether its cell counts as filled, and drives its movements
 * as actions on the node. Slides and trembling aim at the home position, so root has to be set
 * before they run.
 */
#include "numbers/tiles/NumberTile.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "numbers/tiles/TileMotion.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr float kTextSize = 40;

} // namespace

NumberTile::NumberTile(std::string_view pictureFile)
    : picture(add<Sprite>(pictureFile)), valueText(add<GameText>("0", kTextSize)) {
    Node::setContentSize(picture->getContentSize());
    setCascadeColor(true);
    setCascadeOpacity(true);
    valueText->setOutline(kCaptionOutline, 2);
    valueText->setZOrder(1);
}

void NumberTile::setNumber(int number) {
    setVisible(true);
    holdsNumber = true;
    // The text is rebuilt only for a different number, while showing and filling the cell come
    // first, because clear() leaves the old value behind and the same number may return.
    if (std::exchange(value, number) != number)
        valueText->setText(GameUtility::toString(number));
}

void NumberTile::resetPosition() {
    stopAllActions();
    setPosition(root);
    setScale(1);
}

void NumberTile::clear() {
    resetPosition();
    setVisible(false);
    holdsNumber = false;
}

void NumberTile::moveDown(float duration, Vec2 from) {
    resetPosition();
    setPosition(from);
    runAction(moveTo(duration, root));
    runAction(squash(duration));
}

void NumberTile::moveToEat(float duration, Vec2 target) {
    stopAllActions();
    runAction(sequence(moveTo(duration, target), hide()));
    // The cell is given up while the picture still slides, so the board can refill its logic
    // without waiting.
    holdsNumber = false;
}

void NumberTile::effectNewGame() {
    setScale(0);
    runAction(TileMotion::growTo(1));
}

void NumberTile::effectEndGame() {
    // Each twitch aims at a point around root and not around the present position, so the tile
    // stays within 2.5 of home on each axis however long it trembles. The closing call starts the
    // next twitch, until the actions are stopped.
    const Vec2 offset = TileMotion::randomOffset(TileMotion::kTrembleSpread);
    runAction(sequence(moveTo(TileMotion::drawTrembleTime(), root + offset), call([this] { effectEndGame(); })));
}

} // namespace kavrin
