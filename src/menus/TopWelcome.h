#pragma once

#include "core/Namespace.h"
#include "engine/scene/Layer.h"

namespace kavrin {

class GameText;

/// The banner that sweeps over a darkened view to greet a player who is near the top of a list.
class TopWelcome : public Layer {
public:
    TopWelcome();

    void play(int rank);

private:
    Ref<Node> shade;
    Ref<Node> banner;
    Ref<GameText> rankNumber;
};

} // namespace kavrin
