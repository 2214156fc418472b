/*
 * Adds a picture above the big tile and a line of text below it to the shared celebration.
 * `onOpen` places them around the tile's place of rest and lets them appear after a wait, and
 * `onClose` fades them out along with the rest.
 */
#include "numbers/tiles/GroupNewNumberPop.h"

#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "numbers/tiles/ObjectNumberPop.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

// Longer than the tile's flight of 1.6 seconds, so the words come once it is at rest.
constexpr float kWordsWait = 2;
constexpr float kCongratsStartAboveView = 200;

Ref<NumberTile> framedTile() {
    auto tile = make<ObjectNumberPop>();
    tile->setNewNumber();
    return tile;
}

} // namespace

GroupNewNumberPop::GroupNewNumberPop(std::function<void()> resume)
    : NewNumberOverlay(framedTile(), 0.6f, pictureFile("480_800/btnOk.png"), std::move(resume)),
      congratsPicture(add<Sprite>("480_800/imgCongrat.png")), unlockText(add<GameText>("", 23)) {
    congratsPicture->setZOrder(-1);
    unlockText->setZOrder(10);
    unlockText->setOutline({50, 10, 0}, 2);
}

void GroupNewNumberPop::onOpen(int number) {
    // The tile rests at double size, so its plain height is half of the height it is drawn at.
    const float tileHeight = bigTile->getContentSize().height;

    unlockText->setText("You have just unlocked number " + GameUtility::toString(number));
    // The text must be set by now, because its height counts here; the OK button is then placed
    // from the text.
    unlockText->setPosition(restPlace - Vec2{0, tileHeight + 2 * unlockText->getContentSize().height});
    unlockText->setOpacity(0);
    // A fade from the last closing may still be running and would work against the new one.
    unlockText->stopAllActions();
    unlockText->runAction(sequence(delay(kWordsWait), fadeIn(kFadeTime)));
    okButton->setPosition(unlockText->getPosition() - okButton->getContentSize().at(0, 1.5f));

    const Vec2 congratsPlace = restPlace + Vec2{0, tileHeight} + congratsPicture->getContentSize().at(0, 0.7f);
    congratsPicture->setPosition(restPlace.x, viewSize().height + kCongratsStartAboveView);
    congratsPicture->setOpacity(0);
    congratsPicture->stopAllActions();
    congratsPicture->runAction(
        sequence(delay(kWordsWait), spawn(backOut(moveTo(kFadeTime, congratsPlace)), fadeIn(kFadeTime))));
}

void GroupNewNumberPop::onClose() {
    unlockText->runAction(fadeOut(kFadeTime));
    congratsPicture->runAction(fadeOut(kFadeTime));
}

} // namespace kavrin
