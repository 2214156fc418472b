#include "numbers/tiles/NewNumberOverlay.h"

#include "core/Hush.h"
#include "core/JNIUtils.h"
#include "engine/actions/Actions.h"
#include "numbers/tiles/NumberTile.h"
#include "ui/effects/StarFly.h"

namespace kavrin {

namespace {

constexpr float kOkWait = 3.5f;
constexpr float kShrinkTime = 0.4f;

} // namespace

NewNumberOverlay::NewNumberOverlay(const Ref<NumberTile>& tile, float restHeight, Picture okPicture,
                                   std::function<void()> resume)
    : Celebration(tile, restHeight), okButton(add<Button>(std::move(okPicture), [this] { close(); })),
      numberTile(*tile), adClock(add<Node>()), resumeGame(std::move(resume)) {}

void NewNumberOverlay::showNewNumber(int number, Vec2 position, float scale) {
    // One that is fading out gives way: the game counts on an OK to come after every call.
    if (isVisible() && !closing)
        return;
    closing = false;
    open(position, scale);
    numberTile.setNumber(number);
    stars->startEffect();

    okButton->stopAllActions();
    okButton->setScale(1);
    okButton->setOpacity(0);
    okButton->runAction(sequence(delay(kOkWait), fadeIn(kFadeTime)));
    adClock->runAction(after(kOkWait, [this] { callbackShowNew(); }));
    onOpen(number);
    // A hushed one closes at once, unseen, and play goes on as after its OK.
    if (Hush::isOn()) {
        dismiss();
        adClock->stopAllActions();
        resumeGame();
    }
}

void NewNumberOverlay::callbackShowNew() const {
    if (numberTile.getNumber() % 2 == 0)
        JNIUtils::showAdsFull();
}

void NewNumberOverlay::close() {
    closing = true;
    okButton->runAction(scaleTo(kFadeTime, 0));
    bigTile->runAction(spawn(backIn(scaleTo(kShrinkTime, 0)), fadeOut(kFadeTime)));
    dimLayer->runAction(fadeOut(kFadeTime));
    runAction(sequence(delay(kFadeTime), hide()));
    onClose();
    resumeGame();
}

} // namespace kavrin
