#pragma once

#include "app/SaveWarning.h"
#include "core/Namespace.h"
#include "engine/scene/Layer.h"

namespace kavrin {

/// The layer that hands every frame to the game client, and tells the player when the game can't be saved.
class MainScene : public Layer {
public:
    /// Puts the one scene of the game on the stage, with its seven layers, and starts the game client on it.
    static void run();

    MainScene() { setTicking(true); }

protected:
    void onFrame(float dt) override;

private:
    SaveWarning saveWarning;
};

} // namespace kavrin
