#pragma once

#include "engine/scene/Sprite.h"
#include "numbers/twenty/TwentyGeometry.h"
#include "ui/NodePool.h"

namespace kavrin {

class LabelBM;

/// The passing effects of the twenty game's merges, in the screen's coordinates. Leaving the scene ends them, and
/// under a `Hush` none of them shows.
class TwentyEffects : public Node {
public:
    explicit TwentyEffects(const TwentyGeometry& boardGeometry);

    void showPoints(Vec2 place, int points);
    /// Sparks and smoke in the colour of the value.
    void playParticle(Vec2 place, int value);
    /// The puff over a badge whose number goes up.
    void playBadgeChange(Vec2 badgePlace);
    void clear();

private:
    void onExit() override { clear(); }
    void playSmoke(Vec2 place, Color tint);

    TwentyGeometry geometry;
    NodePool<Sprite> smokes;
    Ref<Node> armatures;
    Ref<LabelBM> pointsLabel;
};

} // namespace kavrin
