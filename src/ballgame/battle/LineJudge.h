#pragma once

#include "ballgame/board/BoardData.h"

namespace kavrin {

enum class LineDirection { None = -1, Row = 0, Column = 1, FallingDiagonal = 2, RisingDiagonal = 3 };

/// The most promising line through a cell.
struct MaxPoint {
    /// Its balls; 0 when no line qualifies.
    int value = 0;
    LineDirection direction = LineDirection::None;
    /// How many of the cell's two neighbours along the line could take another ball of the colour.
    int connect = 0;
};

/// How the computer sees a board while it holds one ball: that ball's cell is free, and it is judged on other cells.
class LineJudge {
public:
    LineJudge(const BoardData& board, PointGame heldBall);

    /// The first of the longest lines through the cell that have room for five, if longer than `threshold`. A line may
    /// bridge one free cell.
    MaxPoint getPointBall(PointGame cell, int threshold) const;
    /// The longest unbroken run through the cell.
    int getPointSameMax(PointGame cell) const;
    /// Whether the cell holds a next ball of another colour, which the ball would push away.
    bool displacesNextBall(PointGame cell) const;

private:
    bool isFree(PointGame cell) const;
    bool isOfColour(PointGame cell) const;
    bool hasRoom(PointGame cell, PointGame step) const;
    int countLine(PointGame cell, PointGame step, bool mayBridge) const;
    bool isSameConnect(PointGame cell) const { return hasSpareBall && isFree(cell); }

    const BoardData& board;
    PointGame held;
    int colour;
    /// Another ball of the colour is on the board. The computer does not ask whether it has a way.
    bool hasSpareBall;
};

} // namespace kavrin
