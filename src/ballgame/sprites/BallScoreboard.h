#pragma once

#include "ballgame/sprites/ScoreGroup.h"

namespace kavrin {

/// The score at the left end of a panel and the best score at its right end.
class BallScoreboard : public Node {
public:
    /// Both are centred on the height `y`.
    BallScoreboard(const Rect& panel, float y, int digits = 8, float digitScale = 1);

    void setScores(int score, int best);
    Vec2 getScoreCentre() const { return scoreGroup->getBoundingBox().centre(); }

private:
    Ref<ScoreGroup> scoreGroup;
    Ref<ScoreGroup> bestGroup;
};

} // namespace kavrin
