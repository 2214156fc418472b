/*
 * Draws one block with a bonus icon above it, and animates both. The block's size and fading share
 * one named action and its wobble has another, so either can be stopped without the other, while
 * the icon runs its own. `kind`, `wobbling` and `ended` record the state meant to last, from which
 * `onExit` restores the look when animations are cut short.
 */
#include "arcade/block/Cell.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "ui/GameImage.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr float kLookTime = 0.2f;
constexpr float kIconTime = 0.5f;
constexpr float kLongestWobbleWait = 0.3f;
constexpr int kBadgeOpacity = 100;
constexpr std::string_view kLook = "look";
constexpr std::string_view kWobble = "wobble";

Action wobble() {
    return sequence(rotateTo(0.05f, 10), rotateTo(0.1f, -10), rotateTo(0.05f, 0));
}

} // namespace

Cell::Cell(Ref<const Shading> greyShading)
    : base(add<Sprite>()), icon(add<Sprite>(iconFileOf(CellBonus::X3))), grey(std::move(greyShading)) {
    setCascadeColor(true);
    setCascadeOpacity(true);
    // Gives the base a picture before its size is taken for the cell; `setLook` and `shrinkTo`
    // later divide by that width.
    setBg(0);
    Node::setContentSize(base->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    base->setPosition(getContentSize().centre());
    icon->setPosition(getContentSize().centre());
    icon->setCascadeOpacity(true);
    icon->setVisible(false);

    // The icon is created with the X3 picture, so it already has a size from which to place the
    // badge and the number.
    const Vec2 corner = icon->getContentSize().at(0.2f, 0.25f);
    const auto badge = icon->add<CScaleSprite>("brick/bgNumber.png", From::File);
    badge->setOpacity(kBadgeOpacity);
    badge->setPosition(corner);
    lifetimeText = icon->add<GameText>("", 20);
    lifetimeText->setOutline(kCaptionOutline, 1);
    lifetimeText->setPosition(corner);
}

void Cell::setBg(int value) {
    // From the sheet, so that a board of any colours is one batch.
    base->setPicture(sheetFrame(GameUtility::getTexture(value)));
}

void Cell::setLook(float side, int opacity) {
    stopAction(kLook);
    // `side` is a length, not a scale: for a picture 64 wide, a side of 48 gives 0.75.
    setScale(side / getContentSize().width);
    setOpacity(opacity);
}

void Cell::shrinkTo(float side) {
    runNamedAction(kLook, scaleTo(kLookTime, side / getContentSize().width));
}

void Cell::fadeAway() {
    runNamedAction(kLook, fadeOut(kLookTime));
}

void Cell::setBonus(BlockBonus bonus) {
    // Stores the new kind and compares the old one in the same step. Going from none to none
    // returns early, so an empty cell does not animate.
    if (std::exchange(kind, bonus.kind) == CellBonus::None && bonus.kind == CellBonus::None)
        return;
    icon->stopAllActions();
    if (kind == CellBonus::None)
        return icon->runAction(sequence(backIn(scaleTo(kIconTime, 0)), hide()));

    icon->setPicture(pictureFile(iconFileOf(kind)));
    lifetimeText->setText(GameUtility::toString(bonus.lifetime));
    icon->setVisible(true);
    icon->setScale(0);
    icon->runAction(backOut(scaleTo(kIconTime, 1)));
}

void Cell::decreaseBonus(BlockBonus aged) {
    if (kind == CellBonus::None)
        return;
    // A bonus that lives on only changes its number; calling `setBonus` for it would make the icon
    // pop in again.
    lifetimeText->setText(GameUtility::toString(aged.lifetime));
    if (aged.kind == CellBonus::None)
        setBonus(aged);
}

void Cell::doVibrate(bool on) {
    // Repeating the current state changes nothing, so a running wobble is not restarted.
    if (std::exchange(wobbling, on) == on)
        return;
    stopAction(kWobble);
    // The wobble may have been stopped while tilted.
    setRotation(0);
    // The random wait of up to 0.3 seconds keeps neighbouring cells from wobbling in step.
    if (on)
        runNamedAction(kWobble, sequence(delay(GameUtility::getRandom() * kLongestWobbleWait), forever(wobble())));
}

void Cell::doVibrateNTime(int times) {
    // Leaves `wobbling` as it is, so `doVibrate(false)` on a cell that was not wobbling lets these
    // turns run out. Three take 0.6 seconds.
    runNamedAction(kWobble, repeat(wobble(), times));
}

void Cell::endGame(float wait) {
    // Set before the wait, so that a cell leaving the scene early still turns grey in `onExit`.
    ended = true;
    runAction(after(wait, [this] { base->setShading(grey); }));
}

void Cell::newGame() {
    // Comes first, or a greying still waiting from `endGame` could strike the new game's block.
    stopAllActions();
    setRotation(0);
    wobbling = ended = false;
    base->setShading(nullptr);
    setBonus({});
}

void Cell::onExit() {
    // Cleared so that the next `doVibrate(true)` starts a wobble instead of returning early.
    wobbling = false;
    setRotation(0);
    icon->setScale(1);
    // Puts the icon where its pop or shrink was heading: full size if there is a bonus, hidden if
    // there is none.
    icon->setVisible(kind != CellBonus::None);
    if (ended)
        base->setShading(grey);
}

} // namespace kavrin
