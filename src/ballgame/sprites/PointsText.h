#pragma once

#include "ballgame/board/CellCode.h"
#include "ballgame/sprites/BoardGrid.h"
#include "ui/GameText.h"

namespace kavrin {

/// The points of the last removal, floating up.
class PointsText : public GameText {
public:
    PointsText();

    /// Waits for the removed balls to fly to the score, and rises from there.
    void riseFromScore(int points, Vec2 scoreCentre);
    /// Rises at once from the third of the removed balls.
    void riseFromLine(std::string_view content, const BoardGrid& grid, std::span<const PlacedCode> eaten);
    void clear();

private:
    void start(std::string_view content, Vec2 place, int opacity);
};

} // namespace kavrin
