#pragma once

#include "ballgame/board/LineTurn.h"
#include "ballgame/screens/GameState.h"
#include "ballgame/sprites/BoardView.h"
#include "core/Key.h"

#include <utility>

namespace kavrin {

/// The turn of every line ball mode: select, move, grow, remove, score, save, and test for the end. It plays the rules
/// on the board, has the view show them, and tells its screen. One turn runs at a time, and reaches the file in one
/// write: the move or the growth that begins it opens the write, and it closes once the turn is saved and tested for
/// its end.
class TurnCycle {
public:
    /// What a screen adds to the turn, in the order it is asked.
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void onMoveRefused() {}
        virtual void onMoveStarted() = 0;
        /// The balls still stand on the board.
        virtual void onLinesFound(std::span<const PlacedCode> /*eaten*/) {}
        virtual void onBallsEaten(std::span<const PlacedCode> eaten) = 0;
        virtual void savePreference() = 0;
        virtual void onUndoReady(bool ready) = 0;
        /// The game goes on, after a turn or at its start.
        virtual void onTurnSettled() {}
        virtual void onBoardFull() = 0;
    };

    TurnCycle(BoardData& board, BoardView& view, Listener& listener, TurnWrite& write);

    /// Begins on the board as it stands. Nothing that is left of an earlier turn runs any more.
    void start();
    /// Ends play. A turn under way still settles, but does not reopen the board.
    void finish(GameState end);
    /// Ends play on a full board, and otherwise lets it go on.
    void checkEndGame();
    /// Plays what is left of a turn under way at once, as its waits would have played it, with the view jumped to
    /// where they end: the line removed and scored, the next balls grown, the game saved and tested for its end. Every
    /// way that leaves the game or starts another calls it first. Does nothing between turns.
    void settle();
    /// A move or a growth is waiting on the view's time.
    bool isWaiting() const { return waiting != Wait::None; }
    /// Runs a step that stores in pieces, such as giving up a game and dealing the next, as one write, together with
    /// any turn that it begins.
    template <class Step>
    void writeAsOne(Step&& step) {
        write.open();
        ++steps;
        std::forward<Step>(step)();
        --steps;
        closeWrite();
    }

    GameState getState() const { return gameState; }
    bool takesTouches() const { return gameState == GameState::Idle || gameState == GameState::Selected; }
    bool isOver() const { return gameState == GameState::Ended || gameState == GameState::LevelComplete; }
    const std::optional<PointGame>& getSelection() const { return selected; }
    /// The target of the last move.
    PointGame getTarget() const { return target; }

    void touch(PointGame cell);
    /// A turn without a move, unless one is under way already.
    void autoBiggerBall();
    /// Takes the board back by one move, if the last turn was one and has settled.
    bool undo();
    /// Draws every cell again, as after a change of skin.
    void redraw();

private:
    void select(std::optional<PointGame> cell);
    void keepSelection();

    void moveTo(PointGame cell);
    void checkAfterMove();
    void makeBiggerBall();
    void afterGrowth();
    void checkAfterMove2();
    void checkEatPoint();
    void setUndoReady(bool ready);
    /// Lets the write through, unless a turn or a step is under way: then its end does.
    void closeWrite();

    BoardData& board;
    BoardView& view;
    Listener& listener;
    TurnWrite& write;
    LineTurn turn;

    GameState gameState = GameState::Idle;
    /// A turn is under way. One that the clock began leaves `gameState` as it is, so that a selection survives it.
    bool settling = false;
    /// What the turn under way waits for; `settle` plays it at once.
    enum class Wait { None, Move, Growth };
    Wait waiting = Wait::None;
    /// Steps of `writeAsOne` under way.
    int steps = 0;
    std::optional<PointGame> selected;
    PointGame target;
    std::vector<int> undoBoard;
    bool undoReady = false;
};

} // namespace kavrin
