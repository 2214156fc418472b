#pragma once

#include "core/Namespace.h"
#include "engine/scene/Layer.h"

#include <array>

namespace kavrin {

class LightBurst;
class Paper;
class StarFly;

/// What every celebration of a new highest number has: the screen dims, and a copy of the tile rises from the board
/// into lights and confetti, doubles in size and wobbles. It stands at its screen's origin and is hidden while closed;
/// how it closes is up to each game.
class Celebration : public Node {
public:
    /// From `open` until the tile has come to rest.
    static constexpr float kFlightTime = 1.6f;

    /// Closes at once, with no step left to come. Leaving the scene does the same.
    virtual void dismiss();

protected:
    /// The tile comes to rest at that share of the view's height.
    Celebration(Ref<Node> tile, float restHeight);

    /// The tile starts at `from`, in the scene's coordinates, and at the scale that its board draws it in.
    void open(Vec2 from, float scale);

    void onExit() override { dismiss(); }

    /// At z-order -2, to leave room between it and the stars.
    Ref<ColorLayer> dimLayer;
    /// Left for each game to start.
    Ref<StarFly> stars;
    Ref<Node> bigTile;
    Vec2 restPlace;

private:
    Ref<LightBurst> light;
    std::array<Ref<Paper>, 2> confetti;
};

} // namespace kavrin
