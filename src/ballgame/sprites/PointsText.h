#pragma once

#include "ui/GameText.h"

namespace kavrin {

/// The points of the last removal, floating up.
class PointsText : public GameText {
public:
    PointsText();

    /// Waits for the removed balls to fly to the score, and rises from there.
    void riseFromScore(int points, Vec2 scoreCentre);
    /// Rises at once from where the balls stood.
    void riseFromLine(std::string_view content, Vec2 place);
    void clear();

private:
    void start(std::string_view content, Vec2 place, int opacity);
};

} // namespace kavrin
