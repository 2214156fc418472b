#pragma once

#include "ballgame/board/BoardData.h"

namespace kavrin {

/// The board of the large-board and level modes, whose measures are given from outside.
class ExtraBoardData : public BoardData {
public:
    ExtraBoardData();

    /// Leaves the board empty.
    void setMeasures(int boardSize, int lineLength, int nextBalls);
};

} // namespace kavrin
