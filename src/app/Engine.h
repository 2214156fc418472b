#pragma once

#include "core/Namespace.h"
#include "engine/base/Service.h"
#include "ui/LayerMgr.h"

/// What the toolkit needs before any screen can show.
namespace kavrin::Engine {

/// Gives the scene its seven layers and points `layerMgr` at them.
inline void init(Node& mainScene) {
    layerMgr = &service<LayerMgr>();
    layerMgr->addLayers(mainScene);
}

} // namespace kavrin::Engine
