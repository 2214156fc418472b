#pragma once

#include "core/PointGame.h"

namespace kavrin {

/// Hears of what happens in a twenty game, just after it has happened.
class TwentyListener {
public:
    virtual ~TwentyListener() = default;

    virtual void onRowEntered() {}
    virtual void onTileLanded() {}
    /// The cell has its new value, and the score includes the points.
    virtual void onMerged(PointGame /*cell*/, int /*points*/) {}
    virtual void onMaxNumberRaised() {}
    /// The game waits from now on for `TwentyRules::showNextNumber`.
    virtual void onThresholdReached(PointGame /*cell*/) {}
    virtual void onTileCleared(PointGame /*cell*/) {}
    virtual void onGameOver() {}
};

} // namespace kavrin
