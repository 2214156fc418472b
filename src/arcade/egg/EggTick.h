#pragma once

#include "core/Namespace.h"
#include "engine/math/Geometry.h"

#include <optional>
#include <vector>

namespace kavrin {

/// A ball that has left the field, and where on the screen it was.
struct LooseEgg {
    int color = 0;
    Vec2 place;
    bool isDinosaur = false;
};

/// What the points for one group are made of.
struct EggScore {
    static constexpr int kPointsPerBall = 10;

    int eaten = 0;
    int fallen = 0;
    int multiplier = 1;
    int bonus = 0;

    /// A group counts one fallen ball even when none fell.
    int getNormalBonusScore() const { return (eaten + std::max(fallen, 1)) * multiplier * kPointsPerBall + bonus; }
};

/// A shot that came to rest in the field. Without a group of three nothing is eaten.
struct EggLanding {
    Vec2 place;
    std::vector<LooseEgg> eaten{};
    std::vector<LooseEgg> fallen{};
    EggScore score{};
};

/// A shot that took the bird's ball, with the places of the two balls.
struct BirdHit {
    Vec2 shot;
    Vec2 ball;
};

/// What happened in one frame of the egg shooter.
struct EggTick {
    bool colorAdded = false;
    std::optional<BirdHit> birdHit;
    std::optional<EggLanding> landing;
    bool reloaded = false;
    bool dangerBegan = false;
    bool ended = false;
    /// The balls that were left at the end.
    std::vector<LooseEgg> remains;
};

} // namespace kavrin
