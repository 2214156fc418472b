/*
 * Builds the buttons and the board frame, and starts the fades and slides that bring a screen in.
 * A button release clicks first and is then passed on by its id, to the Back handling or to the
 * sound toggle. The first resting place of a sliding node is kept here for as long as the screen
 * lives.
 */
#include "numbers/tiles/NumberScreen.h"

#include "core/GameSound.h"
#include "engine/actions/Actions.h"
#include "numbers/tiles/NewNumberOverlay.h"
#include "numbers/tiles/NightLook.h"

namespace kavrin {

namespace {

constexpr Color kFrameColor{12, 14, 43};
constexpr float kEntranceTime = 0.7f;
constexpr float kFrameFadeTime = 1.5f;

} // namespace

void NumberScreen::addButtons() {
    backButton = addBackButton(From::File);
    soundButton.addTo(*this, Button::Sound, From::File);
    enableBackKey();
}

void NumberScreen::addBoardFrame(Rect area) {
    const auto boardFrame = add<Sprite>("480_800/bgWhite.png");
    boardFrame->setContentSize(area.size());
    boardFrame->setPosition(area.centre());
    boardFrame->setColor(kFrameColor);
    boardFrame->setCascadeOpacity(true);
    NightLook::addBoardRim(*boardFrame);
    // The opacity drops to 0 first, so a repeated show fades in from nothing again.
    onEveryShow([boardFrame] {
        boardFrame->setOpacity(0);
        boardFrame->runAction(fadeIn(kFrameFadeTime));
    });
}

void NumberScreen::moveEffect(Node& node, Vec2 offset, float wait, Easing easing) {
    // try_emplace records only the first position, so a slide begun while the node is still under
    // way ends at the same place. With a rest at x 100 and an offset of 50, a second call at x 130
    // starts again from 150 and still ends at 100.
    const Vec2 place = restPlaces.try_emplace(&node, node.getPosition()).first->second;
    node.setPosition(place + offset);
    node.runAction(sequence(delay(wait), easing(moveTo(kEntranceTime, place))));
}

void NumberScreen::showNewNumber(int number, Vec2 position, float scale) {
    newNumberOverlay->showNewNumber(number, position, scale);
}

void NumberScreen::endTurn() {
    // The flush is asked for while the write is still open, so the turn's values go out together
    // at the close.
    flushSettings();
    turnWrite.close();
}

void NumberScreen::onButtonRelease(int id, const Touch& /*touch*/) {
    GameSound::playClick();
    if (id == static_cast<int>(Button::Back))
        pressBack();
    else if (id == static_cast<int>(Button::Sound))
        soundButton.toggle();
}

} // namespace kavrin
