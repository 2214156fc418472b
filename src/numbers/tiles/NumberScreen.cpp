#include "numbers/tiles/NumberScreen.h"

#include "core/GameSound.h"
#include "engine/actions/Actions.h"
#include "numbers/tiles/NewNumberOverlay.h"
#include "ui/ScorePanel.h"

namespace kavrin {

namespace {

constexpr ScorePanel::Style kPanelStyle{{120, 45}, 15, 22};
constexpr float kEntranceTime = 0.7f;
constexpr float kFrameFadeTime = 1.5f;

} // namespace

void NumberScreen::addButtons() {
    backButton = addBackButton(From::File);
    soundButton.addTo(*this, Button::Sound, From::File);
    enableBackKey();
}

Ref<ScorePanel> NumberScreen::addPanel(std::string_view pictureFile, std::string_view caption) {
    return add<ScorePanel>(pictureFile, caption, kPanelStyle);
}

void NumberScreen::addBoardFrame() {
    boardFrame = add<Sprite>("480_800/bgWhite.png");
    boardFrame->setAnchorPoint({0.5f, 0});
    boardFrame->setColor(kBlack);
    onEveryShow([this] {
        boardFrame->setOpacity(0);
        boardFrame->runAction(fadeIn(kFrameFadeTime));
    });
}

void NumberScreen::addEntrance(Node& node, Vec2 offset, float wait, Easing easing) {
    onEveryShow([&node, place = node.getPosition(), offset, wait, easing] {
        node.setPosition(place + offset);
        node.runAction(sequence(delay(wait), easing(moveTo(kEntranceTime, place))));
    });
}

void NumberScreen::showNewNumber(int number, Vec2 position, float scale) {
    newNumberOverlay->showNewNumber(number, position, scale);
}

void NumberScreen::onButtonRelease(int id, const Touch& /*touch*/) {
    GameSound::playClick();
    if (id == static_cast<int>(Button::Back))
        pressBack();
    else if (id == static_cast<int>(Button::Sound))
        soundButton.toggle();
}

} // namespace kavrin
