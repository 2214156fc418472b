/*
 * Puts the scene and its layers on the stage before the client's init, which already shows a
 * screen.
 */
#include "app/MainScene.h"

#include "app/Engine.h"
#include "core/GameClient.h"
#include "engine/scene/Stage.h"

namespace kavrin {

void MainScene::run() {
    const auto scene = make<Layer>();
    scene->add<MainScene>();
    Engine::init(*scene);
    stage().runScene(scene);
    game->init();
}

void MainScene::onFrame(float dt) {
    game->update(dt);
    saveWarning.update();
}

} // namespace kavrin
