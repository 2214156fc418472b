/*
 * Carries the game client through its start, its frames and its end. The start loads shaders and
 * preferences before it creates the screens and shows the first one. Each frame then updates the
 * visible screens, until the end settles them, stores the settings and quits the stage.
 */
#include "core/GameClient.h"

#include "app/Screens.h"
#include "core/GameSound.h"
#include "core/Keys.h"
#include "engine/base/WallClock.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SettingsStore.h"
#include "menus/GUILanguage.h"
#include "menus/GUILoadingGame.h"
#include "menus/HttpRequestHandler.h"
#include "ui/GUIManager.h"

#include <cstdlib>

namespace kavrin {

void GameClient::init() {
    std::srand(static_cast<unsigned>(static_cast<long long>(wallClock().now())));
    loadShaders();
    loadPreferences();
    initGame();
    countLaunch();
    startScoreClient();
}

void GameClient::loadShaders() {
    constexpr std::string_view kVertexShader = "shaders/shaderGray.vsh";
    shaders().load("kShaderGrayProgram", kVertexShader, "shaders/shaderGray.fsh");
    shaders().load("kShaderNormal", kVertexShader, "shaders/shaderNormal.fsh");
    shaders().load("kShaderLighter", kVertexShader, "shaders/shaderLighter.fsh");
}

void GameClient::initGame() {
    spriteSheets().load("480_800/texture.plist");
    spriteSheets().load("texture.plist");
    GameSound::loadSound();
    HttpRequestHandler::sendLaunchRequests();
    Screens::createAll();

    // The exchange sets the flag and yields its old value. If that was false, the language screen
    // comes up and the new value is flushed at once, not left for the end of the run.
    if (std::exchange(showLanguage, true)) {
        GUIManager::getInstance().showGui(gui<GUILoadingGame>());
    } else {
        GUIManager::getInstance().showGui(gui<GUILanguage>());
        store(keys::showLanguage, true);
        flushSettings();
    }
}

void GameClient::update(float dt) {
    // Both values are set before the screens run, so they find this frame's state.
    GUIManager::getInstance().backHandled = false;
    frameDelta = dt;
    Screens::updateVisible(dt);
}

// A host that lets the process end without ending the run first loses nothing either, nor does one that ends it as soon
// as a link has opened.
void GameClient::endGame() {
    // Settling comes first so that the flush includes what it stores, and the wait keeps the stage
    // from quitting before the write is done.
    GUIManager::getInstance().settleAll(Leave::Quit);
    flushSettings();
    settings().waitForDisk();
    stage().quit();
}

} // namespace kavrin
