/*
 * Steps through the ball skins in a ring, with the button picturing the skin after the one in use:
 * with three skins, 0 to 2, skin 2 offers skin 0.
 */
#include "ballgame/screens/SkinButton.h"

#include "core/GameClient.h"
#include "core/Keys.h"
#include "ui/BaseGUI.h"

namespace kavrin {

namespace {

int followingSkin() {
    return game->typeBallNew + 1 < GameClient::kSkinCount ? game->typeBallNew + 1 : 0;
}

std::string followingPicture() {
    return "btnBall_" + std::to_string(followingSkin()) + ".png";
}

} // namespace

BaseButton& SkinButton::addTo(BaseGUI& screen, ButtonId id) {
    button = screen.addButton(id, followingPicture(), From::Sheet);
    screen.onEveryShow([this] { refresh(); });
    return *button;
}

// The setting changes before the refresh, which derives the following picture from it.
void SkinButton::advance() {
    game->typeBallNew = followingSkin();
    refresh();
    store(keys::typeBallNew, game->typeBallNew);
    flushSettings();
}

void SkinButton::refresh() {
    button->getImage().getImg().setPicture(sheetFrame(followingPicture()));
}

} // namespace kavrin
