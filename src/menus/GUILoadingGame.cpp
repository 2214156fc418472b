/*
 * Waits briefly, then plays the logo between two effects and leaves for the lobby. initGUI() loads
 * both effects, and callBackSplash() starts three independent animations that share the
 * stayAndFade() ending. The logo's animation is the longest and ends in the call that moves on.
 */
#include "menus/GUILoadingGame.h"

#include "core/GameClient.h"
#include "core/Navigation.h"
#include "engine/actions/Actions.h"
#include "skeleton/SkeletalEffects.h"

namespace kavrin {

namespace {

constexpr float kStartWait = 0.1f;
constexpr float kGrowTime = 0.3f;
constexpr float kFlyTime = 0.5f;
constexpr float kStayTime = 1.5f;
constexpr float kFadeTime = 0.5f;
constexpr float kEffectScale = 3;
constexpr float kLogoHeightShare = 0.55f;

Action stayAndFade() {
    return sequence(delay(kStayTime), fadeOut(kFadeTime));
}

} // namespace

void GUILoadingGame::initGUI() {
    addBackground("lobby_background.png", From::File);
    runAction(after(kStartWait, [this] { callBackSplash(); }));
    loadEffect("iconBottom");
    loadEffect("iconTop");
}

void GUILoadingGame::callBackSplash() {
    const Size view = getContentSize();
    // Added first, with the logo second and iconTop last, which puts the logo between the two.
    const auto behind = playEffect("iconBottom");
    behind->setScale(0);
    behind->runAction(sequence(scaleTo(kGrowTime, kEffectScale), stayAndFade()));

    const auto logo = addImage("logo.png", view.at(0.5f, 1.15f), From::File);
    logo->setOpacity(0);
    // The call comes 0.5 + 1.5 + 0.5 = 2.5 seconds after the start; the effects have faded by
    // then, after 2.3 and 2.0 seconds. Changed times have to keep the logo's the longest.
    logo->runAction(sequence(spawn(fadeIn(kFlyTime), backOut(moveTo(kFlyTime, view.at(0.5f, kLogoHeightShare)))),
                             stayAndFade(), call([this] { callbackCompleteEndGame(); })));

    const auto inFront = playEffect("iconTop");
    inFront->setScale(kEffectScale);
    inFront->runAction(stayAndFade());
}

Ref<Node> GUILoadingGame::playEffect(const std::string& effectName) {
    auto effect = addEffect(*this, effectName, getContentSize().at(0.5f, kLogoHeightShare));
    effect->gotoAndPlay("1");
    return effect;
}

void GUILoadingGame::callbackCompleteEndGame() {
    // With an update pending, its dialog leads on.
    if (game->updateGame == 0)
        Navigation::showLobby();
}

} // namespace kavrin
