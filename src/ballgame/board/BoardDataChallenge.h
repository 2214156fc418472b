#pragma once

#include "ballgame/board/BoardData.h"

namespace kavrin {

/// The board of block mode: every so often a brick falls in place of a next ball.
class BoardDataChallenge : public BoardData {
public:
    static constexpr PointGame kNoBrick{-1, -1};

    void newGame() override;
    /// A fixed board on which one move removes six balls.
    void newGameTutorial();

    /// The next balls placed since the last brick, and how many of them bring the next one.
    int getNumNoBrick() const { return numNoBrick; }
    int getTargetSpecial() const { return targetSpecial; }
    void setBrickCounter(int placed, int threshold);

    /// The brick nearest to a cell, the first row by row among equals, or `kNoBrick`. Both points are (row, column).
    PointGame getBreakPoint(PointGame rowAndColumn) const;

private:
    int drawNextCode() override;
    bool isKnownCode(int code) const override { return isBrickCode(code) || BoardData::isKnownCode(code); }

    int numNoBrick = 10;
    int targetSpecial = 20;
};

} // namespace kavrin
