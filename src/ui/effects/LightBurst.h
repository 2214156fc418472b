#pragma once

#include "core/Namespace.h"
#include "engine/scene/Node.h"

namespace kavrin {

/// The light behind whatever is being celebrated, around the node's position.
class LightBurst : public Node {
public:
    enum class Kind { Rays, RaysAndSparks };

    explicit LightBurst(Kind kind);

    /// Plays once from the start, and then shows nothing.
    void play();

protected:
    void onExit() override;
};

} // namespace kavrin
