/*
 * Fills the main scene with its layers, bottom first, and hands them out again by their drawing
 * index.
 */
#include "ui/LayerMgr.h"

namespace kavrin {

LayerMgr* layerMgr = nullptr;

void LayerMgr::addLayers(Node& scene) {
    for (int index = 0; index < std::ssize(layers); ++index)
        layers[index] = scene.add<GameLayer>(index).get();
}

GameLayer* LayerMgr::getLayerByIndex(int index) const {
    return index >= 0 && index < std::ssize(layers) ? layers[index] : nullptr;
}

} // namespace kavrin
