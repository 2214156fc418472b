#include "ballgame/screens/TurnCycle.h"

#include "core/GameSound.h"
#include "engine/actions/Actions.h"

#include <string_view>
#include <utility>

namespace kavrin {

namespace {

constexpr float kGrowthTime = 0.16f;
constexpr std::string_view kGrowthStep = "growth";

} // namespace

TurnCycle::TurnCycle(BoardData& board, BoardView& view, Listener& listener, TurnWrite& write)
    : board(board), view(view), listener(listener), write(write), turn(board) {}

// Start and end

void TurnCycle::start() {
    gameState = GameState::Idle;
    // A turn dropped unplayed has stored nothing: its write holds no piece of it.
    if (std::exchange(settling, false))
        closeWrite();
    waiting = Wait::None;
    selected.reset();
    setUndoReady(false);
    view.restart();
}

void TurnCycle::finish(GameState end) {
    select(std::nullopt);
    gameState = end;
    setUndoReady(false);
}

void TurnCycle::settle() {
    // A step may lead to another wait: a move without a line to the growth, a board left without a move to a growth
    // of its own. Each is taken off before it runs, so that a settle from within one does nothing.
    while (waiting != Wait::None) {
        switch (std::exchange(waiting, Wait::None)) {
        case Wait::Move:
            view.landMove();
            checkAfterMove();
            break;
        case Wait::Growth:
            view.stopAction(kGrowthStep);
            afterGrowth();
            break;
        case Wait::None:
            break;
        }
    }
}

void TurnCycle::checkEndGame() {
    if (isOver())
        return;
    if (board.checkEndGame()) {
        finish(GameState::Ended);
        listener.onBoardFull();
        return;
    }
    listener.onTurnSettled();
    // A line has taken the last ball, or bricks wall in what is left: the player would wait for ever.
    if (!board.canMove())
        autoBiggerBall();
}

// Selecting

void TurnCycle::touch(PointGame cell) {
    if (!takesTouches())
        return;
    if (isBallCode(board.codeAt(cell))) {
        select(cell == selected ? std::nullopt : std::optional(cell));
        GameSound::playChooseBall();
    } else if (selected && !settling) {
        moveTo(cell);
    }
}

void TurnCycle::select(std::optional<PointGame> cell) {
    if (selected && view.ballAt(*selected).getState() == BallState::Selected)
        view.ballAt(*selected).setState(BallState::Rest);
    selected = cell;
    gameState = selected ? GameState::Selected : GameState::Idle;
    if (selected)
        view.ballAt(*selected).setState(BallState::Selected);
}

// The board has changed or been redrawn under the selected ball: it jumps on if it is still there.
void TurnCycle::keepSelection() {
    if (!selected)
        return;
    if (!isBallCode(board.codeAt(*selected)))
        select(std::nullopt);
    else if (view.ballAt(*selected).getState() != BallState::Selected)
        select(selected);
}

// The turn

void TurnCycle::moveTo(PointGame cell) {
    const PointGame from = *selected;
    const std::vector<PointGame>& path = board.findPath(from, cell);
    if (path.empty()) {
        GameSound::playFail();
        listener.onMoveRefused();
        return;
    }
    write.open();
    gameState = GameState::Moving;
    settling = true;
    selected.reset();
    target = cell;
    undoBoard = board.getCells();

    turn.move(from, cell);
    waiting = Wait::Move;
    view.showMove(from, path, [this] {
        waiting = Wait::None;
        checkAfterMove();
    });
    GameSound::playMove();
    listener.onMoveStarted();
}

void TurnCycle::autoBiggerBall() {
    if (settling || isOver())
        return;
    write.open();
    settling = true;
    setUndoReady(false);
    turn.pass();
    makeBiggerBall();
}

void TurnCycle::checkAfterMove() {
    if (turn.land()) {
        checkAfterMove2();
        return;
    }
    view.updateViewBall();
    makeBiggerBall();
}

void TurnCycle::makeBiggerBall() {
    for (const PointGame cell : turn.grow())
        view.ballAt(cell).setState(BallState::Growing);
    waiting = Wait::Growth;
    view.runNamedAction(kGrowthStep, after(kGrowthTime, [this] {
                            waiting = Wait::None;
                            afterGrowth();
                        }));
}

void TurnCycle::afterGrowth() {
    turn.refill();
    checkAfterMove2();
}

void TurnCycle::checkAfterMove2() {
    view.updateViewBall();
    settling = false;
    if (gameState == GameState::Moving) {
        gameState = GameState::Idle;
        setUndoReady(true);
    }
    checkEatPoint();
    keepSelection();
    listener.savePreference();
    checkEndGame();
    closeWrite();
}

void TurnCycle::checkEatPoint() {
    const std::vector<PlacedCode> eaten = turn.findEaten();
    if (eaten.empty())
        return;
    for (const PlacedCode& ball : eaten)
        view.showEaten(ball.cell);
    listener.onLinesFound(eaten);
    if (turn.remove(eaten))
        view.updateViewBall();
    listener.onBallsEaten(eaten);
}

// Undo

bool TurnCycle::undo() {
    if (!undoReady || settling)
        return false;
    board.loadGame(undoBoard);
    redraw();
    setUndoReady(false);
    return true;
}

void TurnCycle::closeWrite() {
    if (!settling && steps == 0)
        write.close();
}

void TurnCycle::setUndoReady(bool ready) {
    undoReady = ready;
    listener.onUndoReady(ready);
}

void TurnCycle::redraw() {
    // The balls of an ended game are leaving, or gone.
    if (gameState == GameState::Ended)
        return;
    view.redrawAll();
    keepSelection();
}

} // namespace kavrin
