#include "app/MainScene.h"

#include "core/GameClient.h"
#include "engine/base/Service.h"
#include "engine/scene/Stage.h"
#include "ui/LayerMgr.h"

namespace kavrin {

void MainScene::run() {
    const auto scene = make<Layer>();
    scene->add<MainScene>();
    layerMgr = &service<LayerMgr>();
    layerMgr->addLayers(*scene);
    stage().runScene(scene);
    game->init();
}

void MainScene::onFrame(float dt) {
    game->update(dt);
}

} // namespace kavrin
