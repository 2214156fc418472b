#include "menus/GUILoadingGame.h"

#include "core/GameClient.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"

namespace kavrin {

namespace {

constexpr float kStartWait = 0.1f;
constexpr float kFlyTime = 0.5f;
constexpr float kStayTime = 1.5f;
constexpr float kFadeTime = 0.5f;
constexpr float kLogoHeightShare = 0.55f;

Action stayAndFade() {
    return sequence(delay(kStayTime), fadeOut(kFadeTime));
}

} // namespace

void GUILoadingGame::initGUI() {
    addBackground("lobby_background.png", From::File);
    runAction(after(kStartWait, [this] { callBackSplash(); }));
}

void GUILoadingGame::callBackSplash() {
    const Size view = getContentSize();
    const auto logo = addImage("logo.png", view.at(0.5f, 1.15f), From::File);
    logo->setOpacity(0);
    logo->runAction(sequence(spawn(fadeIn(kFlyTime), backOut(moveTo(kFlyTime, view.at(0.5f, kLogoHeightShare)))),
                             stayAndFade(), call([this] { callbackCompleteEndGame(); })));
}

void GUILoadingGame::callbackCompleteEndGame() {
    // With an update pending, its dialog leads on.
    if (game->updateGame == 0)
        Navigation::showLobby();
}

} // namespace kavrin
