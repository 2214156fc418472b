#pragma once

#include "core/Namespace.h"
#include "engine/scene/Layer.h"

#include <array>

namespace kavrin {

/// One of the main scene's full-screen layers; its index is its place in the drawing order.
class GameLayer : public Layer {
public:
    explicit GameLayer(int index) { setZOrder(index); }
};

/// The seven layers of the main scene.
class LayerMgr {
public:
    static constexpr int kScreens = 2;
    static constexpr int kEffects = 3;
    static constexpr int kToast = 5;

    void addLayers(Node& scene);
    /// None outside 0 to 6.
    GameLayer* getLayerByIndex(int index) const;

private:
    std::array<GameLayer*, 7> layers{};
};

/// Set at launch.
extern LayerMgr* layerMgr;

inline GameLayer& effectLayer() {
    return *layerMgr->getLayerByIndex(LayerMgr::kEffects);
}

} // namespace kavrin
