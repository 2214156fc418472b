/*
 * Keeps the sprites in step with the board, which changes first and is then drawn. `drawnCodes`
 * remembers what each cell last showed, so an update redraws only free cells and changed ones.
 * During a move the separate `movingBall` stands in for the cell's sprite, and `movingTo` holds
 * the target until arrival or `landMove`.
 */
#include "ballgame/sprites/BoardView.h"

namespace kavrin {

BoardView::BoardView(const BoardData& board, NextBallRow::FrameOf previewFrame)
    : board(board), previews(add<NextBallRow>(previewFrame)), movingBall(add<MovingBall>()) {
    movingBall->setZOrder(1);
}

void BoardView::setGrid(const BoardGrid& newGrid) {
    grid = newGrid;
    cells = grid.listCells();
    drawnCodes.assign(cells.size(), kFreedCode);
}

void BoardView::restart() {
    stopAllActions();
    movingBall->cancel();
    movingTo.reset();
    // Clearing also resets each state; a ball still marked as growing could otherwise carry its
    // old animation into the new game.
    for (const PointGame cell : cells)
        ballAt(cell).clear();
    redrawAll();
}

void BoardView::updateViewBall() {
    previews->updateNextBall(board);
    for (const PointGame cell : cells)
        if (const int code = board.codeAt(cell); isFreeCode(code) || code != drawnCodes[indexOf(cell)])
            genBall(cell);
}

void BoardView::redrawAll() {
    drawnCodes.assign(cells.size(), kFreedCode);
    updateViewBall();
}

void BoardView::genBall(PointGame cell) {
    drawnCodes[indexOf(cell)] = board.codeAt(cell);
    ballAt(cell).setIdBall(board.codeAt(cell));
}

void BoardView::showMove(PointGame from, std::span<const PointGame> path, std::function<void()> onArrival) {
    // The path starts with the target. The colour is read there, so the board must already hold
    // the move.
    showMove(from, path, board.codeAt(path.front()), std::move(onArrival));
}

void BoardView::showMove(PointGame from, std::span<const PointGame> path, int colour, std::function<void()> onArrival) {
    const PointGame target = path.front();
    ballAt(from).clear();
    forget(from);
    dressMovingBall(colour);
    movingTo = target;
    movingBall->doMoveBall(grid, from, path, [this, target, onArrival = std::move(onArrival)] {
        movingTo.reset();
        // The target is drawn before the callback, which may go on to change the board.
        genBall(target);
        onArrival();
    });
}

void BoardView::landMove() {
    if (!movingTo)
        return;
    movingBall->cancel();
    // Emptying `movingTo` makes a second call do nothing.
    genBall(*std::exchange(movingTo, std::nullopt));
}

void BoardView::showEaten(PointGame cell) {
    ballAt(cell).setState(BallState::Eaten);
    forget(cell);
}

void BoardView::startEndWave(float waitPerRow, float waitPerColumn) {
    // With waits of 0.1 per row and 0.05 per column, the cell in column 3, row 2 starts after
    // 0.35.
    for (const PointGame cell : cells)
        ballAt(cell).effectEndGame(waitPerRow * static_cast<float>(cell.y) +
                                   waitPerColumn * static_cast<float>(cell.x));
}

} // namespace kavrin
