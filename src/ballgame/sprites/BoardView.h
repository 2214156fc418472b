#pragma once

#include "ballgame/board/BoardData.h"
#include "ballgame/sprites/BallSprite.h"
#include "ballgame/sprites/MovingBall.h"
#include "ballgame/sprites/NextBallRow.h"

#include <optional>

namespace kavrin {

/// Draws a line ball board: a sprite for each cell, the moving ball and the next-ball previews. It reads the board and
/// never changes it. The two looks derive from it.
class BoardView : public Node {
public:
    const BoardGrid& getGrid() const { return grid; }
    NextBallRow& getPreviews() const { return *previews; }
    virtual BallSprite& ballAt(PointGame cell) const = 0;

    /// Cuts short everything that is playing and draws the board anew.
    virtual void restart();
    /// Brings the previews and the cells whose code has changed up to date.
    void updateViewBall();
    /// The same for every cell.
    void redrawAll();
    void genBall(PointGame cell);

    /// Shows the move that the board has just taken; the path lists the target first.
    void showMove(PointGame from, std::span<const PointGame> path, std::function<void()> onArrival);
    /// The same when the board has played on, and may no longer hold the ball.
    void showMove(PointGame from, std::span<const PointGame> path, int colour, std::function<void()> onArrival);
    /// Cuts the move that is showing short: the ball stands on its target, and the move's arrival is not called.
    void landMove();
    void showEaten(PointGame cell);
    /// Leaves a freed cell's sprite to end by itself.
    void forget(PointGame cell) { drawnCodes[indexOf(cell)] = kFreedCode; }

    /// The opening of a game, in a look that has one.
    virtual void showNewGame() {}
    virtual void showGameOver(std::function<void()> onEnd) = 0;
    /// One frame of the game, for a look that steps by frames.
    virtual void update(float /*dt*/) {}

protected:
    BoardView(const BoardData& board, NextBallRow::FrameOf previewFrame);

    void setGrid(const BoardGrid& newGrid);
    std::size_t indexOf(PointGame cell) const { return static_cast<std::size_t>(cell.y) * grid.boardSize + cell.x; }
    /// Row by row.
    const std::vector<PointGame>& getCells() const { return cells; }
    const BoardData& getBoard() const { return board; }
    MovingBall& getMovingBall() const { return *movingBall; }

    /// Starts every ball's end effect, in a wave from the bottom left.
    void startEndWave(float waitPerRow, float waitPerColumn);

private:
    virtual void dressMovingBall(int colour) = 0;

    const BoardData& board;
    BoardGrid grid;
    std::vector<PointGame> cells;
    /// The code that each sprite was last given; `kFreedCode` forces a redraw.
    std::vector<int> drawnCodes;
    Ref<NextBallRow> previews;
    Ref<MovingBall> movingBall;
    /// The target of the move that is showing.
    std::optional<PointGame> movingTo;
};

} // namespace kavrin
